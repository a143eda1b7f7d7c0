/*
 * Spawns single props from short scene descriptions, lets time run and checks how far their
 * animations have got. The fixture registers the building types first, since Spawn has to find the
 * components by name. Animated values are held by reference, so each check sees the current one.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/entities/animation/parachute.h"
#include "game/entities/buildings/building_types.h"
#include "game/entities/buildings/nuke_bomb.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

class PropAnimations : public EngineTest {
protected:
    PropAnimations() { AddBuildingTypes(World::Get().Types()); }
};

TEST_F(PropAnimations, TheNukeShakesLessAndLessAndStopsWhenItIsDisabled) {
    SceneObject* blast = Spawn(R"({"components": {
        "NukeBombExplosion": {"particleRoot": ".", "nukeCamera": "."}, "ParticleSystem": {}, "VirtualCamera": {}}})");
    const float& gain = blast->Require<VirtualCamera>()->noiseAmplitudeGain;
    // The second pass starts with the gain still near 0.75, so it shows that a new blast goes back
    // to the full 3.
    for (int i = 0; i < 2; ++i) {
        blast->Require<NukeBombExplosion>()->NukeGoBrrr();
        EXPECT_EQ(gain, 3);
        RunSeconds(3);
        EXPECT_NEAR(gain, 0.75f, 0.02f);
    }
    blast->SetActive(false);
    EXPECT_EQ(gain, 0);
}

TEST_F(PropAnimations, AParachuteClosesFromWhereItsOpeningGot) {
    SceneObject* chute =
        Spawn(R"({"components": {"Parachute": {"skinnedMeshRenderer": "."}, "MeshRenderer": {"blendWeight": 0}}})");
    const float& weight = chute->Require<MeshRenderer>()->blendWeight;
    chute->Require<Parachute>()->Open(2);
    RunSeconds(1);
    EXPECT_NEAR(weight, 75, 1);
    chute->Require<Parachute>()->Close(0.5f);
    RunSeconds(1);
    EXPECT_EQ(weight, 0);
}

TEST_F(PropAnimations, AnObjectTurnsToLookBackAlongItsWayAtALimitedSpeed) {
    SceneObject* trail = Spawn(R"({"components": {"LookAtPositionDifference": {}}})");
    for (int frame = 0; frame < 30; ++frame) {
        // It moves towards -x, so looking back means a turn of 90 degrees to +x; the limited speed
        // lets it get only half way.
        trail->SetPosition(trail->Position() - kRight);
        RunFrames();
    }
    RunSeconds(1);
    EXPECT_NEAR(SignedAngle(kForward, trail->Forward(), kUp), 45, 0.5f);
}

}  // namespace
}  // namespace fb
