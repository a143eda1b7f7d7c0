/*
 * Runs interface animations for a set number of frames or seconds and compares rotation, position
 * and sprite with the values due at that moment.
 */
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/behaviours/ui_animations.h"
#include "services/envelope/hongbao_widgets.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

class UiBehaviours : public EngineTest {};

TEST_F(UiBehaviours, TheSpinnerAndTheFingerMoveOnWhileTheGameIsPaused) {
    Time::SetScale(0);
    SceneObject* spinner = SceneObject::Create("Spinner");
    spinner->Add<Rotate2D>();
    auto* finger = SceneObject::Create("Finger")->Add<HongbaoStarter::FingerClick>();
    finger->fingerPoint = finger->Object();
    finger->point1 = {60, 0};

    // The spinner makes a quarter turn in 30 frames, while the finger arrives at its far point; 15
    // frames later the finger is halfway back.
    RunFrames(30);
    EXPECT_NEAR((spinner->LocalRotation() * kRight).y, 1, 0.01f);
    EXPECT_NEAR(finger->Object()->LocalPosition().x, 60, 3);
    RunFrames(15);
    EXPECT_NEAR(finger->Object()->LocalPosition().x, 30, 3);
}

TEST_F(UiBehaviours, SpritesComeInTurnAndStartOver) {
    SceneObject* object = SceneObject::Create("Picture");
    object->Add<RectTransform>();
    const auto* image = object->Add<Image>();
    auto* animation = object->Add<UISpritesAnimation>();
    animation->sprites = FromData<std::vector<Sprite>>(Data::Parse(R"(["Plus", "Minus"])", "test"));

    // This offset puts the samples at 0.75, 1.25 and 1.75 s, away from the changes of sprite.
    RunSeconds(0.25f);
    for (int shown : {0, 1, 0}) {
        RunSeconds(0.5f);
        EXPECT_EQ(image->sprite, animation->sprites[shown]);
    }
}

}  // namespace
}  // namespace fb
