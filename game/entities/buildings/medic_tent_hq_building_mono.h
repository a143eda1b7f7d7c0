#pragma once

#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class Text;

/// The medic tent: its stretchers, the count of the wounded on them, and where its crew stands.
class MedicTentHqBuildingMono : public BaseHqBuildingMono {
public:
    /// The stretchers of one level.
    struct StretchersLevelMap {
        void ListFields(Fields& fields);

        std::vector<Handle<SceneObject>> stretchersRoot;
    };

    Handle<SceneObject> entrancePoint;
    Handle<SceneObject> lifeSaverSpawnPos;
    /// One for every level.
    std::vector<StretchersLevelMap> stretchersLevelMaps;
    std::shared_ptr<MedicTentVo> medicTentVo;
    /// The first text in the level's root.
    Handle<Text> woundedSoldiersText;
    /// Wounded soldiers on their way to a stretcher.
    int pendingCount = 0;

    /// Can be negative.
    int AvailableSlotCount() const;
    void UpdateWoundedSoldiersText();
    /// The index is clamped to the level's stretchers.
    Vec3 GetWoundedSoliderPosition(int index) const;
    Quat GetWoundedSoliderRotation(int index) const;
    Vec3 GetLifeSaverStandPosition(int index) const;
    void EnableStretchersForCurrentLevel();

    std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const override { return medicTentVo; }
    void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) override { KeepRecord(medicTentVo, vo); }
    void OnUnitVoUpdated() override;
    void ListFields(Fields& fields) override;

protected:
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

private:
    const std::vector<Handle<SceneObject>>& Stretchers() const;
    void FindAndUpdateText();
};

}  // namespace fb
