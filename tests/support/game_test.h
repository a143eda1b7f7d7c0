#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/commands/command_binder.h"
#include "game/core/enums/pool_key.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/game_session.h"

namespace fb {

class Data;
class UnitVo;

/// The real game on the real data, without a window, with the start panel dismissed. Play it through `game`; the
/// methods here arrange what would take too long to play. A test fails if it leaves an error in `log`.
///
/// With the environment variable FB_SHOTS set to a folder, `Shot` draws the screen into it.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;
    /// Boots. A fixture that needs other options changes them in its constructor.
    void SetUp() override { Boot(); }

    /// Starts the game anew on the same save folder. One that is running ends as if killed.
    void Boot();
    void QuitAndBoot();
    /// Quits, and changes the save file while the game is not running.
    void EditSave(const std::function<void(Data&)>& edit);
    /// Boots with these settings of the SDK stand-in, as JSON.
    void BootWithSettings(std::string_view json);
    /// Skips to the start of a level, with the rank that it starts with.
    void SwitchToLevel(int index);

    template <class Command, class... Args>
    void RunCommand(Args&&... args) {
        game->Level()->commandBinder->RunCommand<Command>(std::forward<Args>(args)...);
    }
    void Carry(CurrencyType type, int count);
    void Teleport(Vec3 point);
    /// Sets a building's level and announces it, as paying would.
    void SetLevel(std::string_view building, int level);
    int LevelOf(std::string_view building) const;
    /// Where a building's active area of that type lies. Throws when it has none.
    Vec3 Area(std::string_view building, InteractableType type) const;
    /// Adds a new unit of that template.
    std::shared_ptr<UnitVo> AddUnit(PoolKey key, Vec3 position);
    /// The living units of that template.
    std::vector<std::shared_ptr<UnitVo>> Units(PoolKey key) const;
    void KillAllEnemies();

    void Shot(std::string_view name);
    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

    TestFolder dataFolder;
    EngineOptions options{.assetsFolder = TestAssetsFolder(), .dataFolder = dataFolder.path, .seed = 1};
    /// Without this, the areas that the tutorial shuts until the first tent stands are open from the start.
    bool followsTutorial = false;
    LogCapture log;
    /// Owns the test's own listeners.
    Owner owner;
    std::unique_ptr<GameSession> game;

private:
    void StartPlaying();
};

}  // namespace fb
