#include <array>
#include <set>

#include "engine/camera/camera.h"
#include "engine/platform/window.h"
#include "engine/ui/art/art_cache.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/world_graphics.h"
#include "game/core/models/player_model.h"
#include "game/core/records/building_vo.h"
#include "game/entities/units/player_soldier.h"
#include "game/presentation/screens/guidance_screens.h"
#include "game/presentation/screens/rank_screens.h"
#include "tests/game/screens/screen_test.h"

namespace fb {
namespace {

using enum CurrencyType;

/// One graphic as a player sees it, and the screen that shows it.
struct Drawn {
    std::string screen;
    std::string path;
    const Graphic* graphic = nullptr;
    /// With what the groups above it pass down.
    float alpha = 1;
    Rect bounds;

    const Text* AsText() const { return dynamic_cast<const Text*>(graphic); }
    bool IsBox() const {
        const auto* image = dynamic_cast<const Image*>(graphic);
        return image && !image->sprite;
    }
};

/// These go wherever the world sends them: the stick where the finger presses, the health bar above the soldier and
/// the indicator's arrow above its target.
constexpr std::array kFollowers{"/Joystick", "/PlayerHealthBar", "/PointArrow"};

/// The screen on a layer of screens, or else the first object below a canvas of its own, such as the reward column.
std::string ScreenOf(const SceneObject& object) {
    const SceneObject* screen = &object;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->Name().starts_with("Layer") || !above->Parent()) return screen->Path();
        screen = above;
    }
    return screen->Path();
}

bool Overlap(const Rect& one, const Rect& other) {
    const Vec2 overlap = one.Intersection(other).Size();
    return overlap.x > 0 && overlap.y > 0;
}

Rect PaintedBounds(const Painter& painter) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const PaintVertex& vertex : painter.Triangles())
        bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
    return bounds;
}

/// Everything on the canvases that a player can see now, but what follows the world.
std::vector<Drawn> DrawnNow() {
    ArtCache art;
    Painter painter;
    std::vector<Drawn> all;
    for (const ShownObject& shown : ListShownObjects(Ui::Get().canvases)) {
        const std::string path = shown.object->Path();
        if (std::ranges::any_of(kFollowers, [&](const char* part) { return path.find(part) != std::string::npos; }))
            continue;
        for (Graphic* graphic : shown.object->GetAll<Graphic>()) {
            if (!graphic->IsEnabled() || graphic->color.a * shown.tint.a <= 0) continue;
            painter.Clear();
            // Upright: what turns, such as the rays behind a badge, is round and stays within its square.
            painter.transform = Compose(shown.object->Position(), kNoRotation, shown.object->WorldScale());
            graphic->Paint(painter, art, LocalRectOf(*shown.object));
            if (painter.Triangles().empty()) continue;
            all.push_back(
                {ScreenOf(*shown.object), path, graphic, graphic->color.a * shown.tint.a, PaintedBounds(painter)});
        }
    }
    return all;
}

/// Each text on one screen that another screen draws over or under, once for each screen.
std::vector<std::string> TextsOverOthers() {
    const std::vector<Drawn> all = DrawnNow();
    std::vector<std::string> clashes;
    for (const Drawn& text : all) {
        if (!text.AsText()) continue;
        std::set<std::string> screens;
        for (const Drawn& other : all) {
            if (other.screen == text.screen || !Overlap(text.bounds, other.bounds) ||
                !screens.insert(other.screen).second)
                continue;
            clashes.push_back(fmt::format("\"{}\" ({}) and {}", text.AsText()->text, text.path, other.path));
        }
    }
    return clashes;
}

/// A dialog hides the world behind its backdrop on purpose, as the offer of tags to a player on a pad does.
std::vector<Drawn> WithoutDialogs(std::vector<Drawn> all) {
    std::set<std::string> dialogs;
    for (const Drawn& drawn : all)
        if (drawn.path.ends_with("/Backdrop")) dialogs.insert(drawn.screen);
    std::erase_if(all, [&](const Drawn& drawn) { return dialogs.contains(drawn.screen); });
    return all;
}

std::vector<WorldText*> WorldLabels() {
    std::vector<WorldText*> labels;
    for (WorldGraphic* graphic : Ui::Get().worldGraphics)
        if (auto* label = dynamic_cast<WorldText*>(graphic); label && !label->text.empty()) labels.push_back(label);
    return labels;
}

