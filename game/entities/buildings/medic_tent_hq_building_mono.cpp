/*
 * Keeps the medic tent's count text in step with its list of wounded, and answers where the
 * wounded and the crew belong. The text and the stretchers depend on the level, so both are looked
 * up by it. Other code changes pendingCount and the list, and calls UpdateWoundedSoldiersText to
 * show the new count.
 */
#include "game/entities/buildings/medic_tent_hq_building_mono.h"

#include "engine/ui/text.h"
#include "game/core/records/clamped.h"

namespace fb {

void MedicTentHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    // A newly set record starts with an empty tent. This comes before the text is updated, so that
    // it shows 0.
    medicTentVo->woundedSoldierList.clear();
    FindAndUpdateText();
}

void MedicTentHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    FindAndUpdateText();
}

void MedicTentHqBuildingMono::FindAndUpdateText() {
    // At level 0 no text is looked up, and one found earlier stays in use.
    if (Level() != 0)
        woundedSoldiersText = ClampedAt(levelVisualRoots, Level())->GetInChildren<Text>(Inactive::Include);
    UpdateWoundedSoldiersText();
}

void MedicTentHqBuildingMono::UpdateWoundedSoldiersText() {
    if (woundedSoldiersText) woundedSoldiersText->text = std::to_string(medicTentVo->woundedSoldierList.size());
}

const std::vector<Handle<SceneObject>>& MedicTentHqBuildingMono::Stretchers() const {
    return ClampedAt(stretchersLevelMaps, Level()).stretchersRoot;
}

int MedicTentHqBuildingMono::AvailableSlotCount() const {
    // Signed sizes let the result fall below 0: 4 stretchers with 3 wounded and 2 on their way
    // give -1.
    return static_cast<int>(std::ssize(Stretchers()) - std::ssize(medicTentVo->woundedSoldierList)) - pendingCount;
}

Vec3 MedicTentHqBuildingMono::GetWoundedSoliderPosition(int index) const {
    return ClampedAt(Stretchers(), index)->Position();
}

Quat MedicTentHqBuildingMono::GetWoundedSoliderRotation(int index) const {
    return ClampedAt(Stretchers(), index)->Rotation();
}

Vec3 MedicTentHqBuildingMono::GetLifeSaverStandPosition(int index) const {
    constexpr float kCrewSpacing = 2;
    // The crew stands in a line along the world's right axis, so index 3 is 6 units from the spawn
    // point.
    return lifeSaverSpawnPos->Position() + kRight * (kCrewSpacing * index);
}

void MedicTentHqBuildingMono::EnableStretchersForCurrentLevel() {
    for (const StretchersLevelMap& level : stretchersLevelMaps)
        for (SceneObject* stretcher : level.stretchersRoot) stretcher->SetActive(false);
    // Comes after everything is switched off, so a stretcher that several levels share ends up
    // shown.
    for (SceneObject* stretcher : Stretchers()) stretcher->SetActive(true);
}

void MedicTentHqBuildingMono::StretchersLevelMap::ListFields(Fields& fields) {
    fields("stretchersRoot", stretchersRoot);
}

void MedicTentHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("entrancePoint", entrancePoint)("lifeSaverSpawnPos", lifeSaverSpawnPos);
    fields("stretchersLevelMaps", stretchersLevelMaps);
}

}  // namespace fb
