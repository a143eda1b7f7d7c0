/*
 * Draws small scenes offscreen and judges the renderer by the colours of chosen world points and
 * by the draw call and triangle counts of the last picture. The fixture builds its own engine with
 * white ground, a slanted orthographic camera and a sun that shines to the right and down. A test
 * spawns objects, takes a picture through Seen, Shows or Capture, and then reads LastFrameStats,
 * which must come after the picture it describes. The last two tests run a particle effect by
 * frames and seconds, one of them without the drawing fixture.
 */
#include "engine/animation/clip_player.h"
#include "engine/camera/camera.h"
#include "engine/core/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/world_graphics.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

/// An engine that draws offscreen, looking at white ground as the play camera does.
class Drawing : public EngineTest {
protected:
    // The setup is a method of its own so that a test can also call it midway to boot a second
    // engine.
    Drawing() { StartDrawing(); }

    void StartDrawing() {
        // The old engine has to go first: make_unique would otherwise build the new one while the
        // old still lives, since the assignment destroys it only afterwards.
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{.assetsFolder = TestAssetsFolder(),
                                                        .dataFolder = dataFolder.path,
                                                        .window = {.mode = WindowMode::Offscreen, .size = {270, 480}}});
        // Frames run by a test don't draw, so the statistics stay those of the last Capture.
        RenderSystem::Get().drawsEveryFrame = false;
        // An orthographic size of 15 is half the height of the view, so 30 units fill 480 pixels,
        // or 16 pixels a unit. The near plane at -15 takes in things up to 15 units behind the
        // camera.
        Camera::Main()->shot = {.rotation = Euler(50, 0, 0), .lens = {.orthographicSize = 15, .nearClipPlane = -15}};
        Spawn(R"({"components": {"Environment": {"groundColor": "#ffffff", "sunDirection": [1, -1, 0]}}})");
        Assets::Provide("Models/Pillar", R"({"shapes": [{"box": [2, 4, 2], "on": [0, 0, 0], "color": "#ff0000"}]})");
    }

    /// The colour that a point of the world has in a fresh picture.
    static glm::ivec3 Seen(Vec3 point) {
        // Takes a new picture on each call, so a change made just before is already in it and
        // LastFrameStats then describes this picture.
        const Screenshot shot = RenderSystem::Capture();
        const Vec3 place = Camera::Main()->WorldToViewportPoint(point);
        // Viewport y runs upwards and the rows of the picture run downwards, hence 1 - y. A place
        // of (0.5, 0.75) in 270 by 480 pixels is column 135, row 120.
        const uint8_t* pixel = shot.At({place.x * shot.size.x, (1 - place.y) * shot.size.y});
        return {pixel[0], pixel[1], pixel[2]};
    }
    // The distance is taken over all three channels together: (253, 3, 3) is about 4.7 from red
    // and passes, (250, 4, 4) is about 7.5 away and fails.
    static bool Shows(Vec3 point, glm::ivec3 color) { return Distance(Vec3(Seen(point)), Vec3(color)) < 6; }

    static constexpr glm::ivec3 kGround{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255};
};

// The pillar is 4 high and the sun falls at 45 degrees to the right, so the shadow covers the
// ground from x = 1 to x = 5. That makes x = 3 dark and leaves x = -3 white.
TEST_F(Drawing, ThingsBehindTheCameraShowAndCastShadowsWithANegativeNearPlaneAlsoAfterARestart) {
    for (int boot = 0; boot < 2; ++boot) {
        Spawn(R"({"model": "Pillar", "position": [0, 0, -10]})");
        EXPECT_TRUE(Shows({0, 4, -10}, kRed));
        EXPECT_TRUE(Shows({-3, 0, -10}, kGround));
        EXPECT_LT(Seen({3, 0, -10}).r, 200);
        // The new engine starts without the pillar, so the second round spawns it again and checks
        // that drawing and shadows work as in the first.
        StartDrawing();
    }
}

// Both pillars come from one model, so the right one staying red shows that the values belong to
// the renderer and not to the shared model.
TEST_F(Drawing, AMaterialValueChangesOneRendererAlone) {
    auto* changed = Spawn(R"({"model": "Pillar", "position": [-4, 0, 0]})")->Require<MeshRenderer>();
    Spawn(R"({"model": "Pillar", "position": [4, 0, 0]})");

    changed->material.ColorProperty("_Color") = kBlack;
    changed->material.ColorProperty("_Color0") = {0, 0, 1};
    // A quarter of a height of 4 is 1, so the first check looks at the level of the filling. At
    // height 4 nothing is left, and the view passes on to the ground behind.
    changed->material.FloatProperty("_Filling") = 0.25f;
    EXPECT_TRUE(Shows({-4, 1, 0}, kBlue));
    EXPECT_TRUE(Shows({-4, 4, 0}, kGround));
    EXPECT_TRUE(Shows({4, 4, 0}, kRed));
}

TEST_F(Drawing, AMeshCanBePiledFoldedSeenThroughAndCombined) {
    auto* pillar = Spawn(R"({"model": "Pillar"})")->Require<MeshRenderer>();
    // The pile still covers the point at height 1 but no longer reaches the old top at 4.
    pillar->material.FloatProperty("_Collected") = 10;
    EXPECT_TRUE(Shows({0, 1, 0}, kRed));
    EXPECT_TRUE(Shows({0, 4, 0}, kGround));

    // Assigning a whole material also drops the _Collected value, without which the top would not
    // be back at height 4. Half of red over half of white gives (255, 128, 128).
    pillar->material = {.color = kWhite.WithAlpha(0.5f)};
    EXPECT_TRUE(Shows({0, 4, 0}, {255, 128, 128}));

    pillar->material = {};
    pillar->blendWeight = 0;
    EXPECT_TRUE(Shows({0, 4, 0}, kGround));

    // The weight must be back at full first, because at 0 the mesh folds away. The combined mesh
    // then holds the old one twice, in place and 5 to the left, under a single renderer.
    pillar->blendWeight = MeshRenderer::kFullBlend;
    pillar->mesh = Mesh::Combine(
        std::array{Mesh::Piece{pillar->mesh}, Mesh::Piece{pillar->mesh, Compose({-5, 0, 0}, kNoRotation, kOne)}});
    EXPECT_TRUE(Shows({0, 4, 0}, kRed));
    EXPECT_TRUE(Shows({-5, 4, 0}, kRed));
}

// The fill turns from red to blue between 1 and 1.01 along the rectangle's height, which lies
// along world z. At 16 pixels a unit that is a fraction of a pixel, so no mixed colour may show at
// 0.7 or 1.4.
TEST_F(Drawing, ARectanglesFillHasAHardEdge) {
    Spawn(R"({"position": [0, 0.06, 0], "components": {"Rectangle": {"width": 6, "height": 8, "cornerRadius": 2,
        "useFill": true, "fillStart": [0, 1, 0], "fillEnd": [0, 1.01, 0],
        "fillColorStart": "#ff0000", "fillColorEnd": "#0000ff"}}})");
    EXPECT_TRUE(Shows({0, 0, 0.7f}, kRed));
    EXPECT_TRUE(Shows({0, 0, 1.4f}, kBlue));
    // Inside the 6 by 8 outline but outside its rounding: the corner's circle has its centre at
    // (1, 2) and radius 2, and this point is about 2.6 away.
    EXPECT_TRUE(Shows({2.85f, 0, 3.85f}, kGround));
}

