/*
 * Points virtual cameras at targets on the ground and follows what the main camera makes of them.
 * `Watch` sets up a camera with its target, and `FocusX` tells where the view has settled, so a
 * blend can be read as a number between two targets. The first test uses no virtual camera and
 * checks the main camera's conversions against each other.
 */
#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

class Cameras : public EngineTest {
protected:
    /// A camera on a new target at (x, 0, 0).
    static VirtualCamera* Watch(float x, int priority) {
        auto* watcher = SceneObject::Create("Camera")->Add<VirtualCamera>();
        watcher->follow = watcher->lookAt = SceneObject::Create("Target");
        watcher->follow->SetPosition({x, 0, 0});
        watcher->priority = priority;
        // One second for each blend, so that half a second leaves the focus midway. A test that
        // wants a cut sets it to 0.
        watcher->blendSeconds = 1;
        return watcher;
    }

    float FocusX() const { return camera.GroundFocus().x; }

    Camera& camera = *Camera::Main();
};

TEST_F(Cameras, ScreenPointsAgreeWithTheMatricesAndLeadBack) {
    const Vec3 point{3, 1, 4};
    for (const bool isOrthographic : {true, false}) {
        camera.shot = {{0, 30, -25}, Euler(50, 0, 0), {.orthographic = isOrthographic, .nearClipPlane = -15}};
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_GT(screen.x, camera.screenSize.x / 2);
        EXPECT_GT(screen.y, camera.screenSize.y / 2);
        EXPECT_GT(screen.z, 0);

        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        // Clip space runs from -1 to 1. Adding 1 and halving makes that 0 to 1, so a point in the
        // middle lands on half the screen size.
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) / 2.f * camera.screenSize, Vec2(screen)), 0.01f);
        EXPECT_LT(std::abs(clip.z / clip.w), 1);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), point), 0.001f);
        const CameraRay ray = camera.ScreenPointToRay(Vec2(screen));
        // The cross product vanishes only when the point lies on the line of the ray.
        EXPECT_LT(Length(Cross(ray.direction, point - ray.origin)), 0.01f);
        EXPECT_TRUE(camera.Sees(point, 0));
        EXPECT_FALSE(camera.Sees({40, 0, 0}, 5));
    }
}

TEST_F(Cameras, TheHighestPriorityIsBlendedToEvenWhileTheGameIsFrozen) {
    Watch(10, 100);
    RunFrames();
    // The first camera is taken up at once, with nothing to blend from.
    EXPECT_NEAR(FocusX(), 10, 0.01);

    Time::SetScale(0);
    VirtualCamera* pan = Watch(30, 150);
    RunSeconds(0.5f);
    // Half of the blend from 10 to 30, though the game's time stands still.
    EXPECT_NEAR(FocusX(), 20, 0.01);

    // The lower priority hands the view back to the first camera in the middle of the blend. It
    // must return from 20 and not jump to 30 or 10.
    pan->priority = 0;
    RunFrames();
    EXPECT_NEAR(FocusX(), 20, 0.1) << "an interrupted blend goes on from where it was";
    RunSeconds(1);
    EXPECT_NEAR(FocusX(), 10, 0.01);

    Watch(-50, 200)->blendSeconds = 0;
    RunFrames();
    EXPECT_NEAR(FocusX(), -50, 0.01);
}

TEST_F(Cameras, FollowingLagsWithoutTurningAndLostTargetsAndCamerasHoldThePose) {
    VirtualCamera* watcher = Watch(0, 100);
    RunFrames();
    const Quat rotation = camera.Rotation();
    watcher->follow->SetPosition({10, 0, 0});
    RunFrames(3);
    // Anywhere from 1 to 9 will do: the view has set out after three frames but has not arrived.
    EXPECT_NEAR(FocusX(), 5, 4);
    EXPECT_LT(Angle(camera.Rotation(), rotation), 0.1f);

    RunSeconds(2);
    watcher->follow->Destroy();
    RunSeconds(1);
    EXPECT_NEAR(FocusX(), 10, 0.01);

    Watch(20, 0);
    // The remaining camera takes over by a blend from the last pose, so two frames later the focus
    // is still near 10.
    watcher->Object()->Destroy();
    RunFrames(2);
    EXPECT_NEAR(FocusX(), 10, 0.1);
    RunSeconds(1);
    EXPECT_NEAR(FocusX(), 20, 0.01);
}

TEST_F(Cameras, ShakesAreBoundedAndDieAway) {
    VirtualCamera* watcher = Watch(0, 100);
    RunFrames();
    const Vec3 rest = camera.Position();
    const auto largestShake = [&] {
        float largest = 0;
        for (int i = 0; i < 30; ++i) {
            RunFrames();
            largest = std::max(largest, Distance(camera.Position(), rest));
        }
        return largest;
    };

    auto* source = SceneObject::Create("Shell")->Add<ImpulseSource>();
    for (int i = 0; i < 100; ++i) source->GenerateImpulseAt(kZero, kOne * 0.1f);
    // A hundred impulses at once must not add up without limit: the largest shake stays between
    // 0.2 and 1. The next half second must be perfectly still.
    EXPECT_NEAR(largestShake(), 0.6, 0.4);
    EXPECT_EQ(largestShake(), 0);

    watcher->hearsImpulses = false;
    source->GenerateImpulseAt(kZero, kOne);
    EXPECT_EQ(largestShake(), 0);
    watcher->noiseAmplitudeGain = 3;
    // Noise is separate from impulses, and shakes even a camera that does not hear them.
    EXPECT_GT(largestShake(), 0.2f);
}

}  // namespace
}  // namespace fb
