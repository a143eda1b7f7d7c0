#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/event.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

using testing::ElementsAre;

/// Writes its hooks into a shared diary, and does what a test tells it in one of them.
class Diarist : public Component {
public:
    static inline std::vector<std::string> diary;
    static inline Event<Diarist*, std::string_view> onHook;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(std::string_view hook) {
        diary.push_back(fmt::format("{} {}", Object()->Name(), hook));
        onHook(this, hook);
    }
};

class Lifecycle : public EngineTest {
protected:
    static constexpr const char* kFamily = R"({"components": {"Diarist": {}}, "children": {
        "Awake": {"components": {"Diarist": {}}},
        "Asleep": {"active": false, "components": {"Diarist": {}}}}})";

    Lifecycle() {
        Register<Diarist>();
        Diary();
    }

    static std::vector<std::string> Diary() { return std::exchange(Diarist::diary, {}); }
};

TEST_F(Lifecycle, HooksRunInOrderAndWaitForTheFirstActivation) {
    const Handle<SceneObject> root = Spawn(kFamily);
    EXPECT_THAT(Diary(), ElementsAre("Test create", "Awake create", "Test enable", "Awake enable"));
    RunFrames();
    EXPECT_THAT(Diary(), ElementsAre("Test start", "Awake start", "Test update", "Awake update"));

    root->SetActive(false);
    root->Find("Asleep")->SetActive(true);
    RunFrames();
    EXPECT_THAT(Diary(), ElementsAre("Test disable", "Awake disable"));
    root->SetActive(true);
    EXPECT_THAT(Diary(), ElementsAre("Asleep create", "Test enable", "Awake enable", "Asleep enable"));
}

TEST_F(Lifecycle, DestroyingWaitsForTheEndOfTheFrameAndMayBeRepeatedOrDelayed) {
    const Handle<SceneObject> root = Spawn(kFamily);
    const Handle<Diarist> child = root->Find("Awake")->Get<Diarist>();
    Diarist::onHook.Add(&owner, [&](Diarist* diarist, std::string_view hook) {
        if (hook == "destroy") {
            EXPECT_TRUE(diarist->Object()->IsSelfOrBelow(root));
        }
    });
    root->Destroy(0.5f);
    root->Destroy(0.5f);
    RunSeconds(0.4f);
    ASSERT_TRUE(root);

    RunSeconds(0.2f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetEnabled(true), std::logic_error);
    const std::vector<std::string> diary = Diary();
    EXPECT_THAT(std::vector(diary.end() - 4, diary.end()),
                ElementsAre("Test disable", "Awake disable", "Test destroy", "Awake destroy"));
}

TEST_F(Lifecycle, AComponentMayDestroyItselfInAnyHook) {
    for (const std::string_view fatalHook : {"create", "enable", "start", "update", "disable", "destroy"}) {
        const Connection doom = Diarist::onHook.Connect(&owner, [&](Diarist* diarist, std::string_view hook) {
            if (hook != fatalHook) return;
            diarist->Destroy();
            diarist->Object()->Destroy();
        });
        const Handle<SceneObject> root = Spawn(R"({"components": {"Diarist": {}}})");
        RunFrames();
        if (root) root->Get<Diarist>()->Destroy();
        RunFrames();
        EXPECT_FALSE(root) << fatalHook;
        EXPECT_EQ(std::ranges::count(Diary(), "Test destroy"), 1) << fatalHook;
    }
}

TEST_F(Lifecycle, AnExceptionInOneHookIsLoggedAndTheFrameGoesOn) {
    Spawn(kFamily);
    Diarist::onHook.Add(&owner, [](Diarist* diarist, std::string_view hook) {
        if (hook == "update" && diarist->Object()->Name() == "Test") throw std::runtime_error("jammed");
    });
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("jammed"));
    EXPECT_EQ(Diary().back(), "Awake update");
}

Routine UnloadOwnScene(Handle<Diarist> host, int* steps) {
    co_await NextFrame{};
    Scenes::Unload("Arena");
    *steps += host ? 0 : 1;
    co_await NextFrame{};
    ++*steps;
}

TEST_F(Lifecycle, ARoutineMayUnloadItsOwnScene) {
    Assets::Provide("Scenes/Arena", kFamily);
    const SceneOperation load = Scenes::LoadAdditiveAsync("Arena");
    EXPECT_FALSE(load.IsDone());
    RunFrames();
    ASSERT_TRUE(load.IsDone());

    const Handle<SceneObject> kept = World::FindObject("Awake")->Instantiate();
    kept->KeepAcrossScenes();
    int steps = 0;
    Diarist* host = World::FindComponent<Diarist>();
    host->StartRoutine(UnloadOwnScene(host, &steps));
    RunFrames(3);
    EXPECT_EQ(steps, 1) << "it runs on to its next wait, with its host already gone, and no further";
    EXPECT_FALSE(Scenes::IsLoaded("Arena"));
    EXPECT_TRUE(kept);
}

TEST_F(Lifecycle, ReparentingKeepsTheAskedPoseAndSurvivesAScaleOfZero) {
    SceneObject* parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject* child = Spawn(R"({"position": [0, 0, 1]})");
    child->SetParent(parent, Keep::WorldPose);
    EXPECT_LT(Distance(child->Position(), {0, 0, 1}), 1e-4f);
    EXPECT_LT(Distance(child->WorldScale(), kOne), 1e-4f);

    child->SetLocalPosition(kForward);
    EXPECT_LT(Distance(child->Position(), {12, 0, 0}), 1e-4f);
    child->SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(child->Position(), kForward);

    parent->SetLocalScale(kZero);
    child->SetParent(parent);
    child->SetRotation(Quat{0, 0, 0, 0});
    EXPECT_EQ(child->Position(), parent->Position());
    EXPECT_TRUE(std::isfinite(Length(child->Forward() + child->LocalScale())));
}

}  // namespace
}  // namespace fb