TEST_F(Drawing, DashedRingsPolygonsAndLinesLieWhereTheyAreSaidTo) {
    Spawn(R"({"position": [-4, 0.05, 2], "components": {"Disc": {"radius": 2, "thickness": 0.5, "dashes": 4,
        "dashShare": 0.5, "color": "#0000ff"}}})");
    Spawn(R"({"position": [4, 0.05, 2], "components": {"Polygon": {"points": [[-1, -1], [1, -1], [0, 2]],
        "color": "#ff0000"}}})");
    Spawn(R"({"components": {"LineRenderer": {"positions": [[-6, 0.05, -4], [0, 0.05, -4], [0, 0.05, -8]],
        "width": 0.6, "color": "#0000ff"}}})");
    // Angles start at forward and turn towards the right, so 90 degrees lies at +x of the centre.
    const auto onRing = [](float degrees) {
        return Vec3(-4, 0, 2) +
               2.f * Vec3(std::sin(degrees * kRadiansPerDegree), 0, std::cos(degrees * kRadiansPerDegree));
    };
    // Four dashes share the circle at 90 degrees each, and a share of 0.5 paints the first 45. So
    // 22.5 is the middle of a dash, 67.5 the middle of a gap, and 202.5 = 180 + 22.5 the middle of
    // the third dash.
    EXPECT_TRUE(Shows(onRing(22.5f), kBlue));
    EXPECT_TRUE(Shows(onRing(67.5f), kGround));
    EXPECT_TRUE(Shows(onRing(202.5f), kBlue));
    EXPECT_TRUE(Shows({-4, 0, 2}, kGround)) << "a ring is hollow";

    EXPECT_TRUE(Shows({4, 0, 2.5f}, kRed));
    // Relative to the polygon this is (1, 1.5), where the triangle is only about 0.17 wide to
    // either side of its middle. A filled bounding box would fail here.
    EXPECT_TRUE(Shows({5, 0, 3.5f}, kGround)) << "beside the slope of the triangle";
    EXPECT_TRUE(Shows({-3, 0, -4}, kBlue));
    EXPECT_TRUE(Shows({0, 0, -6}, kBlue)) << "the line turns";
    EXPECT_TRUE(Shows({-3, 0, -5}, kGround));
}

