/*
 * Carries out the debug options that need injected models or the renderer, and describes them to
 * the debug panel. ListOptions hands the panel callbacks into this object, so a click runs a
 * method here, which dispatches a signal, changes a model or sets a renderer flag. The options
 * that touch saved state finish by asking the application to quit.
 */
#include "services/debug/debug_options_model.h"

#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/debugger_signals.h"
#include "game/entities/units/base_unit_mono.h"
#include "services/sdk/studio_sdk.h"

namespace fb {

void DebugOptionsModel::ABPanel() { Norvik::Analytics::ShowABTestPanel(); }
void DebugOptionsModel::MediationDebugger() { Norvik::AdManager::Instance().ShowMediationDebugger(); }

// Uses this object's own levelIndex, which is separate from DebugOptions::Level_.
void DebugOptionsModel::SwitchLevel() { _debuggerSignals->OnSwitchLevelClick.Dispatch(levelIndex); }
void DebugOptionsModel::SpawnAirSupport() { _debuggerSignals->OnSpawnAirSupportClick.Dispatch(); }
void DebugOptionsModel::AttachPowerArmor() { _debuggerSignals->OnAttachMechMountClick.Dispatch(); }
void DebugOptionsModel::SpawnDropPod() { _debuggerSignals->OnSpawnDropPodClick.Dispatch(); }
void DebugOptionsModel::ClearAnyMount() { _debuggerSignals->OnClearAnyMountClick.Dispatch(); }

void DebugOptionsModel::SnapFinger() {
    // The list is the method's own, so filtering and halving it leave the model's units alone.
    auto victims = _runtimeUnitModel->AllUnits();
    std::erase_if(victims, [](const auto& unit) {
        return unit->team == 0 || !unit->isCombatUnit || unit->unitStatsVo->isDead();
    });
    // Rounds down, so 7 candidates give 3 victims and a single one is spared. The units kept are
    // the first in the model's order.
    victims.resize(victims.size() / 2);
    // A victim without an object or a BaseUnitMono is passed over but still counts towards the
    // half. The damage is one more than the current health, 41 for a unit with 40.
    for (const auto& victim : victims)
        if (auto* unit = victim->gameObjectRef ? victim->gameObjectRef->Get<BaseUnitMono>() : nullptr)
            unit->TakeDamage(victim->unitStatsVo->currentHealth() + 1);
}

void DebugOptionsModel::Add10Grey() {
    _playerModel->PlayerCurrency()->AddCurrency(CurrencyType::DOG_TAG_GREY, 10, CurrencySource::CHEAT);
}

void DebugOptionsModel::Add10Yellow() {
    _playerModel->PlayerCurrency()->AddCurrency(CurrencyType::DOG_TAG_YELLOW, 10, CurrencySource::CHEAT);
}

void DebugOptionsModel::EmulateAppUpdate() {
    _playerModel->SetLastAppVersion(std::nullopt);
    Application::RequestQuit();
}

void DebugOptionsModel::ClearAllPlayerSave() {
    _gameModel->Status().SetValue(GameStatus::Blocked);
    // State lives in two stores, and both have to go: besides the save, the preferences hold such
    // things as the last entry time, the debug switches and the red envelope's balance.
    SaveStore::DeleteFiles();
    Preferences::DeleteFiles();
    Application::RequestQuit();
}

// CanDraw is tested first, so that Get is not called where there is no renderer to draw with; the
// option then reads as off.
bool DebugOptionsModel::useRenderBatcher() { return RenderSystem::CanDraw() && RenderSystem::Get().instancesMeshes; }
bool DebugOptionsModel::dynamicBatching() { return RenderSystem::CanDraw() && RenderSystem::Get().joinsFlatShapes; }

void DebugOptionsModel::SetUseRenderBatcher(bool isOn) {
    if (RenderSystem::CanDraw()) RenderSystem::Get().instancesMeshes = isOn;
}

void DebugOptionsModel::SetDynamicBatching(bool isOn) {
    if (RenderSystem::CanDraw()) RenderSystem::Get().joinsFlatShapes = isOn;
}

// Rows appear in the order of these calls. The callbacks keep a plain pointer to this object, so
// it must outlive the rows; the panel's shared ownership sees to that while the container is
// listed.
void DebugOptionsModel::ListOptions(OptionRows& rows) {
    rows.Action("ABPanel", &ABPanel);
    rows.Action("MediationDebugger", &MediationDebugger);
    // Passed by reference: the row writes straight into levelIndex, and SwitchLevel reads it at
    // the click.
    rows.Number("levelIndex", levelIndex);
    rows.Action("SwitchLevel", [this] { SwitchLevel(); });
    rows.Action("SnapFinger", [this] { SnapFinger(); });
    rows.Action("SpawnAirSupport", [this] { SpawnAirSupport(); });
    // The state is read once, when the row is made, so a change from elsewhere shows after the
    // next refill.
    rows.Switch("useRenderBatcher", useRenderBatcher(), &SetUseRenderBatcher);
    rows.Switch("dynamicBatching", dynamicBatching(), &SetDynamicBatching);
    rows.Action("Add10Grey", [this] { Add10Grey(); });
    rows.Action("Add10Yellow", [this] { Add10Yellow(); });
    rows.Action("AttachPowerArmor", [this] { AttachPowerArmor(); });
    rows.Action("SpawnDropPod", [this] { SpawnDropPod(); });
    rows.Action("ClearAnyMount", [this] { ClearAnyMount(); });
    rows.Switch("makeFriendlySoldiersOp", makeFriendlySoldiersOverPowered,
                [](bool isOn) { makeFriendlySoldiersOverPowered = isOn; });
    rows.Action("EmulateAppUpdate", [this] { EmulateAppUpdate(); });
    rows.Action("ClearAllPlayerSave", [this] { ClearAllPlayerSave(); });
}

}  // namespace fb
