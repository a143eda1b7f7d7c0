/*
 * Keeps a waiting list of wounded soldiers and sends free crews to carry them to the medic tent.
 * OnUnitDied adds to the list, OnUpdate pairs its front with a free crew at most once a frame, and
 * the Carry routine walks the crew there and back. A soldier moves from the waiting list to a
 * crew's errand and then to the tent's patient list, and pendingCount covers the first two. A won
 * battle or a new section empties all of them.
 */
#include "game/combat/updaters/life_savers.h"

#include "engine/core/log.h"
#include "framework/update/update_provider.h"
#include "game/core/enums/teams.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/rules/component_of.h"
#include "game/core/rules/vector_ext.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/animation/fake_child.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "game/entities/units/foot_solider.h"
#include "game/entities/units/life_saver_unit.h"

namespace fb {
namespace {

/// How near a crew has to come to a wounded soldier, and to the tent's entrance.
constexpr float kReach = 3;
// The crew's order is renewed at this interval rather than in each frame, and still follows a body
// that moves.
constexpr float kReaimSeconds = 0.2f;

MedicTentHqBuildingMono* FindMedicTent(const IRuntimeHqModel& base) {
    return FindHqComponent<MedicTentHqBuildingMono>(base, BuildingType::MEDIC_TENT);
}

bool AwaitsStretcher(const UnitVo& unit) {
    return unit.team == kPlayerTeam && unit.markedAsInjured && unit.unitStatsVo->isDead();
}

/// A captured flag can remove either of them on the way.
bool AreBothHere(const UnitRef<LifeSaverUnit>& crew, const UnitRef<CombatUnit>& wounded) {
    return crew.Get() && wounded.Get();
}

void PutOnStretcher(CombatUnit& wounded, SceneObject* stretcher) {
    // Only foot soldiers have this animation; another kind of fighter is carried in the pose it
    // has.
    if (auto* soldier = dynamic_cast<FootSolider*>(&wounded)) soldier->PlayInjuredAnimation();
    auto* link = wounded.Object()->Add<FakeChild>();
    link->SetFakeParent(stretcher, FakeChild::UpdateType::LATE);
    link->SetLocalPosRot(kZero, kNoRotation);
}

void TakeOffStretcher(const CombatUnit& wounded) {
    // A link that is disabled stops following at once, and destroys itself.
    for (FakeChild* link : wounded.Object()->GetAll<FakeChild>()) link->SetEnabled(false);
}

}  // namespace

void LifeSaverUpdaterCommand::OnInit() {
    _medicTentHqBuilding = FindMedicTent(*_runtimeHqModel);
    // Checked before any listening starts, because the handlers use the tent without asking
    // whether it exists.
    if (!_medicTentHqBuilding) {
        Log::Error("There is no BuildingType.MEDIC_TENT building");
        return Remove();
    }

    Listen(_gameplaySignals->OnUnitDied, &LifeSaverUpdaterCommand::OnUnitDied);
    Listen(_gameplaySignals->OnLifeSaverSpawned, &LifeSaverUpdaterCommand::OnLifeSaverSpawned);
    Listen(_gameplaySignals->OnCombatDone, &LifeSaverUpdaterCommand::OnCombatCompleted);
    Listen(levelSignals->OnNewSectionLoaded, &LifeSaverUpdaterCommand::OnNewSectionLoaded);

    // Soldiers who were already down go straight to the tent, without a crew and without touching
    // pendingCount.
    FindAlreadyDeadUnits();
    FindAlreadyPresentLifeSavers();
    MoveAllLifeSaversToStandPos();
}

void LifeSaverUpdaterCommand::OnUpdate() {
    if (_unitsThatAreMarkedForRecovery.empty()) return;
    const std::optional<int> crewIndex = GetFreeLifeSaver();
    if (!crewIndex) return;

    UnitRef<CombatUnit> wounded = std::move(_unitsThatAreMarkedForRecovery.front());
    _unitsThatAreMarkedForRecovery.pop_front();
    FetchWoundedSolider(*crewIndex, std::move(wounded));
}

void LifeSaverUpdaterCommand::OnRemove() {
    // Carry works on this command's members, so it must not run on after the removal.
    for (const Crew& crew : _lifeSaverUnits) crew.carry.Stop();
}

void LifeSaverUpdaterCommand::OnUnitDied(const std::shared_ptr<UnitVo>& unit) {
    auto* wounded = AwaitsStretcher(*unit) ? ComponentOf<CombatUnit>(unit) : nullptr;
    if (!wounded) return;
    _unitsThatAreMarkedForRecovery.emplace_back(wounded);
    ++_medicTentHqBuilding->pendingCount;
}

void LifeSaverUpdaterCommand::OnLifeSaverSpawned(const std::shared_ptr<UnitVo>& unit) {
    _lifeSaverUnits.push_back({ComponentOf<LifeSaverUnit>(unit)});
    MoveAllLifeSaversToStandPos();
}

void LifeSaverUpdaterCommand::OnCombatCompleted(bool hasWon) {
    if (!hasWon) return;
    RemoveTheFallenGivenUp();
    AbandonTheWounded();
}

void LifeSaverUpdaterCommand::FindAlreadyDeadUnits() {
    for (const auto& unit : _runtimeUnitModel->AllUnits())
        if (AwaitsStretcher(*unit)) LayInTent(*unit);
}

void LifeSaverUpdaterCommand::FindAlreadyPresentLifeSavers() {
    for (const auto& unit : _runtimeUnitModel->AllUnits())
        if (unit->unitType == UnitType::LIFE_SAVER) _lifeSaverUnits.push_back({ComponentOf<LifeSaverUnit>(unit)});
}

void LifeSaverUpdaterCommand::MoveAllLifeSaversToStandPos() {
    // Crews on an errand are passed over: MoveToStandPos would turn them back and mark them as
    // free in the middle of it.
    for (int i = 0; i < std::ssize(_lifeSaverUnits); ++i)
        if (_lifeSaverUnits[i].carry.IsDone()) MoveToStandPos(i);
}

void LifeSaverUpdaterCommand::MoveToStandPos(int crewIndex) {
    LifeSaverUnit* crew = _lifeSaverUnits[crewIndex].unit.Get();
    if (!crew) return;
    crew->isFree = true;
    crew->MoveTo(_medicTentHqBuilding->GetLifeSaverStandPosition(crewIndex), kForward);
}

std::optional<int> LifeSaverUpdaterCommand::GetFreeLifeSaver() const {
    // Entries of crews that are gone stay in the list until AbandonTheWounded, so they have to be
    // skipped here.
    for (int i = 0; i < std::ssize(_lifeSaverUnits); ++i)
        if (const LifeSaverUnit* crew = _lifeSaverUnits[i].unit.Get(); crew && crew->isFree) return i;
    return std::nullopt;
}

// The crew must still exist, which GetFreeLifeSaver has just checked within the same update.
void LifeSaverUpdaterCommand::FetchWoundedSolider(int crewIndex, UnitRef<CombatUnit> wounded) {
    Crew& crew = _lifeSaverUnits[crewIndex];
    crew.unit.Get()->isFree = false;
    crew.carry.Stop();
    // Copied before the routine takes the reference over by move.
    crew.errand = wounded;
    crew.carry = updateProvider->StartRoutine(this, Carry(crewIndex, std::move(wounded)));
}

Routine LifeSaverUpdaterCommand::Carry(int crewIndex, UnitRef<CombatUnit> wounded) {
    // A copy, not a reference into the list: a crew that spawns during a wait can make the vector
    // move its entries. The index stays good, because entries are erased only after the carries
    // have been stopped.
    const UnitRef<LifeSaverUnit> crew = _lifeSaverUnits[crewIndex].unit;

    while (AreBothHere(crew, wounded) && !VectorExt::CloseEnough(crew.Get(), wounded.Get(), kReach)) {
        crew.Get()->MoveTo(wounded.Get()->Object()->Position());
        co_await Seconds{kReaimSeconds};
    }
    // An early end leaves isFree, the errand and pendingCount as they are; AbandonTheWounded
    // resets them.
    if (!AreBothHere(crew, wounded)) co_return;

    PutOnStretcher(*wounded.Get(), crew.Get()->stretcherTransform);
    const Vec3 entrance = _medicTentHqBuilding->entrancePoint->Position();
    crew.Get()->MoveTo(entrance);
    while (AreBothHere(crew, wounded) && !VectorExt::CloseEnough(crew.Get(), entrance, kReach)) co_await NextFrame{};
    if (!AreBothHere(crew, wounded)) co_return;

    // Must come before LayInTent, or the link would go on pulling the soldier to the stretcher and
    // away from his place in the tent.
    TakeOffStretcher(*wounded.Get());
    // From here on the patient list accounts for him. Left in the errand too, he would be
    // collected twice by RemoveTheFallenGivenUp.
    _lifeSaverUnits[crewIndex].errand = {};
    --_medicTentHqBuilding->pendingCount;
    LayInTent(*wounded.Get()->GetUnitVo());
    MoveToStandPos(crewIndex);
}

void LifeSaverUpdaterCommand::LayInTent(const UnitVo& wounded) {
    MedicTentHqBuildingMono& tent = *_medicTentHqBuilding;
    std::vector<std::string>& patients = tent.medicTentVo->woundedSoldierList;
    // The size before the push is the new patient's place: with two in the tent he gets index 2.
    // TeleportWoundedSoldiersToCorrectPositionCommand relies on the same match between list order
    // and stretcher.
    const int stretcher = static_cast<int>(patients.size());
    patients.push_back(wounded.id);
    tent.UpdateWoundedSoldiersText();
    wounded.gameObjectRef->SetPose(tent.GetWoundedSoliderPosition(stretcher),
                                   tent.GetWoundedSoliderRotation(stretcher));
}

void LifeSaverUpdaterCommand::AbandonTheWounded() {
    _unitsThatAreMarkedForRecovery.clear();
    for (Crew& crew : _lifeSaverUnits) {
        crew.carry.Stop();
        crew.errand = {};
        LifeSaverUnit* unit = crew.unit.Get();
        if (!unit) continue;
        unit->isFree = true;
        unit->MoveTo(kZero);
    }
    // Has to follow the stopping of the carries, which address crews by index. The entries behind
    // a gap move up, so with the second of three crews gone, the third takes index 1 and that
    // stand point from its next order on.
    std::erase_if(_lifeSaverUnits, [](const Crew& crew) { return !crew.unit.Get(); });

    _medicTentHqBuilding->pendingCount = 0;
    _medicTentHqBuilding->medicTentVo->woundedSoldierList.clear();
    _medicTentHqBuilding->UpdateWoundedSoldiersText();
}

// A won battle gives up the fallen whom the crews were to fetch, carry or bring back: they go as the other dead do,
// rather than lie in the tent, on a stretcher or on the field as if they were still to be brought back.
void LifeSaverUpdaterCommand::RemoveTheFallenGivenUp() {
    // Collected first and removed afterwards, with shared ownership that keeps each unit alive
    // until its turn.
    std::vector<std::shared_ptr<UnitVo>> fallen;
    const auto giveUp = [&](const UnitRef<CombatUnit>& soldier) {
        if (const CombatUnit* unit = soldier.Get()) fallen.push_back(unit->GetUnitVo());
    };
    for (const auto& soldier : _unitsThatAreMarkedForRecovery) giveUp(soldier);
    // Includes the errand of a crew that is gone itself, since its entry still names the soldier.
    for (const Crew& crew : _lifeSaverUnits) giveUp(crew.errand);
    for (const std::string& id : _medicTentHqBuilding->medicTentVo->woundedSoldierList)
        if (auto unit = _runtimeUnitModel->FindUnitById(id)) fallen.push_back(std::move(unit));
    for (const auto& unit : fallen) {
        // Also called for those who were never carried; without a link it does nothing.
        if (const auto* soldier = ComponentOf<CombatUnit>(unit)) TakeOffStretcher(*soldier);
        _runtimeUnitModel->RemoveUnit(unit);
    }
}

void TeleportWoundedSoldiersToCorrectPositionCommand::Execute() {
    const MedicTentHqBuildingMono* tent = FindMedicTent(*_runtimeHqModel);
    if (!tent) return;
    const std::vector<std::string>& patients = tent->medicTentVo->woundedSoldierList;
    // A patient who can't be found is skipped, but keeps his index, so the others stay on their
    // own stretchers. Only the position is set, and the rotation from LayInTent remains.
    for (int i = 0; i < std::ssize(patients); ++i)
        if (const auto unit = _runtimeUnitModel->FindUnitById(patients[i]); unit && unit->gameObjectRef)
            unit->gameObjectRef->SetPosition(tent->GetWoundedSoliderPosition(i));
}

}  // namespace fb
