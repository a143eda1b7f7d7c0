/*
 * Checks the scenes and screens for the layout that the game's code counts on: which components
 * exist and how often, where they hang, and what is active. Each check loads its template by path,
 * walks its objects and notes breaches through Findings::Expect(). The checks are independent of
 * each other and can run in any order. They use the result of First() without a null test, because
 * it throws on a missing component and Apply() turns that into a finding.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/screens/screen_manager.h"
#include "game/core/contexts/game_context.h"
#include "game/core/contexts/level_context.h"
#include "game/core/contexts/ui_context.h"
#include "game/core/signals/screen_keys.h"
#include "game/presentation/screens/guidance_screens.h"
#include "services/ads/exit_view.h"
#include "services/ads/main_scene_ad.h"
#include "services/audio/audio_mrg.h"
#include "services/clock/game_time_controller.h"
#include "services/hooks/ads_manager.h"
#include "services/panels/qel_ui_manager.h"
#include "services/panels/start_panel.h"
#include "services/power_ups/game_tip.h"
#include "services/power_ups/reward_btn.h"
#include "services/shop/plane_upgrade_panel.h"
#include "tools/playtest/content/lookup.h"
#include "tools/playtest/content/rules.h"

namespace fb::content {
namespace {

constexpr std::string_view kMainScene = "Scenes/MainScene";

// Expands to one Expect() for each type. All() includes inactive objects, so a switched-off
// duplicate counts as well, and a count of 0 forbids the type altogether.
template <class... Types>
void ExpectCountOfEach(Findings& findings, const Template& scene, size_t count) {
    (findings.Expect(scene.All<Types>().size() == count, scene.path, "it has {} of {}", scene.All<Types>().size(),
                     TypeName<Types>()),
     ...);
}

// Climbs to the root, where the null parent ends the recursion with true. One inactive ancestor is
// enough for false.
bool StartsActive(const SceneObject* object) {
    return !object || (object->IsActive() && StartsActive(object->Parent()));
}

void MainSceneIsComplete(Findings& findings) {
    const Template scene(kMainScene);
    ExpectCountOfEach<GameRoot, ZERodUvuvero, MainSceneAd, AudioMrg, GameTimeController, ExitView, GameTip, StartPanel,
                      QelUIManager>(findings, scene, 1);
}

void StartPanelShows(Findings& findings) {
    // First() also finds inactive objects, so a hidden panel is reported as inactive and not as
    // missing.
    const SceneObject* panel = Template(kMainScene).First<StartPanel>().Object();
    findings.Expect(StartsActive(panel), kMainScene, "{} is inactive", panel->Path());
}

void ManagersHoldOneViewEach(Findings& findings) {
    constexpr int kManagerCount = 9;
    const Template scene = LevelContextScene();
    const SceneObject* managers = scene.First<LevelRoot>().Object()->Find("Managers");
    // Without a "Managers" object the count is 0: the next line reports it and the loop has
    // nothing to visit.
    const int count = managers ? managers->ChildCount() : 0;
    findings.Expect(count == kManagerCount, scene.path, "there are {}", count);
    for (int i = 0; i < count; ++i) {
        const SceneObject* manager = managers->Child(i);
        const size_t views = manager->GetAll<MVCView>().size();
        findings.Expect(views == 1, scene.path, "{} holds {} views", manager->Name(), views);
        // An exact comparison in world space, so a shifted parent breaks the rule for each manager
        // below it.
        findings.Expect(manager->WorldMatrix() == Mat4(1), scene.path, "{} is moved, turned or scaled",
                        manager->Name());
    }
}

void ScreenManagerIsReady(Findings& findings) {
    const Template scene = LevelContextScene();
    const SceneObject* root = scene.First<UIRoot>().Object();
    const auto& manager = scene.First<ScreenManager>();
    // IsSelfOrBelow() also accepts the root itself, hence the separate test that the manager is on
    // another object.
    findings.Expect(manager.Object() != root && manager.Object()->IsSelfOrBelow(root), scene.path, "it is on {}",
                    manager.Object()->Path());
    findings.Expect(!manager.SyncLoad, scene.path, "SyncLoad is true");

    const auto layers = manager.Object()->GetAllInChildren<ScreenLayer>();
    // The expected number follows GetMaxLayerCount(), but the 14 in the rule's text is written by
    // hand and must be changed along with it.
    findings.Expect(std::ssize(layers) == ScreenLayers::GetMaxLayerCount() + 1, scene.path, "it has {} layers",
                    layers.size());
    for (const ScreenLayer* layer : layers)
        findings.Expect(layer->childCount() == 0, scene.path, "{} is not empty", layer->Object()->Name());
}

// They decide when they start, from the level index.
void ButtonsAreMadeForEachLevel(Findings& findings) {
    // The level context scene is loaded anew for every level, so buttons placed there start again
    // each time and see the new index.
    ExpectCountOfEach<PowerUpBar, PlaneUpgradeButton>(findings, LevelContextScene(), 1);
    // The main scene must hold none of these.
    ExpectCountOfEach<RewardBtn, PlaneUpgradeButton>(findings, Template(kMainScene), 0);
}

// A group hides by sliding that far to the left.
void SpecialItemsCanSlideOut(Findings& findings) {
    constexpr float kSlide = 400;
    const Template screen("Screens/SpecialItemProgress");
    for (const SceneObject* variant : screen.root->Children()) {
        const auto* place = variant->Get<RectTransform>();
        for (const SceneObject* group : variant->Children()) {
            // With its right anchor at 0 the variant hangs on the left edge, which the reach below
            // is measured from. This is tested once for each group, but the message names only the
            // variant, so Add() merges the repeats.
            findings.Expect(place && place->anchorMax.x == 0, screen.path, "{} is not anchored there", variant->Name());
            // The right edge of the group. A position of 150 and a rect that ends at 200 reach to
            // 350 and pass; 250 and 200 reach to 450, so part of the group would stay in view
            // after the slide.
            const float reach = group->Position().x + LocalRectOf(*group).max.x;
            findings.Expect(reach <= kSlide, screen.path, "{} reaches to {}", group->Name(), reach);
        }
    }
}

void FadeBlocksNoInput(Findings& findings) {
    const Template screen("Screens/Fade");
    // Inactive graphics are tested too, as they could be switched on later.
    for (const Graphic* graphic : screen.All<Graphic>())
        findings.Expect(!graphic->blocksPointer, screen.path, "{} blocks the pointer", graphic->Object()->Name());
}

void PointArrowStartsHidden(Findings& findings) {
    const Template screen("Screens/LocationIndicator");
    const SceneObject* arrow = screen.First<LocationIndicatorScreensView>().arrowPointRoot;
    // Only the arrow's own flag is asked. An unset reference and an active arrow share one
    // message.
    findings.Expect(arrow && !arrow->IsActive(), screen.path, "arrowPointRoot is active or not set");
}

// A check runs only if it is listed here. Its text becomes the middle of each message, "file:
// rule: what was found", so the strings given to Expect() are worded to read on from it.
constexpr Rule kRules[] = {
    {"the main scene has the game's root and each of the edition's services once", MainSceneIsComplete},
    {"the start panel is active at launch", StartPanelShows},
    {"the level's root has nine \"Managers\", each one view at the identity pose", ManagersHoldOneViewEach},
    {"the screen manager lies below the UI's root, has 14 empty layers and does not load at once",
     ScreenManagerIsReady},
    {"the power-up and shop buttons are made anew for each level", ButtonsAreMadeForEachLevel},
    {"the special items lie within 400 of the left edge", SpecialItemsCanSlideOut},
    {"the fade blocks no input", FadeBlocksNoInput},
    {"the location indicator's point arrow starts inactive", PointArrowStartsHidden},
};

}  // namespace

// The span stays valid because the array has static storage.
std::span<const Rule> SceneRules() { return kRules; }

}  // namespace fb::content
