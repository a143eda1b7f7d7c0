/*
 * Poses a small body with clips and controllers provided as JSON, and checks where its parts end
 * up. The fixture provides the data, `Animate` builds the body around the component under test,
 * and `X` reads a part's place along one axis. The clips use different distances, so that a sum
 * such as 6 shows which of them took part and with what weight.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/camera/camera.h"
#include "engine/core/assets.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

class Animation : public EngineTest {
protected:
    Animation() {
        // The left leg swings from 1 to -1 and back, and the right one does the same half a loop
        // later. The tests count on a clip without a stated length lasting one second.
        Assets::Provide("Walk", R"({"loop": true, "parts": {
            "LegL": {"position": [[1, 0, 0], [-1, 0, 0]]}, "LegR": {"like": "LegL", "phase": 0.5}}})");
        Assets::Provide("Stride", R"({"loop": true, "parts": {"LegL": {"position": [4, 0, 0]}}})");
        Assets::Provide("Raise", R"({"parts": {"Body/Arm": {"position": [[0, 0, 0], [2, 0, 0]], "ease": "linear"}}})");
        Assets::Provide("Reach", R"({"parts": {"Arm": {"position": [8, 0, 0]}}})");
        // The lower layer blends `Reach` and `Stride` by X and Y. The upper one moves only the
        // arm, and in `Rest` it has no clip, which lets the lower layer through. `Held` takes its
        // time from `Open` instead of the clock.
        Assets::Provide("Machine", R"({
            "parameters": {"X": "float", "Y": "float", "Open": "float", "Aim": "bool", "Shoot": "trigger"},
            "layers": [
                {"start": "Move", "states": {"Move": {"blend": ["X", "Y"], "clips": {"Reach": [0, 0], "Stride": [0, 1]}}}},
                {"start": "Rest",
                 "states": {"Rest": {}, "Fire": {"clip": "Raise"}, "Held": {"clip": "Raise", "time": "Open"}},
                 "transitions": [
                     {"to": "Fire", "when": ["Shoot", "Aim"], "fade": 0},
                     {"from": ["Fire"], "to": "Rest", "atEnd": true},
                     {"to": "Held", "when": ["Open > 0.1", "!Aim"]}]}]})");
    }

    // Must come before `X`, which searches the body made here. The arm rests at a height of 2 and
    // the legs at zero, so each x starts from 0.
    template <class T>
    T* Animate(const std::string& components) {
        body = Spawn(R"({"children": {"Body/Arm": {"position": [0, 2, 0]}, "Body/LegL": {}, "Body/LegR": {}},
                         "components": {)" +
                     components + "}}");
        return body->Require<T>();
    }

    float X(std::string_view part) const { return body->FindDescendant(part)->LocalPosition().x; }

    // For tests that read a `ClipPlayer` in the middle of a clip without drawing it. An unseen one
    // is otherwise posed only at the clip's ends.
    static void Watch() { AnimationSystem::Get().posesEverything = true; }

    static void AnimateDrawnFrames(int count) {
        Camera::Main()->shot.position = {0, 0, -20};
        for (int i = 0; i < count; ++i) AnimationSystem::Get().Update(true);
    }

    SceneObject* body = nullptr;
};

TEST_F(Animation, KeysAreBakedAsWritten) {
    Assets::Provide("Keys", R"({"loop": true, "parts": {
        "A": {"position": {"0": [0, 0, 0], "0.25": [1, 0, 0], "0.5": [4, 0, 0]}},
        "B": {"like": "A", "mirror": true},
        "C": {"position": {"0": [0, 0, 0], "1": [8, 0, 0]}, "ease": "linear", "repeat": 2},
        "D": {"rotation": {"0": [0, 0, 0], "1": [0, 360, 0]}, "ease": "linear"}}})");
    // Tracks are numbered in the order of the parts: A is 0 and D is 3.
    const auto at = [](int track, float phase) {
        PartPose pose;
        AnimationClip::Load("Keys")->Tracks().at(track).Sample(phase, pose);
        return pose;
    };
    EXPECT_NEAR(at(0, 0.25f).position.x, 1, 1e-4);
    // Halfway between the last key, 4 at phase 0.5, and the first, 0 at phase 1.
    EXPECT_NEAR(at(0, 0.75f).position.x, 2, 1e-4) << "a loop runs back to its first key";
    EXPECT_NEAR(at(0, 1).position.x, 0, 1e-4);
    // The easing must not overshoot: x stays between 0 and 4, the lowest and highest keys.
    for (float phase = 0; phase < 1; phase += 0.01f) EXPECT_NEAR(at(0, phase).position.x, 2, 2.0001);
    EXPECT_NEAR(at(1, 0.5f).position.x, -4, 1e-4);
    // Two repeats put phase 0.75 at 1.5 rounds, which is the middle of the second: half of 8.
    EXPECT_NEAR(at(2, 0.75f).position.x, 4, 1e-4);
    // Three quarters of the turn are 270 degrees, so forward points left. As rotations, 0 and 360
    // degrees are the same, and blending those would not turn at all.
    EXPECT_LT(Distance(at(3, 0.75f).rotation * kForward, -kRight), 1e-4f);
}

TEST_F(Animation, AClipLoopsOrHoldsAndLeavesOtherPartsAtRest) {
    Watch();
    auto* player = Animate<ClipPlayer>(R"("ClipPlayer": {"clip": "Walk"})");
    RunSeconds(1.5f);
    EXPECT_NEAR(X("LegL"), -1, 0.01);
    EXPECT_NEAR(X("LegR"), 1, 0.01);

    player->AddClip(AnimationClip::Load("Raise"), "raise");
    EXPECT_FALSE(player->Play("missing"));
    player->Play("raise");
    RunFrames();
    EXPECT_LT(X("LegL"), -0.5f) << "it fades";
    player->Play("raise");
    // With the frame before, this makes 30 frames, or half a second, and the arm is halfway to 2.
    // A restart would leave it a frame behind.
    RunFrames(29);
    EXPECT_NEAR(X("Arm"), 1, 0.01) << "asking again does not restart it";
    EXPECT_EQ(X("LegL"), 0);
    RunSeconds(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(body->FindDescendant("Arm")->LocalPosition(), Vec3(2, 2, 0));

    // A body that is switched off goes back to its rest pose, though the finished clip had held
    // the arm at 2.
    body->SetActive(false);
    EXPECT_EQ(X("Arm"), 0);
}

TEST_F(Animation, AnUnseenPlayerPosesOnlyAtTheEndsOfAClipAndCatchesUpWhenSeen) {
    auto* player = Animate<ClipPlayer>(R"("ClipPlayer": {"clip": "Walk"})");
    RunFrames(29);
    EXPECT_NEAR(X("LegL"), 1, 0.01);
    // The thirtieth frame is the first one drawn. The leg jumps to the pose for half a second, so
    // the clip's time ran on unseen.
    AnimateDrawnFrames(1);
    EXPECT_NEAR(X("LegL"), -1, 0.01);

    // Out of the camera's view, the arm stays near 0 for the half second that would have brought
    // it to 1.
    body->SetPosition({100, 0, 0});
    player->Play(AnimationClip::Load("Raise"));
    AnimateDrawnFrames(30);
    EXPECT_LT(X("Arm"), 0.1f);
    RunSeconds(1);
    EXPECT_EQ(X("Arm"), 2);
}

TEST_F(Animation, TheUpperLayerFollowsItsParametersAndOverridesOnlyItsOwnParts) {
    auto* animator = Animate<Animator>(R"("Animator": {"controller": "Machine"})");
    animator->SetFloat("Y", 0.25f);
    animator->SetTrigger("Shoot");
    animator->SetBool("Unknown", true);
    RunFrames();
    // With Y at 0.25, `Stride` weighs a quarter and `Reach` three quarters: the leg stands at 4 ×
    // 0.25 = 1, and the arm at 8 × 0.75 = 6.
    EXPECT_NEAR(X("LegL"), 1, 0.01);
    EXPECT_NEAR(X("Arm"), 6, 0.01);
    animator->SetBool("Aim", true);
    RunFrames();
    EXPECT_EQ(animator->CurrentStateName(1), "Rest") << "the unused trigger was dropped";

    // The second shot comes while `Fire` is halfway through and starts it anew, so the arm is at 1
    // again and not at 2.
    for (int shot = 0; shot < 2; ++shot) {
        animator->SetTrigger("Shoot");
        RunSeconds(0.5f);
        EXPECT_EQ(animator->CurrentStateName(1), "Fire");
        EXPECT_NEAR(X("Arm"), 1, 0.01);
        EXPECT_NEAR(X("LegL"), 1, 0.01);
    }
    RunSeconds(1);
    EXPECT_NEAR(X("Arm"), 6, 0.01);

    animator->SetBool("Aim", false);
    animator->SetFloat("Open", 0.75f);
    RunSeconds(3);
    // `Open` at 0.75 holds `Raise` at three quarters of its way to 2, however long it runs.
    EXPECT_NEAR(X("Arm"), 1.5, 0.01);

    body->SetActive(false);
    body->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(1), "Rest");
    EXPECT_EQ(animator->GetFloat("Open"), 0);
}

TEST_F(Animation, OverridesRigsAndTheSpineAdjustTheResult) {
    Assets::Provide("Other", R"({"extends": "Machine", "overrides": {"Reach": "Stride"}})");
    auto* control = Animate<IKControl>(R"("Animator": {"controller": "Other"},
        "Rig#aim": {"pose": "Reach", "weight": 0.5}, "Rig#fire": {"pose": "Reach", "weight": 0.25, "additive": true},
        "IKControl": {"spine": "Body", "ikActive": true, "allowSpineRot": true, "spineRotation": [0, 24, 0]})");
    RunFrames(5);
    EXPECT_NEAR(X("LegL"), 4, 0.01);
    // The override leaves the arm to the rigs, whose own `Reach` is not replaced. The first goes
    // half the way from 0 to 8, which is 4, and the additive one puts a quarter of 8 on top.
    EXPECT_NEAR(X("Arm"), 6, 0.01);
    EXPECT_NEAR(EulerAngles(control->spine->LocalRotation()).y, 24, 0.01);

    control->ikActive = false;
    RunFrames();
    EXPECT_EQ(control->spine->LocalRotation(), kNoRotation);
}

TEST_F(Animation, BadDataNamesItsFileAndField) {
    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<DataError>(testing::HasSubstr(text)); };
    // Three faults: a key beyond phase 1, a likeness to a part the clip does not have, and a start
    // state that does not exist. Each message must lead to the place in the data.
    Assets::Provide("Late", R"({"parts": {"Arm": {"rotation": {"1.5": [0, 0, 0]}}}})");
    EXPECT_THAT([] { AnimationClip::Load("Late"); }, failsWith("Late.json: parts.Arm.rotation.1.5"));
    Assets::Provide("Unlike", R"({"parts": {"Arm": {"like": "Leg"}}})");
    EXPECT_THAT([] { AnimationClip::Load("Unlike"); }, failsWith("Unlike.json: parts.Arm.like"));
    Assets::Provide("Lost", R"({"layers": [{"start": "Nowhere"}]})");
    EXPECT_THAT([] { AnimatorController::Load("Lost"); }, failsWith("Lost.json: layers[0]: there is no state"));
}

TEST_F(Animation, TheGamesClipsAndAnimatorsLoad) {
    for (const std::string& path : Assets::List("Clips")) EXPECT_NO_THROW(AnimationClip::Load(path)) << path;
    for (const std::string& path : Assets::List("Animators")) EXPECT_NO_THROW(AnimatorController::Load(path)) << path;
}

}  // namespace
}  // namespace fb
