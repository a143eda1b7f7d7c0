/*
 * Serves two areas with one pattern: signals and area events only record state, and OnUpdate acts
 * on it. The charge handler works out on each update whether its button should show and sends
 * signals only when the answer changes. The medic tent handler remembers the tent on entry and,
 * outside combat, moves its wounded to the soldier stack one by one. Both call the base's enter
 * and exit first, which keeps the current area up to date.
 */
#include "game/economy/handlers/army_handlers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/core/models/game_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/screen_keys.h"
#include "game/economy/base_queries.h"
#include "game/economy/updaters/unit_stacking.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"
#include "game/entities/units/foot_solider.h"
#include "services/hooks/event_logs.h"

namespace fb {

void HandleChargeAreaInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    Listen(_gameplaySignals->OnCombatStarted, &HandleChargeAreaInteractableCommand::OnCombatStarted);
    Listen(_gameplaySignals->OnCombatDone, [this] { _isInCombat = false; });
    Listen(_gameplaySignals->OnSpawnerBuildingUnitSpawned, [this] { _hasOneUnit = true; });
    // Units may have existed before this handler began to listen, so the flag starts from a scan.
    // It looks for a combat unit on team 0 other than the one that the player controls.
    _hasOneUnit = std::ranges::any_of(unitModel->AllUnits(), [](const auto& unit) {
        return unit->isCombatUnit && unit->team == 0 && !unit->unitStatsVo->isControlledByPlayer;
    });
}

void HandleChargeAreaInteractableCommand::OnCombatStarted() {
    _isInCombat = true;
    // Cleared at the start of the combat and not at its end, so a unit that spawns while the fight
    // is on still counts afterwards.
    _hasOneUnit = false;
}

void HandleChargeAreaInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    if (area->GetInteractableType() == InteractableType::CHARGE_AREA) _chargeArea = area;
}

void HandleChargeAreaInteractableCommand::OnInteractableExit(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(area);
    // Leaving some other area, such as a tag's, must not end the stay in the charge area.
    if (area == _chargeArea) _chargeArea = nullptr;
}

// The area entered last must be the charge area. One that he has left since, such as a tag that a full pile walked
// over, or one that has been switched off, such as a tag that he picked up on the field and that sent him no exit, no
// longer counts: the charge area that he still stands in does again.
bool HandleChargeAreaInteractableCommand::IsInChargeArea() const {
    if (IsPlayerIn(InteractableType::CHARGE_AREA)) return true;
    if (!_chargeArea) return false;
    const IInteractable* last = currentInteractablePlayerIsIn.Get();
    if (!last) return true;
    const auto* component = dynamic_cast<const Component*>(last);
    const auto* trigger = component ? component->Object()->Get<Collider>() : nullptr;
    // An area that is no component cannot be checked, so it goes on counting as the one he is in.
    // A component with no collider, or with one that is switched off, gives way to the charge
    // area.
    return component && !(trigger && trigger->IsActiveAndEnabled());
}

void HandleChargeAreaInteractableCommand::OnUpdate() {
    // All of these must hold at once, so a step that makes CanPlayerInteract false takes the
    // button away on the next update, and standing still brings it back.
    const bool shouldShow = !_isInCombat && _hasOneUnit && CanPlayerInteract() && IsInChargeArea() &&
                            !_runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead();
    // Without this test the open or clear signal would go out on every update.
    if (shouldShow == _isButtonVisible) return;

    _isButtonVisible = shouldShow;
    if (shouldShow) {
        _gameplaySignals->OnChargeAreaEnter.Dispatch();
        ScreenSignalsExt::Open(*_screenSignals, ScreenKeys::kChargeButton);
    } else {
        ScreenSignalsExt::Clear(*_screenSignals, ScreenKeys::kChargeButton);
    }
}

void HandleMedicTentGetSoldiersInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    auto* tent = AreaOwner<MedicTentHqBuildingMono>(area, InteractableType::MEDIC_TENT_GET_SOLDIERS);
    if (!tent) return;
    Log::Info("Medic Tent Interactable enter");
    _medicTentHqBuildingMono = tent;
    // Looked up on each entry, so a stack built since the last visit is found.
    _soliderStackHqBuilding =
        FindHqComponent<UnitStackingHqBuildingMono>(*_runtimeHqModel, BuildingType::SOLIDER_STACK);
}

void HandleMedicTentGetSoldiersInteractableCommand::OnInteractableExit(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(area);
    if (area->GetInteractableType() == InteractableType::MEDIC_TENT_GET_SOLDIERS) _medicTentHqBuildingMono = nullptr;
}

void HandleMedicTentGetSoldiersInteractableCommand::OnUpdate() {
    if (!_medicTentHqBuildingMono || gameModel->Status().Has(GameStatus::ON_COMBAT)) return;

    auto& wounded = _medicTentHqBuildingMono->medicTentVo->woundedSoldierList;
    bool hasDischarged = false;
    // Goes from the back, so that an erase shifts only entries already visited: with three
    // wounded, erasing index 2 leaves 0 and 1 in place. The index is signed, so an empty list
    // starts at -1 and skips the loop.
    for (auto index = std::ssize(wounded) - 1; index >= 0; --index) {
        // Asked again before each soldier, since the one before may have taken the last place.
        if (IsStackFull(*_unitStackModel, _soliderStackHqBuilding)) return;
        const auto unit = unitModel->FindUnitById(wounded[index]);
        // An id without a unit stays in the list and does not stop the others.
        if (!unit) continue;
        Discharge(unit);
        wounded.erase(wounded.begin() + index);
        _medicTentHqBuildingMono->UpdateWoundedSoldiersText();
        hasDischarged = true;
    }
    if (hasDischarged) EventLogs::RunMedicInteractedLog(*commandBinder);
}

void HandleMedicTentGetSoldiersInteractableCommand::Discharge(const std::shared_ptr<UnitVo>& unit) {
    // Healing needs the soldier's component; a unit without one goes to the stack as it is.
    if (auto* soldier = ComponentOf<FootSolider>(unit)) {
        unit->markedAsInjured = false;
        soldier->Heal(unit->unitStatsVo->maxHealth);
        soldier->Revive();
        // Adds the one flag and leaves the soldier's other AI flags as they are.
        soldier->aiFeatures.aiFlags |= AIFlags::CAN_MOVE;
    }
    commandBinder->RunCommand<AddUnitToStackCommand>(unit);
    commandBinder->RunCommand<MoveUnitToStackPositionCommand>(unit);
}

}  // namespace fb