/// Where a label in the world lies on the screen, painted as the world's graphics are.
Rect OnScreen(WorldText& label) {
    const Camera& camera = *Camera::Main();
    Mat4 placement = label.Object()->WorldMatrix();
    if (label.facing == WorldGraphic::Facing::GROUND) std::swap(placement[1], placement[2]);
    if (label.facing == WorldGraphic::Facing::CAMERA) {
        placement[0] = Vec4(camera.Right() * Length(Vec3(placement[0])), 0);
        placement[1] = Vec4(camera.Up() * Length(Vec3(placement[1])), 0);
    }
    ArtCache art;
    Painter painter;
    painter.transform = placement;
    label.Paint(painter, art, Rect::Centred(label.offset, label.Extent()));
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const PaintVertex& vertex : painter.Triangles()) {
        const Vec2 point(camera.WorldToScreenPoint(vertex.position));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

/// What the screens show at the same time, at a phone's size: the HUD with a full pile and a guidance message, and
/// what a moment of play adds to it.
class HudLayout : public ScreenTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    HudLayout() { options.window.size = GetParam(); }

    void ShowBase(int level, std::string message) {
        if (level > 0) SwitchToLevel(level);
        for (const char* building : {"Tent1", "NukeSilo", "Airport"}) SetLevel(building, 1);
        Carry(DOG_TAG_GREY, game->Get<IPlayerModel>().PlayerCurrency()->totalCapacity);
        game->Run(10);  // The camera tours what the buildings have unlocked, and the tutorial lets go of its arrow.
        if (level >= kLevelOfOffers)
            for (int second = 0; second < kSecondsForAnOffer && !game->Tap("CoinReward/Panel/Decline"); ++second)
                game->Run(1);
        IndicateLocationArgs arrow;
        arrow.from = game->Player()->Object();
        arrow.to = game->Building("Tent1")->gameObjectRef;
        arrow.message = std::move(message);
        Open(ScreenKeys::kLocationIndicator, arrow);
    }

    void Promote() {
        SetLevel("RankArea", LevelOf("RankArea") + 1);
        ASSERT_TRUE(game->RunUntil([] { return Screen<RankUpgradedScreensView>().Get(); }, 2));
    }

    /// The entrances have ended, and the popup of a promotion is still up.
    void LookAt(std::string_view moment) {
        game->Run(0.8f);
        ASSERT_EQ(Window::Get().Size(), GetParam());
        ASSERT_TRUE(Screen<LocationIndicatorScreensView>()) << "the arrow's message is up";
        Shot(fmt::format("{}_{}x{}", moment, GetParam().x, GetParam().y));
        EXPECT_EQ(TextsOverOthers(), std::vector<std::string>{}) << moment;
    }

    static constexpr int kLevelOfOffers = 3;
    static constexpr int kSecondsForAnOffer = 10;
};

TEST_P(HudLayout, APromotionLeavesTheArrowsMessageReadable) {
    ShowBase(0, "替换敌人的旗帜");
    Promote();
    LookAt("promotion");
}

TEST_P(HudLayout, AnAirStrikeOfferLeavesAPromotionAndTheMessageReadable) {
    ShowBase(2, "驾驶战斗机");
    Open(ScreenKeys::kAirSupportRequest);
    Promote();
    LookAt("air_support");
}

TEST_P(HudLayout, TheFlagHintAndTheFullColumnOfRewardsLeaveEachOtherReadable) {
    ShowBase(kLevelOfOffers, "升级你的营地继续战斗");
    Open(ScreenKeys::kCaptureEnemyFlagHint);
    Promote();
    LookAt("flag_hint");
}

TEST_P(HudLayout, TheChargeButtonLeavesTheMessageReadable) {
    ShowBase(1, "导弹");
    Open(ScreenKeys::kChargeButton);
    LookAt("charge");
}

// Where a level begins, the level's name on the banner of the charge square lies under the top panel.
TEST_P(HudLayout, TheTopPanelAndTheCountersHideTheLabelsOfTheWorldBehindThem) {
    for (const int level : {0, 1, 2}) {
        if (level > 0) SwitchToLevel(level);
        game->Run(3);
        const std::vector<Drawn> hud = DrawnNow();
        int hidden = 0;
        for (WorldText* label : WorldLabels()) {
            const Rect onScreen = OnScreen(*label);
            for (const Drawn& plate : hud) {
                const bool isTop = plate.screen.ends_with("/WarProgress") || plate.screen.ends_with("/PlayerCurrency");
                if (!isTop || !plate.IsBox() || !Overlap(onScreen, plate.bounds)) continue;
                ++hidden;
                EXPECT_EQ(plate.alpha, 1)
                    << "level " << level << ": \"" << label->text << "\" shows through " << plate.path;
            }
        }
        EXPECT_GT(hidden, 0) << "level " << level;
    }
}

// A player gets up just behind the rank area, pays for his ranks on one of its pads after the other, and reads the
// prices of the tents and areas in its row on either side.
TEST_P(HudLayout, TheColumnsOfButtonsLeaveTheLabelsBesideTheRankAreaReadable) {
    // Metres from the middle of the rank area to either side, and forwards and back.
    constexpr Vec2 kBeside{12, 5};
    constexpr float kWhereHeGetsUp = 2;
    for (const int level : {0, 3, 5}) {
        ShowBase(level, "升级你的营地继续战斗");
        const SceneObject* rankArea = game->Building("RankArea")->gameObjectRef;
        std::vector<std::pair<std::string, Vec3>> places{
            {"where he gets up", rankArea->Position() - kForward * kWhereHeGetsUp}};
        for (const SceneObject* rank : rankArea->Children())
            if (const SceneObject* pad = rank->Name().starts_with("Rank") ? rank->FindDescendant("Pad") : nullptr)
                places.emplace_back(rank->Name(), pad->Position());
        for (const auto& [place, point] : places) {
            Teleport(point);
            game->Run(2);  // The camera follows.
            const std::vector<Drawn> hud = WithoutDialogs(DrawnNow());
            for (WorldText* label : WorldLabels()) {
                const Vec3 away = label->Object()->Position() - rankArea->Position();
                if (std::abs(away.x) > kBeside.x || std::abs(away.z) > kBeside.y) continue;
                const Rect onScreen = OnScreen(*label);
                for (const Drawn& drawn : hud) {
                    EXPECT_FALSE(Overlap(onScreen, drawn.bounds))
                        << "level " << level << ", " << place << ": \"" << label->text << "\" ("
                        << label->Object()->Path() << ") under " << drawn.path;
                }
            }
        }
        Shot(fmt::format("rank_area_{}_{}x{}", level, GetParam().x, GetParam().y));
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, HudLayout, testing::Values(glm::ivec2{540, 960}, glm::ivec2{360, 640}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace fb
