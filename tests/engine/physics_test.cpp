/*
 * Builds small scenes, runs them frame by frame and checks where bodies end up, which contacts are
 * reported, what queries find and that a seed fixes the outcome; two last tests drive ProxyGrid on
 * its own. The helpers of the fixture spawn objects from JSON, and Walk and Crush request a move
 * for each frame and then run that frame. Witness writes contacts into a string that Take hands
 * over and empties, so each check covers only what happened since the one before.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/core/random.h"
#include "engine/physics/proxy_grid.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

/// Writes "+Name", "-Name" and "!Name" for each enter, exit and collision.
class Witness : public Component, public ITriggerListener, public ICollisionListener {
public:
    void OnTriggerEnter(Collider* other) override {
        _heard += "+" + other->Object()->Name();
        // Called after the name is written, so a test may destroy `other` in it.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider* other) override { _heard += "-" + other->Object()->Name(); }
    // A collision with the ground comes without a collider.
    void OnCollisionEnter(Collider* other) override { _heard += "!" + (other ? other->Object()->Name() : "Ground"); }
    std::string Take() { return std::exchange(_heard, ""); }

    std::function<void(Collider*)> onEnter;

private:
    std::string _heard;
};

class Physics : public EngineTest {
protected:
    static SceneObject* Make(std::string name, Vec3 at, std::string components, std::string layer = "") {
        // `components` is the inside of a JSON object, without its braces. Name and position are
        // set after the spawn but before any frame runs.
        SceneObject* object = Spawn(R"({"layer": ")" + layer + R"(", "components": {)" + components + "}}");
        object->SetName(std::move(name));
        object->SetPosition(at);
        return object;
    }
    static SceneObject* Soldier(Vec3 at, std::string layer = "Friendly") {
        // The capsule's centre lies 1 above the object, so that the position of a soldier is at
        // its feet.
        return Make("Soldier", at, R"("CapsuleCollider": {"center": [0, 1, 0]}, "RigidBody": {})", layer);
    }
    static SceneObject* Box(std::string name, Vec3 at, Vec3 size) {
        SceneObject* box = Make(std::move(name), at, R"("BoxCollider": {})");
        // The size comes from scaling the collider about its centre, so `at` is the middle of the
        // box: a height of 2 at y = 1 stands on the ground.
        box->SetLocalScale(size);
        return box;
    }
    static SceneObject* Pad(std::string name, Vec3 at) {
        // With a size of 2 the pad reaches 1 from its position in each direction.
        return Make(std::move(name), at, R"("BoxCollider": {"isTrigger": true, "size": 2})");
    }
    static SceneObject* Debris(Vec3 at) {
        return Make("Debris", at, R"("BoxCollider": {"center": [0, 0.5, 0]}, "RigidBody": {"isDynamic": true})");
    }
    /// Walks as a soldier does, always falling a little.
    void Walk(SceneObject* unit, Vec3 velocity, float seconds) {
        // Rounding keeps a product such as 0.3f * 60, which may fall just beside 18, from costing
        // or adding a frame.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            unit->Get<RigidBody>()->Move((velocity - kUp) * Time::kStep);
            RunFrames();
        }
    }
    /// Two blocks of a hundred that all head for the same spot.
    std::vector<SceneObject*> Crush(float seconds) {
        std::vector<SceneObject*> units;
        for (int i = 0; i < 200; ++i) {
            // Even and odd units form two blocks facing each other across z = 0, each 20 wide and
            // 5 deep. For i = 45 the column is 22 % 20 = 2 and the row 1, so x is -9.6 plus the
            // jitter and z is 9.2. The jitter breaks the symmetry and makes the outcome depend on
            // the seed.
            const Vec3 at{i / 2 % 20 * 1.2f - 12 + Random::Value() * 0.1f, 0, (i % 2 ? 1 : -1) * (8 + i / 40 * 1.2f)};
            units.push_back(Soldier(at, i % 2 ? "Enemy" : "Friendly"));
        }
        for (int frame = 0; frame < seconds * 60; ++frame) {
            for (SceneObject* unit : units)
                unit->Get<RigidBody>()->Move((Normalized(-unit->Position()) * 5.f - kUp) * Time::kStep);
            RunFrames();
        }
        return units;
    }
    static std::string Names(const std::vector<Collider*>& colliders) {
        std::string names;
        // The names are joined in the order of the results, so comparing the string checks the
        // order as well.
        for (const Collider* collider : colliders) names += collider->Object()->Name();
        return names;
    }
};

// Takes anything with a Position(), an object or its body, and allows 0.02 of distance in all.
#define EXPECT_AT(object, x, y, z) EXPECT_NEAR(Distance((object)->Position(), Vec3(x, y, z)), 0, 0.02f)

TEST_F(Physics, AMoverSlidesAlongAWallAndCannotLeapThroughIt) {
    Box("Wall", {0, 1, 2}, {100, 2, 0.2f});
    SceneObject* soldier = Soldier(kZero);
    Walk(soldier, {3, 0, 3}, 2);
    // The near face of the wall is at 1.9 and the capsule's radius is 0.5, so z stops at 1.4 while
    // x goes on for 3 * 2 = 6.
    EXPECT_AT(soldier, 6, 0, 1.4f);
    // A single step of 3 is far longer than the wall is thick, so testing the end position alone
    // would let the soldier through.
    soldier->Get<RigidBody>()->Move({0, 0, 3});
    RunFrames();
    EXPECT_AT(soldier, 6, 0, 1.4f);

    SceneObject* crew = Make("Crew", kZero, R"("CharacterController": {"center": [0, 1, 0]})");
    // The controller moves at once, without a frame. It stops at the same wall and ends on the
    // ground in spite of the 9 upward.
    crew->Get<CharacterController>()->Move({6.2f, 9, 5});
    EXPECT_AT(crew, 6.2f, 0, 1.4f);
    RunSeconds(0.5f);
    // The crew arrived 0.2 from the soldier. Two radii of 0.5 keep them 1 apart, and it is the
    // soldier that gives way: 6.2 - 1 = 5.2.
    EXPECT_AT(soldier, 5.2f, 0, 1.4f);
}

TEST_F(Physics, MovesAddUpSurviveATurnAndLoseToATeleport) {
    SceneObject* soldier = Soldier(kZero);
    RigidBody* body = soldier->Get<RigidBody>();
    body->Move({0.1f, 0, 0});
    body->Move({0.1f, 0, 0});
    soldier->SetRotation(Euler(0, 90, 0));
    // The body already counts the moves still waiting, before any frame has run, and the turn has
    // not dropped them.
    EXPECT_AT(body, 0.2f, 0, 0);
    // Two frames, so that a move applied twice would show.
    RunFrames(2);
    EXPECT_AT(soldier, 0.2f, 0, 0);
    body->Move({0.1f, 0, 0});
    // Setting the position discards the waiting move: the result is 9, not 9.1.
    soldier->SetPosition({9, 0, 0});
    RunFrames();
    EXPECT_AT(soldier, 9, 0, 0);
}

TEST_F(Physics, AMoverStaysOnATowerAndLeavesABuildingThatAppearsAroundIt) {
    Box("Tower", {0, 1.5f, 0}, {2, 3, 2});
    SceneObject* guard = Soldier({0, 3, 0});
    SceneObject* idler = Soldier({10.5f, 0, 0});
    Walk(guard, kZero, 1);
    EXPECT_AT(guard, 0, 3, 0);
    Box("Tent", {10, 1, 0}, {4, 2, 4});
    RunFrames(2);
    // The tent covers x from 8 to 12. From 10.5 the nearest side is at 12, and the radius of 0.5
    // is added to that.
    EXPECT_AT(idler, 12.5f, 0, 0);
}

TEST_F(Physics, AMoverPushedOutOfACrateThatComesDownOnItStopsAtTheWallsInItsWay) {
    // A row of barriers whose gaps are narrower than the mech, which walks into one and stays wedged in front of it.
    for (const float x : {-6.75f, -2.25f, 2.25f, 6.75f}) Box("Barrier", {x, 0.6f, 10}, {3, 1.2f, 1});
    SceneObject* mech =
        Make("Mech", kZero, R"("CapsuleCollider": {"radius": 1.1, "height": 4, "center": [0, 2, 0]}, "RigidBody": {})");
    Walk(mech, {0, 0, 5}, 3);
    // The gap is 1.5 wide, so the capsule rests on two corners 0.75 to either side at z = 9.5.
    // With a radius of 1.1 that leaves it sqrt(1.21 - 0.5625) = 0.80 short of them, at about 8.69.
    EXPECT_NEAR(mech->Position().z, 8.69f, 0.02f);

    // The crate would push it out ahead, through the gap, rather than back or sideways.
    SceneObject* crate = Make("Crate", {0, 5, 8.4f}, R"("BoxCollider": {"size": [2, 1.6, 2], "center": [0, 0.8, 0]},
        "RigidBody": {"isDynamic": true, "isKinematic": true})");
    crate->SetRotation(Euler(10, 0, 0));
    for (int frame = 0; frame < 60; ++frame) {
        crate->SetPosition(crate->Position() - Vec3(0, 0.1f, 0));
        RunFrames();
        // Checked in every frame, so that even a brief slip into the gap fails, and at the frame
        // where it happens.
        ASSERT_LT(mech->Position().z, 8.71f) << "at frame " << frame;
    }
}

TEST_F(Physics, CrowdsPushedTogetherNeitherOverlapMuchNorExplodeNorLeaveTheGround) {
    const std::vector<SceneObject*> units = Crush(8);
    // Two soldiers that just touch are 1 apart, so only an overlap lowers this value; up to 0.2 of
    // it is accepted below.
    float closest = 1;
    for (const SceneObject* unit : units) {
        EXPECT_EQ(unit->Position().y, 0);
        // 200 units packed 1 apart fill a circle of radius 7.4 or so. 9.5 leaves some slack but
        // catches a crowd that bursts.
        EXPECT_LT(Length(unit->Position()), 9.5f);
        for (const SceneObject* other : units)
            if (other != unit) closest = std::min(closest, Distance(unit->Position(), other->Position()));
    }
    EXPECT_GT(closest, 0.8f);

    RunSeconds(5);
    // The version must stay the same for a whole second once no unit is told to move, which a
    // lasting tremble would prevent.
    const uint32_t version = units[0]->PoseVersion();
    RunSeconds(1);
    EXPECT_EQ(units[0]->PoseVersion(), version) << "the crowd does not come to rest";
}

TEST_F(Physics, AHeapPartsGentlyWhenItsLayerStartsToCollide) {
    // While the layer does not meet itself, twelve soldiers can stand on one spot without pushing
    // each other.
    Layers::SetMeeting("Friendly", "Friendly", false);
    std::vector<SceneObject*> heap;
    for (int i = 0; i < 12; ++i) heap.push_back(Soldier(kZero));
    RunFrames(5);
    EXPECT_AT(heap[0], 0, 0, 0);
    Layers::SetMeeting("Friendly", "Friendly", true);
    RunFrames();
    // The overlap must be undone over several frames: one frame may move a unit by less than 0.25.
    for (const SceneObject* unit : heap) EXPECT_LT(Length(unit->Position()), 0.25f);
    RunSeconds(2);
    for (const SceneObject* unit : heap) {
        EXPECT_LT(Length(unit->Position()), 4);
        // A sphere of 0.48 at the middle of a unit finds that unit itself. A second result would
        // mean a neighbour closer than 0.48 + 0.5, so an overlap left over.
        EXPECT_EQ(physics::OverlapSphere(unit->Position() + kUp, 0.48f, LayerMask::All()).size(), 1u);
    }
}

TEST_F(Physics, AJeepRamsOnceIsNotPushedByItsRiderAndShovesTheLighter) {
    SceneObject* jeep =
        Make("Jeep", kZero, R"("BoxCollider": {"center": [0, 1, 0], "size": [2, 2, 4]}, "RigidBody": {"mass": 100})");
    Witness* witness = jeep->Add<Witness>();
    // The rider stands inside the jeep and shares the name Soldier, so a contact with it would add
    // a second "!Soldier" to the log.
    Soldier(kZero, "Player")->Get<RigidBody>()->SetKinematic(true);
    SceneObject* enemy = Soldier({0, 0, 5}, "Enemy");
    Walk(jeep, {0, 0, 10}, 1);
    RunSeconds(1);
    // The jeep pushes the enemy over many frames, but the collision is reported only when it
    // begins.
    EXPECT_EQ(witness->Take(), "!Soldier");
    EXPECT_NEAR(jeep->Position().z, 10, 0.1f);
    // The front of the jeep is 2 ahead of its position, and the enemy's radius adds 0.5: 10 + 2 +
    // 0.5.
    EXPECT_NEAR(enemy->Position().z, 12.5f, 0.1f);
}

TEST_F(Physics, TriggersFollowAWalkerAStanderATeleportAndASwitch) {
    SceneObject* near = Pad("A", {3, 0, 0});
    Pad("B", {20, 0, 0});
    // The rock reaches into pad A but not into the walker's way. The pad's own log below names
    // only the soldier, so an overlap with the rock is not reported.
    Box("Rock", {3, 0, 1}, {1, 1, 0.5f});
    SceneObject* player = Soldier(kZero, "Player");
    Witness* witness = player->Add<Witness>();
    Witness* pad = near->Add<Witness>();
    const auto heard = [&] {
        RunFrames(2);
        return witness->Take();
    };

    Walk(player, {6, 0, 0}, 1);
    EXPECT_EQ(heard(), "+A-A");
    EXPECT_EQ(pad->Take(), "+Soldier-Soldier");
    // The pad now reaches 5 from x = 3, which takes in the player standing at 6 without any move
    // of its own.
    near->Get<BoxCollider>()->SetSize(Vec3(10));
    EXPECT_EQ(heard(), "+A") << "grown over one who stands";
    near->SetActive(false);
    EXPECT_EQ(heard(), "") << "no exit on deactivation";
    near->SetActive(true);
    EXPECT_EQ(heard(), "+A");
    player->Get<Collider>()->SetEnabled(false);
    player->Get<Collider>()->SetEnabled(true);
    // There is no "-A": switching the collider off forgets the contact, and switching it on again
    // reports a new one.
    EXPECT_EQ(heard(), "+A") << "off and on within one frame";
    player->SetPosition({20, 0, 0});
    EXPECT_EQ(heard(), "-A+B");

    // Unlike a teleport, this reports no exit. The contact with B is remembered until detection is
    // on again, and only then is it compared with the new place, which gives "-B+A" below.
    player->Get<RigidBody>()->SetDetectCollisions(false);
    EXPECT_EQ(heard(), "");
    EXPECT_FALSE(physics::CheckSphere({20, 1, 0}, 1, LayerMask::Of({"Player"})));
    player->SetPosition({6, 0, 0});
    EXPECT_EQ(heard(), "");
    player->Get<RigidBody>()->SetKinematic(true);
    player->Get<RigidBody>()->SetDetectCollisions(true);
    EXPECT_EQ(heard(), "-B+A") << "exits come first";
    // Layers that stop meeting end a contact with an exit, though nothing has moved.
    Layers::SetMeeting("Player", "Default", false);
    EXPECT_EQ(heard(), "-A");
}

TEST_F(Physics, ARiderCarriedThroughATriggerEntersAndLeavesIt) {
    Pad("A", {5, 0, 0});
    SceneObject* mount = Make("Mount", kZero, "");
    SceneObject* rider = Soldier(kZero, "Player");
    rider->SetParent(mount);
    Witness* witness = rider->Add<Witness>();
    std::string heard;
    for (int frame = 0; frame < 100; ++frame) {
        // Only the parent is moved and the rider gets no Move, so its triggers must follow from
        // the world position. At frame 50 it is at x = 5, in the middle of the pad.
        mount->SetPosition({frame * 0.1f, 0, 0});
        RunFrames();
        heard += witness->Take();
        if (frame == 50) {
            EXPECT_EQ(heard, "+A");
        }
    }
    EXPECT_EQ(heard, "+A-A");
    EXPECT_AT(rider, 9.9f, 0, 0);
}

TEST_F(Physics, AListenerMaySwitchOffWhatIsStillToBeReported) {
    Pad("A", kZero);
    SceneObject* second = Pad("B", kZero);
    Pad("C", kZero);
    Witness* witness = Soldier(kZero)->Add<Witness>();
    witness->onEnter = [&](Collider* other) {
        // The first enter destroys A and switches off B, which was waiting to be reported. B must
        // then stay silent, while C is still reported, and the destroyed pads give no exit.
        other->Object()->Destroy();
        second->SetActive(false);
    };
    RunFrames(3);
    EXPECT_EQ(witness->Take(), "+A+C");
}

TEST_F(Physics, QueriesSeeThePresentPoseAndAnswerNearestFirst) {
    const LayerMask enemies = LayerMask::Of({"Enemy"});
    // Spawned out of order on purpose, so that an answer in order of creation would differ from
    // one by distance. No frame runs in this test, so the queries have to see poses that were only
    // just set.
    for (const auto& [name, z] : {std::pair("C", 9.f), {"A", 3.f}, {"B", 6.f}, {"Far", 3.f + 192}})
        Soldier({0.8f, 0, z}, "Enemy")->SetName(name);
    Box("Wall", {0, 1, 20}, {2, 2, 2})->SetRotation(Euler(0, 45, 0));

    EXPECT_EQ(Names(physics::OverlapSphere(kUp, 7, enemies)), "AB");
    // The turn lays the long side along z, from 2.2 to 10.2. From the centre at 6.2, B is 0.2
    // away, C 2.8 and A 3.2.
    EXPECT_EQ(Names(physics::OverlapBox({0, 1, 6.2f}, {4, 1, 0.4f}, Euler(0, 90, 0), enemies)), "BCA");
    EXPECT_EQ(Names(physics::OverlapBox({0, 1, 6}, {4, 1, 0.1f}, Euler(20, 45, 10), enemies)), "B");
    // The wall is turned by 45 degrees, so its corners point along x and z. The box lies inside
    // the wall's upright bounds but misses the wall: its nearest edge is at 0.9 from the centre on
    // both axes, and 1.8 is more than sqrt(2). One step closer, 0.6 + 0.6 = 1.2 is a hit.
    EXPECT_EQ(Names(physics::OverlapBox({1.3f, 1, 18.7f}, Vec3(0.4f), kNoRotation, LayerMask::All())), "");
    EXPECT_EQ(Names(physics::OverlapBox({1, 1, 19}, Vec3(0.4f), kNoRotation, LayerMask::All())), "Wall");

    // Three enemies lie within the reach of the cast but the buffer holds two, so the nearest two
    // must be the ones kept.
    std::array<RayHit, 2> buffer;
    const auto hits = physics::SphereCast(kUp, 0.5f, kForward, 30, enemies, buffer);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(Names({hits[0].collider, hits[1].collider}), "AB");
    // The radii add up to 1 and A stands 0.8 to the side, so contact comes sqrt(1 - 0.64) = 0.6
    // before z = 3.
    EXPECT_NEAR(hits[0].distance, 2.4f, 0.01f);
    // With a length of 0 the cast reports what the sphere touches at its start, again the nearest
    // two.
    ASSERT_EQ(physics::SphereCast({0, 1, 8}, 5, kForward, 0, enemies, buffer).size(), 2u);
    EXPECT_EQ(Names({buffer[0].collider, buffer[1].collider}), "CB");

    // The ray meets the wall's corner at 20 - sqrt(2), about 18.59, so a length of 18 falls short
    // and 19 reaches it.
    EXPECT_FALSE(physics::Raycast(kUp, kForward, 18, LayerMask::All()));
    EXPECT_NEAR(physics::Raycast(kUp, kForward, 19, LayerMask::All()).value().point.z, 20 - std::sqrt(2.f), 0.01f);
}

TEST_F(Physics, DebrisFliesLandsOnWhatIsThereAndSurvivesShrinkingToNothing) {
    SceneObject* table = Box("Table", {0, 1, 0}, {2, 2, 2});
    SceneObject* piece = Debris({0, 3, 0});
    RigidBody* body = piece->Get<RigidBody>();
    Witness* witness = piece->Add<Witness>();
    RunSeconds(4);
    EXPECT_AT(piece, 0, 2, 0);
    // The piece is at rest by now and must start to fall again once its support is gone.
    table->SetActive(false);
    RunSeconds(4);
    EXPECT_NEAR(piece->Position().y, 0, 0.03f);
    EXPECT_EQ(witness->Take(), "!Table!Ground");

    piece->SetPose(kZero, kNoRotation);
    body->AddExplosionImpulse(15, {-2, 1, 0}, 10, 5);
    // The piece spans x from -0.5 to 0.5, so its near face is 1.5 from the blast at x = -2. Of a
    // radius of 10 that leaves 1 - 0.15 = 0.85 of the strength.
    EXPECT_NEAR(Length(body->Velocity()), 15 * 0.85f, 0.01f);
    EXPECT_NEAR(Length(body->AngularVelocity()), 7, 0.01f);
    RunSeconds(1);
    EXPECT_GT(piece->Position().y, 4);
    EXPECT_GT(piece->Position().x, 3);

    // A scale of zero leaves the collider without any extent, and the piece must still come down
    // near the ground in place of falling through or flying off.
    piece->SetLocalScale(kZero);
    RunSeconds(3);
    EXPECT_NEAR(piece->Position().y, 0, 0.2f);
    body->SetKinematic(true);
    piece->SetPosition({0, 5, 0});
    RunSeconds(1);
    EXPECT_AT(piece, 0, 5, 0);
}

TEST_F(Physics, ASpinningBodyWithinABodyLandsAndComesToRest) {
    // The root has a body but no collider, and the crate under it has both, so the two are
    // simulated while one is the parent of the other.
    SceneObject* root = Make("Root", {0, 15, 0}, R"("RigidBody": {"isDynamic": true, "drag": 1})");
    SceneObject* crate = Debris({0, 15, 0});
    crate->SetParent(root);
    for (SceneObject* object : {root, crate}) object->Get<RigidBody>()->SetAngularVelocity({0, 0, 30});
    RunSeconds(10);
    for (SceneObject* object : {root, crate}) {
        EXPECT_LT(Length(object->Position()), 6) << object->Name();
        EXPECT_GT(object->Position().y, -0.05f) << object->Name();
        EXPECT_LT(Length(object->Get<RigidBody>()->Velocity()), 0.01f) << object->Name();
    }
}

TEST_F(Physics, TheSameSeedGivesTheSameState) {
    const auto play = [&](uint64_t seed) {
        Restart(seed);
        std::vector<SceneObject*> objects;
        // The division is one of integers: three pieces share each height, from 2 up to 11, and
        // collide as they fall.
        for (int i = 0; i < 30; ++i) objects.push_back(Debris(Random::InsideUnitSphere() + Vec3(0, 2 + i / 3, 0)));
        for (SceneObject* unit : Crush(3)) objects.push_back(unit);
        std::vector<Mat4> poses;
        // Poses are copied out as values, since the next Restart replaces the scene.
        for (const SceneObject* object : objects) poses.push_back(object->WorldMatrix());
        return poses;
    };
    const std::vector<Mat4> first = play(7);
    EXPECT_TRUE(first != play(8));
    // The comparison is exact, without tolerance. The run with seed 8 lies in between, so anything
    // left over from an earlier run would show here.
    EXPECT_TRUE(first == play(7));
}

// The grid passes by a cell that holds none of the layers sought, so what it knows of a cell's layers must follow every
// filing, move and removal.
TEST(ProxyGridTest, FindsByLayerAfterProxiesShareACellMoveAndLeave) {
    std::array<Proxy, 3> proxies;
    for (int i = 0; i < 3; ++i) {
        proxies[i].id = i + 1;
        proxies[i].role = Role::Mover;
        // The first two share layer 1 and the third is alone on layer 2, all at the same place.
        proxies[i].layer = i == 2 ? 2 : 1;
        proxies[i].bounds = Bounds::Around(Vec3(0.5f, 1, 0.5f), Vec3(0.4f));
    }
    ProxyGrid grid;
    for (Proxy& proxy : proxies) grid.Place(proxy);
    const Bounds here = Bounds::Around(Vec3(0.5f, 1, 0.5f), Vec3(1));
    const Bounds there = Bounds::Around(Vec3(20.5f, 1, 0.5f), Vec3(1));
    std::vector<Proxy*> found;
    const auto find = [&](const Bounds& bounds, int layer) {
        // Find replaces the contents of `found`, so one vector serves all the searches.
        grid.Find(bounds, Proxy::kBodySolid, {1u << layer}, found);
        return found;
    };
    EXPECT_EQ(find(here, 1), (std::vector<Proxy*>{&proxies[0], &proxies[1]}));

    // Layer 1 must stay known for the cell, because the second proxy is still there.
    grid.Remove(proxies[0]);
    EXPECT_EQ(find(here, 1), std::vector<Proxy*>{&proxies[1]});
    proxies[2].bounds = Bounds::Around(Vec3(20.5f, 1, 0.5f), Vec3(0.4f));
    // Placing a proxy that is already filed moves it: the old place must forget layer 2 and the
    // new one learn it.
    grid.Place(proxies[2]);
    EXPECT_TRUE(find(here, 2).empty());
    EXPECT_EQ(find(there, 2), std::vector<Proxy*>{&proxies[2]});

    proxies[1].layer = 2;
    // Here the bounds stay as they are and only the layer changes, which the grid learns from the
    // new call to Place.
    grid.Place(proxies[1]);
    EXPECT_TRUE(find(here, 1).empty());
    EXPECT_EQ(find(here, 2), std::vector<Proxy*>{&proxies[1]});
    grid.Place(proxies[0]);
    EXPECT_EQ(find(here, 1), std::vector<Proxy*>{&proxies[0]});
}

// The grid answers from its own copy of the bounds, so that copy must follow every move, also one within a cell, and
// the answer must be what a look at every proxy gives.
TEST(ProxyGridTest, FindsWhatALookAtEveryProxyFindsWhileTheyMoveGrowAndLeave) {
    // The fixed seed makes a failing round come back on each run.
    RandomStream random(3);
    std::array<Proxy, 60> proxies;
    const auto scatter = [&](Proxy& proxy) {
        // One in ten is very large against the field of 60 by 60, so it can lie in many cells at
        // once and must still be found once.
        const float size = random.Value() < 0.1f ? random.Range(10.f, 80.f) : random.Range(0.1f, 2.f);
        proxy.bounds = Bounds::Around(Vec3(random.Range(-30.f, 30.f), 1, random.Range(-30.f, 30.f)), Vec3(size));
    };
    ProxyGrid grid;
    for (int i = 0; i < std::ssize(proxies); ++i) {
        proxies[i].id = i + 1;
        proxies[i].role = i % 3 ? Role::Mover : Role::Fixture;
        proxies[i].layer = i % 4;
        scatter(proxies[i]);
        grid.Place(proxies[i]);
    }
    std::vector<Proxy*> found;
    for (int round = 0; round < 40; ++round) {
        for (Proxy& proxy : proxies) {
            // A `filedKind` of 0 marks a proxy that is not in the grid. About half of these are
            // filed again each round, so removal and return mix with moves.
            if (proxy.filedKind == 0) {
                if (random.Value() < 0.5f) grid.Place(proxy);
                continue;
            }
            const float roll = random.Value();
            if (roll < 0.1f) {
                grid.Remove(proxy);
                continue;
            }
            // The ranges overlap: a roll of 0.15 changes the layer and also scatters, 0.25 only
            // scatters, and from 0.3 up the proxy is merely nudged.
            if (roll < 0.2f) proxy.layer = random.Range(0, 4);
            if (roll < 0.3f) {
                scatter(proxy);
            } else {
                const Vec3 nudge{random.Range(-0.3f, 0.3f), 0, random.Range(-0.3f, 0.3f)};
                // Both corners get the same shift, so the size is kept.
                proxy.bounds.min += nudge;
                proxy.bounds.max += nudge;
            }
            grid.Place(proxy);
        }
        const Bounds query = Bounds::Around(Vec3(random.Range(-30.f, 30.f), 1, random.Range(-30.f, 30.f)),
                                            Vec3(random.Range(0.5f, 20.f)));
        const LayerMask layers{1u << random.Range(0, 4) | 1u << random.Range(0, 4)};
        // Odd rounds leave the fixed kind out, so that the filter by kind is tested as well as
        // those by layer and place.
        const unsigned kinds = round % 2 ? Proxy::kBodySolid : Proxy::kBodySolid | Proxy::kFixedSolid;
        std::vector<Proxy*> expected;
        // The plain search goes through the array in order of id, and the comparison below
        // includes the order. Find must therefore answer in that order too, without duplicates.
        for (Proxy& proxy : proxies)
            if (proxy.filedKind != 0 && (proxy.GetKind() & kinds) && layers.Contains(proxy.layer) &&
                proxy.bounds.Overlaps(query))
                expected.push_back(&proxy);
        grid.Find(query, kinds, layers, found);
        EXPECT_EQ(found, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace fb
