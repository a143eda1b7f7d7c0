/*
 * Tests the debug panel and the model that adds a level's own rows to it, both through taps and
 * through direct calls. The game boots with debugging on, F1 opens the panel, and rows are found
 * by scrolling. Effects are read from the game's models, the static debug options, the files on
 * disk and the renderer's statistics. Options are read at boot, so a test that changes them must
 * boot again.
 */
#include <fstream>

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/player_soldier.h"
#include "services/debug/debug_options_model.h"
#include "services/hooks/debug_options.h"
#include "services/sdk/local_page.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

class Debugging : public GameTest {
protected:
    // The constructor runs before SetUp, so the first boot already sees the option.
    Debugging() { options.isDebug = true; }

    DebugOptionsModel& Model() { return game->Get<DebugOptionsModel>(); }
    void OpenPanel() {
        Input::PressKey(Key::F1);
        game->Run(0.1f);
        Input::ReleaseKey(Key::F1);
    }
    /// Scrolls down from the top until the row can be tapped.
    void Choose(const std::string& row) {
        auto* list = DebugPanel::instance->Object()->GetInChildren<ScrollView>();
        // Tries the offsets 0, 400 and so on up to 3600. Each one gets a frame to take effect
        // before the tap.
        for (int scrolled = 0; scrolled < 4000; scrolled += 400) {
            list->scrolled = scrolled;
            game->RunFrame();
            if (game->Tap("Content/" + row)) return;
        }
        FAIL() << row << " is not on the panel";
    }
    void OpenPanelWithModel() {
        // The model belongs to the current level, so it has to be added again after a level
        // change.
        DebugPanel::instance->AddOptionContainer(game->Level()->GetComponent<DebugOptionsModel>());
        OpenPanel();
    }

    long LivingEnemies() {
        return std::ranges::count_if(game->Get<IRuntimeUnitModel>().AllUnits(), [](const auto& unit) {
            // Dead units can still be in the list, so they are left out here.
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
    // More only picks the number; this button starts the change.
    ASSERT_TRUE(game->Tap("SetLevel"));
    EXPECT_FALSE(game->FindControl("SetLevel")) << "nothing can be chosen while the level loads";
    game->AwaitLevel();
    OpenPanel();
    EXPECT_TRUE(game->FindControl("Level (now 1)"));

    // Without debugging F1 opens nothing, and the ad switch set above must not survive the new
    // boot.
    options.isDebug = false;
    Boot();
    OpenPanel();
    EXPECT_FALSE(game->FindControl("Debug/"));
    EXPECT_FALSE(DebugOptions::NoAds_);
}

TEST_F(Debugging, AModelStaysOnThePanelUntilTheLevelEnds) {
    OpenPanelWithModel();
    EXPECT_TRUE(game->FindControl("ABPanel"));
    SwitchToLevel(1);
    // The panel outlives the level and keeps its own rows; only the model's are gone.
    OpenPanel();
    EXPECT_FALSE(game->FindControl("ABPanel"));
    EXPECT_TRUE(game->FindControl("NoAds"));
}

TEST_F(Debugging, ASnapKillsHalfOfTheEnemiesRoundedDown) {
    ASSERT_GT(LivingEnemies(), 2);
    // Half is rounded down: of 7 enemies 3 die and 4 stay, then 2, then 1.
    for (long living = LivingEnemies(); living > 1; living -= living / 2) {
        Model().SnapFinger();
        ASSERT_EQ(LivingEnemies(), living - living / 2);
    }
    // Half of one rounds down to zero, so the last enemy lives.
    Model().SnapFinger();
    EXPECT_EQ(LivingEnemies(), 1);
}

TEST_F(Debugging, ClearingTheSaveLeavesOtherFilesAndNothingOfTheGame) {
    SwitchToLevel(1);
    std::ofstream(dataFolder.path / "letter.txt") << "keep me";
    Model().ClearAllPlayerSave();
    EXPECT_TRUE(Application::IsQuitRequested());
    // Quitting was only requested so far. The frame and the shutdown are run as well, because a
    // save written on the way out would bring the files back.
    game->RunFrame();
    game->Quit();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"letter.txt"});
}

TEST_F(Debugging, WithoutBatchingTheSamePictureTakesMoreDrawCalls) {
    // The test needs frames that are really rendered, or there would be no draw calls to compare.
    options.window.mode = WindowMode::Offscreen;
    Boot();
    const auto drawCalls = [] {
        RenderSystem::Capture();
        return RenderSystem::LastFrameStats().drawCalls;
    };
    const int batched = drawCalls();
    // The switches go off one after the other and stay off, so each must raise the count by
    // itself.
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

TEST_F(Debugging, BothContainersCallTheHelicopterAndTheMechAndDismount) {
    OpenPanelWithModel();
    // The rows are named differently in the panel's own container and in the model's, but must do
    // the same.
    const std::array<std::string, 3> containers[] = {{"Air support", "Attach the mech", "Dismount"},
                                                     {"SpawnAirSupport", "AttachPowerArmor", "ClearAnyMount"}};
    for (const auto& [air, mech, dismount] : containers) {
        // Helicopters from the round before may still be there, so each round counts from its own
        // start.
        const size_t helicopters = Units(PoolKey::Helicopter_1_F).size();
        Choose(air);
        EXPECT_EQ(Units(PoolKey::Helicopter_1_F).size(), helicopters + 1) << air;
        // The second choice must not bring a second mech.
        Choose(mech);
        Choose(mech);
        game->Run(1);
        EXPECT_TRUE(game->Player()->currentMount) << mech;
        EXPECT_EQ(Units(PoolKey::Mount_Mech_1).size(), 1u) << mech;
        // Dismounting again with no mount left must do nothing.
        Choose(dismount);
        Choose(dismount);
        EXPECT_FALSE(game->Player()->currentMount) << dismount;
    }
}

TEST_F(Debugging, TheModelsRowsDropAPodOpenItsPagesAndSwitchTheLevel) {
    SwitchToLevel(3);
    OpenPanelWithModel();
    Choose("SpawnDropPod");
    // The pod needs time to come down before it counts among the buildings.
    game->Run(5);
    EXPECT_TRUE(std::ranges::any_of(game->Get<IRuntimeBuildingModel>().AllBuildings(),
                                    [](const auto& prop) { return prop->buildingType == BuildingType::DROP_POD; }));
    EXPECT_FALSE(game->Progress().hasGenerateMechForThisLevel);

    for (const auto& [row, page] : {std::pair{"ABPanel", "ABTestCanvas"}, {"MediationDebugger", "Mediation"}}) {
        // The model's row opens a local page, which is closed through its own button before the
        // next row is chosen.
        Choose(row);
        game->RunFrame();
        EXPECT_TRUE(game->Tap(std::string(page) + "/Dialog/Panel/Close")) << row;
    }
    Choose("makeFriendlySoldiersOp");
    EXPECT_TRUE(DebugOptionsModel::makeFriendlySoldiersOverPowered);
    // Two presses must lead to level 2, whereas level 3 is running now.
    Choose("levelIndex/More");
    Choose("levelIndex/More");
    Shot("debug_panel_with_model");
    Choose("SwitchLevel");
    game->AwaitLevel();
    EXPECT_EQ(DebugOptions::Level(), 2);
}

}  // namespace
}  // namespace fb