TEST_F(Drawing, TextInTheWorldIsHiddenByWhatStandsOnItUnlessItIsAlwaysOnTop) {
    // Counts pixels that are nearly pure blue. Edge pixels mixed with the ground fall out, so the
    // counts are compared with each other rather than with an exact number.
    const auto bluePixels = [] {
        const Screenshot shot = RenderSystem::Capture();
        int count = 0;
        for (size_t at = 0; at < shot.pixels.size(); at += Screenshot::kChannels)
            count += shot.pixels[at] < 80 && shot.pixels[at + 1] < 80 && shot.pixels[at + 2] > 200;
        return count;
    };
    auto* text = Spawn(R"({"position": [0, 0.05, 0], "components": {"WorldText": {"text": "收集铭牌", "size": 1.5,
        "facing": "GROUND", "color": "#0000ff"}}})")
                     ->Require<WorldText>();
    const int alone = bluePixels();
    EXPECT_GT(alone, 300);

    Assets::Provide("Models/Slab", R"({"shapes": [{"box": [10, 1, 4], "on": [0, 0, 0], "color": "#ff0000"}]})");
    Spawn(R"({"model": "Slab"})");
    EXPECT_EQ(bluePixels(), 0);
    text->alwaysOnTop = true;
    // A tenth is allowed because the edges of the letters now blend with the red slab instead of
    // the white ground.
    EXPECT_NEAR(bluePixels(), alone, alone / 10);
}

TEST_F(Drawing, ACrowdSharesItsDrawCallsAndWhatIsOutOfViewCostsNothing) {
    SceneObject* army = SceneObject::Create("Army");
    for (int i = 0; i < 200; ++i) {
        SceneObject* soldier = Spawn(i % 2 ? R"({"model": "Soldier"})" : R"({"model": "EnemySoldier"})", army);
        // Ten to a row, 20 rows, by whole-number division: soldier 37 stands in column 7 of row 3,
        // at x = 3.5 and z = -9.8.
        soldier->SetPosition({i % 10 * 1.4f - 6.3f, 0, i / 10 * 1.4f - 14});
        soldier->Add<ClipPlayer>()->Play(AnimationClip::Load("Clips/Soldier/Aim"));
    }
    RunFrames(3);
    RenderSystem::Capture();
    // At most 40 calls for 200 animated soldiers of two models can only be met by drawing many in
    // one call. The triangle count guards against passing because hardly anything was drawn.
    EXPECT_LE(RenderSystem::LastFrameStats().drawCalls, 40);
    EXPECT_GT(RenderSystem::LastFrameStats().triangles, 200 * 200);

    // Moving the parent takes all the soldiers along, far beyond a view that is about 17 units
    // wide.
    army->SetPosition({100, 0, 0});
    RenderSystem::Capture();
    EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 2);  // The ground, and the smoothing of its edges.
}

