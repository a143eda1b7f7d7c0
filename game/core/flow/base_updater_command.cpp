/*
 * Keeps a command alive from frame to frame: `Execute` retains it, `Init` connects it to the
 * signals, and `Remove` releases it.
 */
#include "game/core/flow/base_updater_command.h"

#include "engine/time/clock.h"
#include "framework/update/update_provider.h"
#include "game/core/models/game_model.h"
#include "game/core/signals/level_signals.h"

namespace fb {

void BaseUpdaterCommand::Execute() {
    Retain();
    Init();
}

void BaseUpdaterCommand::Init() {
    _isRunning = true;
    Listen(levelSignals->LevelSuccess, &BaseUpdaterCommand::OnLevelSuccess);
    Listen(levelSignals->OnLevelAbandoned, &BaseUpdaterCommand::Remove);
    Listen(updateProvider->Updates(), &BaseUpdaterCommand::Update);
    OnInit();
}

void BaseUpdaterCommand::Update() {
    if (_isRunning && !gameModel->Status().Has(GameStatus::Blocked) && Time::Scale() != 0) OnUpdate();
}

void BaseUpdaterCommand::Remove() {
    // The flag is cleared before `OnRemove` runs, so a nested or repeated `Remove` stops here and
    // never releases twice.
    if (!std::exchange(_isRunning, false)) return;
    OnRemove();
    Release();
}

}  // namespace fb
