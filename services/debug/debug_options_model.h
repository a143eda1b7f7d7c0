#pragma once

#include "framework/commands/command.h"
#include "services/debug/debug_panel.h"

namespace fb {

class IGameModel;
class IPlayerModel;
class IRuntimeUnitModel;
struct DebuggerSignals;

/// Further debug options, which reach the game by injection. The panel shows them once they are added to it.
class DebugOptionsModel : public Injectable, public IOptionContainer {
public:
    static inline bool makeFriendlySoldiersOverPowered = false;

    static void ABPanel();
    static void MediationDebugger();
    void SwitchLevel();
    /// Kills the first half of the living enemy combat units.
    void SnapFinger();
    void SpawnAirSupport();
    void Add10Grey();
    void Add10Yellow();
    void AttachPowerArmor();
    void SpawnDropPod();
    void ClearAnyMount();
    /// Forgets which version ran last, and quits.
    void EmulateAppUpdate();
    /// Deletes the save and the preferences, and nothing else in their folder, and quits.
    void ClearAllPlayerSave();

    // The renderer's two ways of saving draw calls. Where nothing is drawn they are off and stay so.
    static bool useRenderBatcher();
    static void SetUseRenderBatcher(bool isOn);
    static bool dynamicBatching();
    static void SetDynamicBatching(bool isOn);

    void ListOptions(OptionRows& rows) override;

    /// Where `SwitchLevel` goes.
    int levelIndex = 0;

private:
    Inject<IPlayerModel> _playerModel{this};
    Inject<DebuggerSignals> _debuggerSignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IGameModel> _gameModel{this};
};

/// Takes a model's options off the debug panel, if there is one.
template <class T>
class DebugOptionsUnRegisterModelCommand : public MVCCommand<> {
    Inject<T> Model{this};

    void Execute() override {
        if (DebugPanel::instance) DebugPanel::instance->RemoveOptionContainer(Model.Get());
    }
};

}  // namespace fb