TEST_F(Drawing, TheStairsAlongAnEdgeAreSmoothedAndAnEvenSurfaceIsLeftAlone) {
    // The turn of 30 degrees makes the edges of the top run slantwise across the pixel grid, where
    // stairs appear.
    Spawn(R"({"model": "Pillar", "rotation": [0, 30, 0]})");
    const Screenshot shot = RenderSystem::Capture();
    int blended = 0, pureRed = 0;
    for (size_t at = 0; at < shot.pixels.size(); at += Screenshot::kChannels) {
        const glm::ivec3 color{shot.pixels[at], shot.pixels[at + 1], shot.pixels[at + 2]};
        // Between the red of the pillar's top and the white ground, which no surface is lit as.
        blended += color.r > 230 && color.g > 60 && color.g < 200 && std::abs(color.g - color.b) < 16;
        pureRed += color == kRed;
    }
    EXPECT_GT(blended, 20);
    EXPECT_GT(pureRed, 100) << "the inside of the top keeps its colour";
}

TEST_F(Drawing, OnlyTheCellsOfALandscapeThatAreInViewAreDrawn) {
    // A block wider than a cell belongs to the cell around its middle.
    const std::array blocks{R"({"model": "Pillar"})", R"({"box": [7, 4, 2], "on": [0, 0, 0], "color": "#ff0000"})"};
    // The first avenue repeats another model, the second a box given in place that is wider than a
    // cell.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string avenue = fmt::format("Avenue{}", i);
        Assets::Provide(
            "Models/" + avenue,
            fmt::format(R"({{"shapes": [{{"group": [{}], "repeat": {{"count": 200, "step": [0, 0, 5]}}}}]}})",
                        blocks[i]));
        // Starting at -500 with steps of 5, the 200 blocks reach from -500 to 495, and one of them
        // stands at the tested z = 10. Whole boxes of 12 triangles would add up to 2400, far over
        // the limit of 400.
        SceneObject* landscape = Spawn(fmt::format(R"({{"model": "{}", "position": [0, 0, -500]}})", avenue));
        EXPECT_TRUE(Shows({0, 4, 10}, kRed)) << avenue;
        EXPECT_LT(RenderSystem::LastFrameStats().triangles, 400) << avenue;
        // Hidden so that it neither shows in the next avenue's picture nor adds to its triangles.
        landscape->SetActive(false);
    }
}

TEST_F(Drawing, WhatIsDrawnFewPixelsAcrossIsLessRoundAndStillShows) {
    Assets::Provide("Models/Ball", R"({"shapes": [{"lathe": [[0, 0], [1, 1], [0, 2]], "color": "#ff0000"}]})");
    SceneObject* ball = Spawn(R"({"model": "Ball"})");
    std::array<int, 2> triangles{};
    for (const int scale : {1, 4}) {
        ball->SetLocalScale(Vec3(static_cast<float>(scale)));
        EXPECT_TRUE(Shows({0, static_cast<float>(scale), 0}, kRed)) << scale;
        // Whole-number division turns scale 1 into index 0 and scale 4 into index 1. The ball is 2
        // wide, so it is drawn about 32 and 128 pixels across.
        triangles[scale / 4] = RenderSystem::LastFrameStats().triangles;
    }
    EXPECT_LT(triangles[0], triangles[1]);
}

TEST_F(Drawing, HowLargeACopyIsDrawnDoesNotDependOnWhichWayItIsTurned) {
    // About 35 pixels across, while the box around it tilted reaches 50.
    Assets::Provide("Models/Drum", R"({"shapes": [{"cylinder": [1.1, 2.2], "color": "#ff0000"}]})");
    SceneObject* drum = Spawn(R"({"model": "Drum"})");
    std::array<int, 2> triangles{};
    for (const int tilt : {0, 1}) {
        drum->SetLocalRotation(Euler(45.f * tilt, 0, 0));
        RenderSystem::Capture();
        triangles[tilt] = RenderSystem::LastFrameStats().triangles;
    }
    EXPECT_EQ(triangles[0], triangles[1]);
}

TEST_F(Drawing, AFlatShadowThatFacesBothWaysIsDrawnOnceAndCastsEitherWayUp) {
    // A lid high above the ground, which the sun from the left throws 3 to the right.
    constexpr std::string_view kLid = R"({{"shapes": [{{"box": [2, 0.1, 2], "color": "#ff0000", "shadow": false}}],
        "shadow": [{{"flat": [2, 2]}}{}]}})";
    // The pattern doubles its braces for fmt, and its one free place takes either nothing or a
    // second flat turned to face the other way.
    Assets::Provide("Models/Lid", fmt::format(kLid, ""));
    Assets::Provide("Models/TwoFacedLid", fmt::format(kLid, R"(, {"flat": [2, 2], "rotate": [180, 0, 0]})"));
    std::map<std::string, int> triangles;
    for (const std::string model : {"Lid", "TwoFacedLid"}) {
        SceneObject* lid = Spawn(fmt::format(R"({{"model": "{}", "position": [0, 3, 0]}})", model));
        for (const float turn : {0.f, 180.f}) {
            lid->SetLocalRotation(Euler(turn, 0, 0));
            const bool isShaded = Seen({3, 0, 0}).r < 200;
            // With one flat the lid casts only when unturned. With two, one of them faces the
            // right way at either turn.
            EXPECT_EQ(isShaded, turn == 0 || model == "TwoFacedLid") << model << turn;
        }
        // Both models are counted at the last turn, 180 degrees, so equal numbers mean that the
        // second flat adds no triangles there.
        triangles[model] = RenderSystem::LastFrameStats().triangles;
        lid->SetActive(false);
    }
    EXPECT_EQ(triangles["TwoFacedLid"], triangles["Lid"]);
}

