/*
 * Checks when component hooks, routines, scene changes and pose notices happen, and in which
 * order. Small components append a line to static lists from inside their hooks, and the tests run
 * frames and compare the lists with the expected sequence. Those lists outlive an engine and are
 * shared by all instances, so they are emptied whenever they are read or before a new stretch
 * begins. A listener on the diary's event lets a test act or throw in the middle of a hook.
 * Handles are used wherever an object may die, since they can be asked afterwards whether it still
 * exists.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/assets.h"
#include "engine/core/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

using testing::ElementsAre;

/// Writes its hooks into a shared diary, and does what a test tells it in one of them.
class Diarist : public Component {
public:
    static inline std::vector<std::string> diary;
    // Raised from within the hook itself, so what a handler does, destroying or throwing included,
    // happens while the engine is still running that hook.
    static inline Event<Diarist*, std::string_view> onHook;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    // Reads the parent's name as well, which would fail to give the expected line if the hierarchy
    // were already being taken apart.
    void OnApplicationQuit() override {
        Note(fmt::format("quit under {}", Object()->Parent() ? Object()->Parent()->Name() : "nothing"));
    }

private:
    void Note(std::string_view hook) {
        // Written before the listeners are told, so the entry is there even if one of them throws
        // or destroys the object.
        diary.push_back(fmt::format("{} {}", Object()->Name(), hook));
        onHook(this, hook);
    }
};

/// Notes each of its hooks in a frame with the delta time that it sees there.
class Ticker : public Component {
public:
    static inline std::vector<std::string> ticks;
    // Static, so a routine can note into the same list as the hooks. Three decimals turn a step of
    // 1/60 into 0.017.
    static void Note(std::string_view hook) { ticks.push_back(fmt::format("{} {:.3f}", hook, Time::Delta())); }

    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};

/// Something worn, found through its interface.
class IWorn {
public:
    // A virtual member is also what lets dynamic_cast go from this interface across to Badge.
    virtual ~IWorn() = default;
};

class Badge : public Component, public IWorn {
public:
    void ListFields(Fields& fields) override { fields("number", number); }

    int number = 0;
};

/// Watches its object's pose from the moment it is enabled, and notes each change that it hears of.
class PoseWatcher : public Component {
public:
    // Holds the names in the order in which the watchers were told.
    static inline std::vector<std::string> heard;

    void ListFields(Fields& fields) override { fields("name", name); }
    void OnEnable() override { WatchPose(true); }
    void OnDisable() override { WatchPose(false); }
    void OnPoseChanged() override { heard.push_back(name); }

    std::string name;
};

class Lifecycle : public EngineTest {
protected:
    // One parent with an active and an inactive child. The root bears no name here and appears in
    // the diary as "Test".
    static constexpr const char* kFamily = R"({"components": {"Diarist": {}}, "children": {
        "Awake": {"components": {"Diarist": {}}},
        "Asleep": {"active": false, "components": {"Diarist": {}}}}})";

    Lifecycle() {
        Register<Diarist, Badge, Ticker, PoseWatcher>();
        // Throws away what an earlier test left in the static diary.
        Diary();
    }

    // Takes the entries and leaves an empty list, so each call tells only what happened since the
    // last one.
    static std::vector<std::string> Diary() { return std::exchange(Diarist::diary, {}); }
};

TEST_F(Lifecycle, HooksRunInOrderAndWaitForTheFirstActivation) {
    const Handle<SceneObject> root = Spawn(kFamily);
    // All creates come before the first enable, and the inactive child gets neither. Start waits
    // for the first frame.
    EXPECT_THAT(Diary(), ElementsAre("Test create", "Awake create", "Test enable", "Awake enable"));
    RunFrames();
    EXPECT_THAT(Diary(), ElementsAre("Test start", "Awake start", "Test update", "Awake update"));

    root->SetActive(false);
    // Switching on a child below an inactive parent runs nothing yet. Its create comes when the
    // parent is switched on, ahead of all the enables.
    root->Find("Asleep")->SetActive(true);
    RunFrames();
    EXPECT_THAT(Diary(), ElementsAre("Test disable", "Awake disable"));
    root->SetActive(true);
    EXPECT_THAT(Diary(), ElementsAre("Asleep create", "Test enable", "Awake enable", "Asleep enable"));
}

TEST_F(Lifecycle, OffThenOnRunsBothHooksAtOnceAndOwnActivityOutlivesTheParents) {
    SceneObject* root = Spawn(kFamily);
    SceneObject* asleep = root->Find("Asleep");
    Diary();
    root->SetActive(false);
    root->SetActive(true);
    // Both changes fall between two frames, yet neither cancels the other: the hooks have run by
    // the time SetActive returns.
    EXPECT_THAT(Diary(), ElementsAre("Test disable", "Awake disable", "Test enable", "Awake enable"));

    root->SetActive(false);
    // IsActive gives the object's own switch, which the parent doesn't touch. IsActiveInHierarchy
    // also needs every parent to be on.
    EXPECT_TRUE(root->Find("Awake")->IsActive());
    EXPECT_FALSE(root->Find("Awake")->IsActiveInHierarchy());
    asleep->SetActive(true);
    EXPECT_TRUE(asleep->IsActive());
    EXPECT_FALSE(asleep->IsActiveInHierarchy());
    EXPECT_THAT(Diary(), ElementsAre("Test disable", "Awake disable")) << "no hook below an inactive parent";
}

TEST_F(Lifecycle, SearchesGoInHierarchyOrderAndSkipInactiveObjectsUnlessAsked) {
    // The badge numbers follow the hierarchy, so a sorted result proves the order of the search.
    // "Badge#second" gives the second badge on C a key of its own.
    constexpr const char* kKit = R"({"components": {"Badge": {"number": 1}}, "children": {
        "A": {"children": {"A1": {"components": {"Badge": {"number": 2}}}}},
        "B": {"active": false, "components": {"Badge": {"number": 3}}},
        "C": {"components": {"Badge": {"number": 4}, "Badge#second": {"number": 5}}}}})";
    const auto numbers = [](const std::vector<IWorn*>& found) {
        std::vector<int> numbers;
        for (IWorn* worn : found) numbers.push_back(dynamic_cast<Badge*>(worn)->number);
        return numbers;
    };
    Assets::Provide("Kit", kKit);
    const SceneObject* kit = Templates::Load("Kit");
    // The template itself can be searched like a copy, here with its inactive objects included.
    EXPECT_THAT(numbers(kit->GetAllInChildren<IWorn>(Inactive::Include)), ElementsAre(1, 2, 3, 4, 5));

    SceneObject* root = kit->Instantiate();
    EXPECT_THAT(numbers(root->GetAllInChildren<IWorn>()), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(numbers(root->GetAllInChildren<IWorn>(Inactive::Include)), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(numbers(root->Find("C")->GetAll<IWorn>()), ElementsAre(4, 5));
    EXPECT_EQ(root->Find("A")->GetInChildren<Badge>()->number, 2);
    EXPECT_EQ(root->Find("A/A1")->GetInParent<Badge>()->number, 2);
    // A has no badge, so the search climbs to the root's 1. From A1 it stops at once, because the
    // start counts too.
    EXPECT_EQ(root->Find("A")->GetInParent<Badge>()->number, 1);
    EXPECT_EQ(root->Find("B")->GetInChildren<Badge>()->number, 3) << "the object searched from always counts";

    root->Find("A")->SetActive(false);
    // Switching A off hides the 2 of its active child, and B was off before, which leaves 1, 4 and
    // 5.
    EXPECT_EQ(root->GetAllInChildren<Badge>().size(), 3u);
    Diarist* late = root->Find("C")->Add<Diarist>();
    EXPECT_THAT(Diary(), ElementsAre("C create", "C enable"));
    EXPECT_EQ(root->GetInChildren<Diarist>(), late);

    std::set<uint32_t> ids;
    for (const SceneObject* object : std::initializer_list<const SceneObject*>{
             root, root->Find("A"), root->Find("A/A1"), root->Find("B"), root->Find("C"), kit})
        ids.insert(object->Id());
    // The set drops repeated ids, so six entries mean that the copy's objects differ from each
    // other and from the template.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(root->Child(0)->Name(), "A");
    // Children are counted whether active or not: A and B are both off here, and C is still number
    // 2.
    EXPECT_EQ(root->Child(2)->Name(), "C");
}

TEST_F(Lifecycle, DestroyingWaitsForTheEndOfTheFrameAndMayBeRepeatedOrDelayed) {
    const Handle<SceneObject> root = Spawn(kFamily);
    const Handle<Diarist> child = root->Find("Awake")->Get<Diarist>();
    // While a child runs its destroy hook it must still hang below the root, so the hierarchy has
    // to last until all these hooks are through.
    Diarist::onHook.Add(&owner, [&](Diarist* diarist, std::string_view hook) {
        if (hook == "destroy") {
            EXPECT_TRUE(diarist->Object()->IsSelfOrBelow(root));
        }
    });
    root->Destroy(0.5f);
    // A second request must neither fail nor destroy twice.
    root->Destroy(0.5f);
    RunSeconds(0.4f);
    // Only 0.4 of the 0.5 seconds are over. The next 0.2 carry it past the delay.
    ASSERT_TRUE(root);

    RunSeconds(0.2f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    // Going through the handle of a dead component throws instead of touching freed memory.
    EXPECT_THROW(child->SetEnabled(true), std::logic_error);
    const std::vector<std::string> diary = Diary();
    // Only the last four entries matter, as starts and updates stand before them. Both disables
    // come before the first destroy.
    EXPECT_THAT(std::vector(diary.end() - 4, diary.end()),
                ElementsAre("Test disable", "Awake disable", "Test destroy", "Awake destroy"));
}

TEST_F(Lifecycle, AComponentMayDestroyItselfInAnyHook) {
    for (const std::string_view fatalHook : {"create", "enable", "start", "update", "disable", "destroy"}) {
        // Connected anew for each round, so that the handler answers to this round's hook.
        const Connection doom = Diarist::onHook.Connect(&owner, [&](Diarist* diarist, std::string_view hook) {
            if (hook != fatalHook) return;
            diarist->Destroy();
            diarist->Object()->Destroy();
        });
        const Handle<SceneObject> root = Spawn(R"({"components": {"Diarist": {}}})");
        RunFrames();
        // Nothing in the first frame leads to the disable and destroy hooks by itself, so in those
        // rounds the test removes the component, and the hook then asks for the object's end.
        if (root) root->Get<Diarist>()->Destroy();
        RunFrames();
        EXPECT_FALSE(root) << fatalHook;
        // The repeated Destroy calls, also from within the destroy hook, must still give one such
        // hook.
        EXPECT_EQ(std::ranges::count(Diary(), "Test destroy"), 1) << fatalHook;
    }
}

TEST_F(Lifecycle, AnExceptionInOneHookIsLoggedAndTheFrameGoesOn) {
    Spawn(kFamily);
    Diarist::onHook.Add(&owner, [](Diarist* diarist, std::string_view hook) {
        // Only the parent throws, and the child's update after it proves that the frame was not
        // broken off.
        if (hook == "update" && diarist->Object()->Name() == "Test") throw std::runtime_error("jammed");
    });
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("jammed"));
    EXPECT_EQ(Diary().back(), "Awake update");
}

Routine NoteTheNextFrame() {
    co_await NextFrame{};
    Ticker::Note("routine");
    co_await EndOfFrame{};
    Ticker::Note("end of frame");
}

TEST_F(Lifecycle, AFrameRunsItsStepsThenUpdatesRoutinesLateUpdatesAndEndOfFrameRoutines) {
    Ticker* ticker = Spawn(R"({"components": {"Ticker": {}}})")->Get<Ticker>();
    // A first frame gets the start behind it, so that the frame measured next is an ordinary one.
    RunFrames();
    ticker->StartRoutine(NoteTheNextFrame());
    Ticker::ticks.clear();
    engine->RunFrame(0.045f);
    // Two whole steps of about 0.0167 fit into 0.045 and a third does not. Inside a step the delta
    // is the step's length, elsewhere that of the frame.
    EXPECT_THAT(Ticker::ticks, ElementsAre("step 0.017", "step 0.017", "update 0.045", "routine 0.045", "late 0.045",
                                           "end of frame 0.045"));

    Time::SetScale(0);
    Ticker::ticks.clear();
    engine->RunFrame(0.045f);
    EXPECT_THAT(Ticker::ticks, ElementsAre("update 0.000", "late 0.000")) << "no physics step while time stands";
}

// The host comes as a handle because it is looked at after its death. The counter belongs to the
// caller and must outlive the routine.
Routine UnloadOwnScene(Handle<Diarist> host, int* steps) {
    co_await NextFrame{};
    Scenes::Unload("Arena");
    *steps += host ? 0 : 1;
    co_await NextFrame{};
    // Must not be reached: the host died with the scene, so nothing resumes the routine after this
    // wait. Reaching it would make the count 2.
    ++*steps;
}

TEST_F(Lifecycle, ARoutineMayUnloadItsOwnScene) {
    Assets::Provide("Scenes/Arena", kFamily);
    const SceneOperation load = Scenes::LoadAdditiveAsync("Arena");
    EXPECT_FALSE(load.IsDone());
    RunFrames();
    ASSERT_TRUE(load.IsDone());

    // A copy of an object in the scene, marked as kept, so its survival can be told from the fate
    // of the scene's own objects.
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

TEST_F(Lifecycle, ScenesStayInLoadOrderAndASingleLoadReplacesAllButWhatIsKept) {
    Assets::Provide("Scenes/Camp", R"({"children": {"Tent": {}}})");
    Assets::Provide("Scenes/Field", R"({"children": {"Flag": {}, "Crate": {}}})");
    Scenes::LoadSingle("Camp");
    const SceneOperation load = Scenes::LoadAdditiveAsync("Field");
    EXPECT_EQ(load.Progress(), 0);
    // An additive load is under way but has put nothing into the world yet. One frame later its
    // objects are there.
    EXPECT_FALSE(World::FindObject("Flag"));
    RunFrames();
    EXPECT_EQ(load.Progress(), 1);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Camp", "Field"));

    const Handle<SceneObject> tent = World::FindObject("Tent");
    const Handle<SceneObject> crate = World::FindObject("Crate");
    const Handle<SceneObject> flag = World::FindObject("Flag");
    // Flag and Crate come from the same scene, so this mark alone explains why only the flag
    // outlives the later single load.
    flag->KeepAcrossScenes();
    const SceneOperation unload = Scenes::UnloadAsync("Camp");
    // The scene still counts as loaded until a frame has run, just as a load is not done at once.
    EXPECT_TRUE(Scenes::IsLoaded("Camp"));
    RunFrames();
    ASSERT_TRUE(unload.IsDone());
    EXPECT_FALSE(tent);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Field"));

    Scenes::LoadSingle("Camp");
    RunFrames();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Camp"));
    EXPECT_FALSE(crate);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(World::FindObject("Tent"));
}

TEST_F(Lifecycle, PauseAndQuitAreAnnouncedOnceToTheActiveWhileAllStillStands) {
    SceneObject* root = SceneObject::Create("Camp");
    Spawn(kFamily, root);
    Diary();
    engine->SetPaused(true);
    // Pausing while paused is no change, so the diary holds a single pause for each active object.
    // The inactive child hears nothing.
    engine->SetPaused(true);
    engine->SetPaused(false);
    engine->Quit();
    EXPECT_THAT(Diary(), ElementsAre("Test pause", "Awake pause", "Test resume", "Awake resume", "Test quit under Camp",
                                     "Awake quit under Test"));
}

TEST_F(Lifecycle, ReparentingKeepsTheAskedPoseAndSurvivesAScaleOfZero) {
    SceneObject* parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject* child = Spawn(R"({"position": [0, 0, 1]})");
    // Keeping the world pose means working out a new local one: the parent's turn and scale of 2
    // are undone, so the child stays at (0, 0, 1) with a world scale of 1.
    child->SetParent(parent, Keep::WorldPose);
    EXPECT_LT(Distance(child->Position(), {0, 0, 1}), 1e-4f);
    EXPECT_LT(Distance(child->WorldScale(), kOne), 1e-4f);

    child->SetLocalPosition(kForward);
    // One unit forward is doubled by the parent's scale and turned to the right by its 90 degrees:
    // 10 + 2 = 12 on x.
    EXPECT_LT(Distance(child->Position(), {12, 0, 0}), 1e-4f);
    child->SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(child->Position(), kForward);

    // A scale of 0 can't be divided out again when the child's world pose is turned into a local
    // one, and a zero quaternion has no direction to normalise.
    parent->SetLocalScale(kZero);
    child->SetParent(parent);
    child->SetRotation(Quat{0, 0, 0, 0});
    EXPECT_EQ(child->Position(), parent->Position());
    // Adding the vectors lets one check cover both, as an infinite or undefined number in either
    // spoils the length.
    EXPECT_TRUE(std::isfinite(Length(child->Forward() + child->LocalScale())));
}

TEST_F(Lifecycle, AWatcherBelowAMovedObjectHearsOfEachMoveAfterItsPoseWasRead) {
    SceneObject* top = Spawn(R"({"children": {"Middle": {"children": {"Low": {}}}}})");
    SceneObject* middle = top->Find("Middle");
    SceneObject* low = top->Find("Middle/Low");
    // The first component begins to watch after the second.
    PoseWatcher* first = low->Add<PoseWatcher>();
    first->name = "first";
    // Switched off and on again after the second has joined, so that it starts to watch last. The
    // notices still follow the order of the components.
    first->SetEnabled(false);
    low->Add<PoseWatcher>()->name = "second";
    first->SetEnabled(true);
    const auto heard = [] { return std::exchange(PoseWatcher::heard, {}); };

    // Once for each move after a read, whoever read the poses in between, and by the order of the components.
    const struct {
        const char* what;
        std::vector<SceneObject*> readers;
        std::vector<std::string> heard;
    } cases[] = {
        {"the watched object read", {low}, {"first", "second"}},
        {"nobody read since", {}, {}},
        {"only its parent read", {middle}, {}},
        {"the parent, then the watched object read", {middle, low}, {"first", "second"}},
        {"the watched object read on its own", {low}, {"first", "second"}},
    };
    float x = 0;
    for (const auto& step : cases) {
        for (SceneObject* reader : step.readers) reader->Position();
        // Empties the list after the reads, so that only notices of the coming move are compared.
        heard();
        // A new x each time, so that every round is a real move.
        top->SetPosition({++x, 0, 0});
        EXPECT_EQ(heard(), step.heard) << step.what;
    }
    // After five moves x is 5, and the pose is right even though some of them were not announced.
    EXPECT_EQ(low->Position(), Vec3(x, 0, 0));
}

}  // namespace
}  // namespace fb
