/*
 * Checks how templates are built from JSON text and turned into objects, how bad data is reported,
 * and how asynchronous loads finish. Each test provides its text under an asset name and loads it
 * by that name, and a test component with several kinds of field shows what arrived. The last two
 * tests need no engine and check the rotation order and the limits of the maths functions.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/scene/templates.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

// Covers a number, a list, references to an object, to a component and to another template, so
// that one component exercises each kind of value.
class Gun : public Component {
public:
    void ListFields(Fields& fields) override {
        fields("range", range)("rounds", rounds)("muzzle", muzzle)("twin", twin)("shell", shell);
    }

    float range = 1;
    std::vector<int> rounds;
    Handle<SceneObject> muzzle;
    Handle<Gun> twin;
    TemplateRef shell;
};

class TemplateData : public EngineTest {
protected:
    TemplateData() {
        // The type has to be known before the first load, since an unknown component name is an
        // error in the data.
        Register<Gun>();
        Assets::Provide("Turret", R"({
            // Comments are allowed.
            "components": {"Gun": {"range": 5, "rounds": [1, 2], "muzzle": "Muzzle", "twin": "Barrel"}},
            "children": {"Barrel": {"components": {"Gun": {}}, "children": {"Muzzle": {}}}, "Flag": {}}})");
    }
};

TEST_F(TemplateData, AChildStatesOnlyWhatDiffersAndEachCopyHasItsOwnReferences) {
    Assets::Provide("LongTurret", R"({"extends": "Turret", "components": {"Gun": {"range": 9}},
        "children": {"Flag": null, "Barrel/Muzzle": {"position": [0, 0, 3]}}})");
    // Two copies, because references that pointed into the template or into the other copy would
    // fail the comparison with this turret's own children.
    for (int i = 0; i < 2; ++i) {
        SceneObject* turret = Templates::Load("LongTurret")->Instantiate();
        const Gun& gun = *turret->Get<Gun>();
        EXPECT_EQ(gun.range, 9);
        EXPECT_THAT(gun.rounds, testing::ElementsAre(1, 2));
        EXPECT_EQ(gun.muzzle, turret->Find("Barrel/Muzzle"));
        EXPECT_EQ(gun.muzzle->Position(), Vec3(0, 0, 3));
        EXPECT_EQ(gun.twin, turret->Find("Barrel")->Get<Gun>());
        // A null takes an inherited child away, while a path such as "Barrel/Muzzle" reaches one
        // further down and changes only what is stated.
        EXPECT_FALSE(turret->Find("Flag"));
    }
    // The child's range of 9 must not leak back into the template it extends.
    EXPECT_EQ(Templates::Load("Turret")->Get<Gun>()->range, 5);
}

TEST_F(TemplateData, BadDataGivesOneLineThatNamesTheFileAndTheField) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"extends": "Nothing"})", "extends: there is no asset \"Nothing\""},
        {R"({"extends": "Bad"})", "extends itself"},
        {R"({"components": {"Cannon": {}}})", "Bad.Cannon: unknown component"},
        {R"({"postion": [0, 0, 0]})", "Bad.postion: unknown field"},
        {R"({"extends": "Turret", "components": {"Gun": {"reach": 1}}})", "Bad.Gun.reach: unknown field"},
        {R"({"components": {"Gun": {"rounds": [1, "two"]}}})", "Bad.Gun.rounds[1]: expected a number, found a text"},
        {R"({"components": {"Gun": {"rounds": [1e99]}}})", "rounds[0]: the number is out of range"},
        {R"({"components": {"Gun": {"muzzle": "Nose"}}})", "Bad.Gun.muzzle: there is no SceneObject at \"Nose\""},
        {R"({"components": {"Gun": {"twin": "A"}}, "children": {"A": {}}})", "twin: there is no Gun at \"A\""},
        {R"({"components": {"Gun": {"shell": "Nothing"}}})", "shell: there is no template \"Nothing\""},
        {R"({"children": {"A": 3}})", "Bad/A: expected a map, found a number"},
        {R"({"children": {"A": {}, "A": {}}})", "\"A\" is given twice"},
        {R"({"children": )", "parse error at line 1"},
    };
    for (const auto& [json, problem] : kCases) {
        // A new engine for each case, so that "Bad" can be given again with other text. The type
        // and the "Turret" it may extend have to be supplied anew as well.
        Restart();
        Register<Gun>();
        Assets::Provide("Turret", R"({"components": {"Gun": {}}})");
        Assets::Provide("Bad", json);
        // The message must start with the file, hold the expected part and fit on one line.
        EXPECT_THAT([] { Templates::Load("Bad"); },
                    testing::ThrowsMessage<DataError>(AllOf(
                        testing::StartsWith("Bad.json: "), testing::HasSubstr(problem), Not(testing::HasSubstr("\n")))))
            << json;
    }
}

// The frame number is written through a pointer, so the caller's variable has to live until the
// load is done.
Routine AwaitLoad(TemplateLoad load, int64_t* doneInFrame) {
    co_await load;
    *doneInFrame = Time::Frame();
}

TEST_F(TemplateData, AnAsynchronousLoadFinishesOnALaterFrameAlsoWhenTheTemplateIsBuilt) {
    // Already built here, yet the load asked for next must still wait for a frame, so callers meet
    // one behaviour in both cases.
    const SceneObject* turret = Templates::Load("Turret");
    const TemplateLoad load = Templates::LoadAsync("Turret");
    const TemplateLoad missing = Templates::LoadAsync("Nothing");
    int64_t doneInFrame = -1;
    SceneObject::Create("Host")->Add<Component>()->StartRoutine(AwaitLoad(load, &doneInFrame));
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(doneInFrame, -1);
    RunFrames();
    ASSERT_TRUE(load.IsDone());
    // The waiting routine goes on in the very frame in which the load finishes.
    EXPECT_EQ(doneInFrame, Time::Frame());
    EXPECT_EQ(load.Result(), turret);
    ASSERT_TRUE(missing.IsDone());
    // A missing template ends the load with null, unlike a missing reference inside a template,
    // which throws.
    EXPECT_EQ(missing.Result(), nullptr);
}

TEST(Rotations, EulerAnglesApplyZThenXThenYInALeftHandedSpace) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    // Turning by z takes right to up, x then takes up to forward, and y takes forward to right
    // again. Another order would end elsewhere.
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
    // Angles must survive the way to a quaternion and back, also beyond 180 degrees and at an x of
    // 90, where y and z turn about the same axis.
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 0, 181}, Vec3{90, 45, 0}})
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f);
    for (const Vec3 direction : {kUp, -kForward, Normalized(Vec3{1, 2, 3})})
        EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5f);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
}

TEST(Maths, ZeroAndOutOfRangeInputsGiveFiniteClampedAnswers) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
    EXPECT_EQ(Normalized(Quat{0, 0, 0, 0}), kNoRotation);
    // The share is held to the range 0 to 1: an unclamped 1.5 would give 5. Below, -1 counts as 0,
    // and 2 stops at the full 90 degrees.
    EXPECT_EQ(Lerp(2.f, 4.f, 1.5f), 4);
    EXPECT_EQ(Lerp(kZero, kOne, -1), kZero);
    EXPECT_LT(Distance(Slerp(kNoRotation, Euler(0, 90, 0), 2) * kForward, kRight), 1e-5f);
    // Halfway from a zero quaternion to a real one, where normalising must not divide by zero.
    const Quat fromNothing = Lerp(Quat{0, 0, 0, 0}, kNoRotation, 0.5f);
    EXPECT_TRUE(std::isfinite(fromNothing.w) && std::isfinite(fromNothing.x));
    EXPECT_TRUE(std::isfinite(Length(Vec3(Compose(kZero, Quat{0, 0, 0, 0}, kZero)[0]))));
}

}  // namespace
}  // namespace fb
