#pragma once

#include "engine/scene/world.h"
#include "framework/screens/screen_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/screen_keys.h"
#include "tests/support/game_test.h"

namespace fb {

/// The real game, with ways to open its screens and to look at them.
class ScreenTest : public GameTest {
protected:
    /// Null while it is not open.
    template <class View>
    static Handle<View> Screen() {
        return World::FindComponent<View>();
    }

    /// Runs the frames that it takes the screen to appear.
    void Open(std::string_view key, AnyValue parameter = {}) {
        ScreenSignalsExt::Open(game->Get<ScreenSignals>(), key, std::move(parameter));
        game->Run(0.05f);
    }

    /// Counts the signal's dispatches from now on.
    template <class... Args>
    const int& Count(Signal<Args...>& signal) {
        int& count = _counts.emplace_back();
        _connections.push_back(signal.Connect(&owner, [&count] { ++count; }));
        return count;
    }

    GameplaySignals& Gameplay() const { return game->Get<GameplaySignals>(); }
    static bool CanTap(std::string_view pathPart) { return GameSession::FindControl(pathPart) != nullptr; }

private:
    std::list<int> _counts;
    std::vector<Connection> _connections;
};

}  // namespace fb
