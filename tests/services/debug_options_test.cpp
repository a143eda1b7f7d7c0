#include <fstream>

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/render/render_system.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "services/debug/debug_options_model.h"
#include "services/hooks/debug_options.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

class Debugging : public GameTest {
protected:
    Debugging() { options.isDebug = true; }

    DebugOptionsModel& Model() { return game->Get<DebugOptionsModel>(); }
    void OpenPanel() {
        Input::PressKey(Key::F1);
        game->Run(0.1f);
        Input::ReleaseKey(Key::F1);
    }
    long LivingEnemies() {
        return std::ranges::count_if(game->Get<IRuntimeUnitModel>().AllUnits(), [](const auto& unit) {
            return unit->team != 0 && unit->isCombatUnit && !unit->unitStatsVo->isDead();
        });
    }
};

TEST_F(Debugging, ThePanelGivesTagsSkipsAdsAndChangesTheLevel) {
    OpenPanel();
    game->Run(0.5f);
    Shot("debug_panel");
    ASSERT_TRUE(game->Tap("Add10Yellow"));
    EXPECT_EQ(game->Carried(CurrencyType::DOG_TAG_YELLOW), 10);
    ASSERT_TRUE(game->Tap("NoAds"));
    EXPECT_TRUE(DebugOptions::NoAds_);

    ASSERT_TRUE(game->Tap("Level (now 0)/More"));
    ASSERT_TRUE(game->Tap("SetLevel"));
    game->AwaitLevel();
    EXPECT_EQ(DebugOptions::Level(), 1);

    options.isDebug = false;
    Boot();
    OpenPanel();
    EXPECT_FALSE(game->FindControl("Debug/"));
    EXPECT_FALSE(DebugOptions::NoAds_);
}

TEST_F(Debugging, AModelStaysOnThePanelUntilTheLevelEnds) {
    DebugPanel::instance->AddOptionContainer(game->Level()->GetComponent<DebugOptionsModel>());
    OpenPanel();
    EXPECT_TRUE(game->FindControl("ABPanel"));
    SwitchToLevel(1);
    EXPECT_FALSE(game->FindControl("ABPanel"));
    EXPECT_TRUE(game->FindControl("NoAds"));
}

TEST_F(Debugging, ASnapKillsHalfOfTheEnemiesRoundedDown) {
    ASSERT_GT(LivingEnemies(), 2);
    for (long living = LivingEnemies(); living > 1; living -= living / 2) {
        Model().SnapFinger();
        ASSERT_EQ(LivingEnemies(), living - living / 2);
    }
    Model().SnapFinger();
    EXPECT_EQ(LivingEnemies(), 1);
}

TEST_F(Debugging, ClearingTheSaveLeavesOtherFilesAndNothingOfTheGame) {
    SwitchToLevel(1);
    std::ofstream(dataFolder.path / "letter.txt") << "keep me";
    Model().ClearAllPlayerSave();
    EXPECT_TRUE(Application::IsQuitRequested());
    game->RunFrame();
    game->Quit();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"letter.txt"});
}

TEST_F(Debugging, WithoutBatchingTheSamePictureTakesMoreDrawCalls) {
    options.window.mode = WindowMode::Offscreen;
    Boot();
    const auto drawCalls = [] {
        RenderSystem::Capture();
        return RenderSystem::LastFrameStats().drawCalls;
    };
    const int batched = drawCalls();
    DebugOptionsModel::SetUseRenderBatcher(false);
    const int withoutInstancing = drawCalls();
    DebugOptionsModel::SetDynamicBatching(false);
    EXPECT_LT(batched, withoutInstancing);
    EXPECT_LT(withoutInstancing, drawCalls());
}

TEST_F(Debugging, AnEmulatedUpdateForgetsTheVersion) {
    Model().EmulateAppUpdate();
    EXPECT_FALSE(game->Get<IPlayerModel>().LastAppVersion());
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace fb
