/*
 * Tests what CustomPoolModel does with objects returned twice, left in a level or not poolable at
 * all, and how ScreenSignalsExt turns a screen's key into the layer its signals carry.
 */
#include "engine/scene/templates.h"
#include "framework/pools/poolable.h"
#include "game/core/models/custom_pool_model.h"
#include "game/core/signals/screen_keys.h"
#include "tests/game/core/model_fixture.h"

namespace fb {
namespace {

using testing::ElementsAre;

class GamePool : public ModelTest {
protected:
    GamePool() {
        Register<BasePoolObject>();
        pool->Pool("Tag", Templates::Build("Tag", Data::Parse(R"({"components": {"BasePoolObject": {}}})", "")), 2);
    }

    std::shared_ptr<CustomPoolModel> pool = Make<CustomPoolModel>();
    SceneObject* level = SceneObject::Create("Level");
};

TEST_F(GamePool, AnObjectReturnedTwiceGetsOneOwner) {
    SceneObject* tag = pool->Get("Tag", level);
    pool->Return(tag);
    pool->Return(tag);
    pool->HideAll();

    // Two tags are free again, so the third is made on demand with a warning. Had the second
    // Return listed the tag twice, the set would hold fewer than three.
    const std::set handedOut{pool->Get("Tag"), pool->Get("Tag"), pool->Get("Tag")};
    EXPECT_EQ(handedOut.size(), 3u);
    EXPECT_THAT(log.warnings, ElementsAre("Not enough object in pool with key Tag. Instantiating."));
}

TEST_F(GamePool, HideAllCollectsWhatHasAParentEvenWhenInactive) {
    SceneObject* loose = pool->Get("Tag");
    SceneObject* hidden = pool->Get("Tag", level);
    hidden->SetActive(false);
    pool->LogSpawned();
    // HideAll goes by the parent, not by the active flag: loose has none and stays out, while
    // hidden is collected from the level and is the next one handed out.
    pool->HideAll();

    EXPECT_EQ(log.Count("<color=red> Tag </color>"), 1);
    EXPECT_TRUE(loose->IsActive());
    EXPECT_EQ(level->ChildCount(), 0);
    EXPECT_EQ(pool->Get("Tag"), hidden);

    pool->Return(level);
    EXPECT_THAT(TakeErrors(), ElementsAre("You cant destroy Level. IPoolable class is missing"));
}

TEST(ScreenKey, OpensAndClearsItsLayer) {
    Owner owner;
    ScreenSignals signals;
    std::vector<int> layers;
    signals.OpenPanel.AddListener(&owner, [&](const OpenNormalPanelArgs& args) {
        EXPECT_FALSE(args.IgnoreHistory);
        layers.push_back(args.LayerIndex);
    });
    signals.ClearLayerPanel.AddListener(&owner, [&](int layer) { layers.push_back(layer); });

    ScreenSignalsExt::Open(signals, "AirSupportRequest");
    ScreenSignalsExt::Clear(signals, "CaptureEnemyFlagHint");
    ScreenSignalsExt::Open(signals, "Credits");
    // Clear carries the layer of the key it is given, here 10 as well; Credits lies on layer -1.
    EXPECT_THAT(layers, ElementsAre(10, 10, -1));
    EXPECT_EQ(ScreenLayers::GetMaxLayerCount(), ScreenLayers::GetLayer("Fade"));
}

}  // namespace
}  // namespace fb
