/*
 * Opens the screens that stay up during a level, one signal for each key, and starts a game by
 * raising the tutorial signal before the one that closes the splash layer.
 */
#include "game/core/flow/level_start.h"

#include "framework/screens/screen_signals.h"
#include "game/core/signals/screen_keys.h"
#include "game/core/signals/tutorial_signals.h"

namespace fb {

void LevelStartCommand::Execute() {
    for (const auto key :
         {ScreenKeys::kJoystick, ScreenKeys::kPlayerHealthBar, ScreenKeys::kPlayerCurrency, ScreenKeys::kWarProgress,
          ScreenKeys::kFade, ScreenKeys::kSpecialItemProgress, ScreenKeys::kPlaneBomb, ScreenKeys::kSettings})
        ScreenSignalsExt::Open(*_screenSignals, key);
}

void StartGameCommand::Execute() {
    _tutorialSignals->ShowFirstTentTutorial.Dispatch();
    _screenSignals->CloseSplashLayer.Dispatch();
}

}  // namespace fb