TEST_F(Drawing, AFineShapeIsLeftOutOfWhatIsDrawnFewPixelsAcross) {
    Assets::Provide("Models/Capped", R"({"shapes": [{"box": 1.2, "on": [0, 0, 0], "color": "#ff0000"},
        {"box": [0.8, 0.3, 0.8], "on": [0, 1.2, 0], "color": "#0000ff", "fine": true}]})");
    SceneObject* capped = Spawn(R"({"model": "Capped"})");
    for (const auto& [scale, color] : {std::pair(1.f, kRed), std::pair(4.f, kBlue)}) {
        capped->SetLocalScale(Vec3(scale));
        // The cap spans heights 1.2 to 1.5, so 1.35 is its middle. When it is left out, the view
        // goes on to the red top of the box just below.
        EXPECT_TRUE(Shows({0, 1.35f * scale, 0}, color)) << scale;
    }
}

constexpr std::string_view kEffect = R"({
    "components": {"ParticleSystem": {"burst": 5, "lifetime": 0.5}},
    "children": {"Smoke": {"components": {"ParticleSystem": {"loop": true, "rate": 10, "lifetime": 2}}}}
})";

TEST_F(Drawing, AnEffectPlaysItsChildrenAndWhatIsInTheAirOutlivesAStop) {
    auto* effect = Spawn(kEffect)->Require<ParticleSystem>();
    const auto* smoke = effect->Object()->Find("Smoke")->Require<ParticleSystem>();
    effect->Play();
    RunFrames();
    EXPECT_EQ(effect->ParticleCount(), 5);

    // The burst's 0.5 seconds are over by then, and the smoke has sent out 10 particles at 10 a
    // second, with the eleventh due at about 1.1.
    RunSeconds(1.05f);
    EXPECT_EQ(effect->ParticleCount(), 0);
    effect->Stop();
    RunSeconds(0.5f);
    // None of the ten is 2 seconds old yet and the stop let no new one out. Both Stop and Clear
    // are called on the parent and reach the child.
    EXPECT_EQ(smoke->ParticleCount(), 10);
    effect->Clear();
    EXPECT_EQ(smoke->ParticleCount(), 0);
}

using Headless = EngineTest;

TEST_F(Headless, AnEffectStillKnowsWhetherItIsPlaying) {
    auto* effect = Spawn(kEffect)->Require<ParticleSystem>();
    const auto* smoke = effect->Object()->Find("Smoke")->Require<ParticleSystem>();
    effect->Play();
    RunSeconds(0.4f);
    EXPECT_TRUE(effect->IsPlaying());
    RunSeconds(3);
    // The burst has ended for the parent although its child still loops, so each system answers
    // for itself.
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(smoke->IsPlaying());
    effect->Object()->SetActive(false);
    EXPECT_FALSE(smoke->IsPlaying());
}

}  // namespace
}  // namespace fb
