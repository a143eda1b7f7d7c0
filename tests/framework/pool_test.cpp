/*
 * Checks the object pool: how it grows, in which order it lends objects out, when it calls their
 * hooks and how it refuses objects that are not poolable. Bullet notes each hook call together
 * with the state of its object at that moment, and the tests compare these notes with the pool's
 * warnings and errors. The fixture binds the pool in the first context and builds a Bullet
 * template from data.
 */
#include "engine/scene/templates.h"
#include "framework/pools/object_pool_model.h"
#include "framework/pools/poolable.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace {

struct Bullet : Component, IPoolable {
    void OnGetFromPool() override { Note("got"); }
    void OnReturnFromPool() override { Note("returned"); }
    // Notes whether the object is active and who its parent is at the time of the call, which
    // shows at what point of Get or Return the hook runs.
    void Note(std::string what) {
        hooks.push_back(what + (Object()->IsActive() ? " under " : " inactive under ") + Object()->Parent()->Name());
    }

    std::vector<std::string> hooks;
};

class Pools : public FrameworkTest {
protected:
    // The member initializers have run by now, so the pool already exists. Bullet is registered
    // before Build, because the template names the component by its type name.
    Pools() {
        World::Get().Types().Add<Bullet>();
        Data node = Data::Parse(R"({"position": [0, 1, 0]})", "test.json");
        node["components"][TypeName<Bullet>()] = Data::Map();
        bullet = Templates::Build("Bullet", node);
    }

    SceneObject* bullet;
    std::shared_ptr<IObjectPoolModel> pool =
        first->injectionBinder->BindCrossContextSingletonSafely<IObjectPoolModel, ObjectPoolModel>();
};

TEST_F(Pools, AnEmptyPoolGrowsByOneFromItsFirstTemplate) {
    // A count of 0 registers the template without making an object. The second call adds one
    // object of another kind, which the first Get uses up, so the next Get has to build from the
    // first template.
    pool->Pool("Shot", bullet, 0);
    pool->Pool("Shot", Spawn(R"({"components": {"BasePoolObject": {}}})"), 1);
    EXPECT_TRUE(pool->Get("Shot")->Get<BasePoolObject>());
    EXPECT_THAT(log.warnings, IsEmpty());

    SceneObject* grown = pool->Get("Shot");
    EXPECT_TRUE(grown->Get<Bullet>());
    EXPECT_EQ(grown->Name(), "Shot");
    EXPECT_EQ(grown->Parent()->ChildCount(), 2);
    EXPECT_THAT(log.warnings, ElementsAre("Not enough object in pool with key Shot. Instantiating."));
}

TEST_F(Pools, ObjectsComeBackInTheOrderReturnedWithTheirHooks) {
    pool->Pool("Shot", bullet, 2);
    SceneObject* gun = SceneObject::Create("Gun");
    gun->SetPosition({5, 0, 0});
    SceneObject* loose = pool->Get("Shot");
    // The template's offset is kept relative to the new parent: (5, 0, 0) plus (0, 1, 0) gives (5,
    // 1, 0).
    SceneObject* held = pool->Get("Shot", gun);
    EXPECT_EQ(held->Position(), Vec3(5, 1, 0));

    pool->Return(held);
    // A second return of the same object is ignored: it adds no hook call and no second place in
    // the queue.
    pool->Return(held);
    pool->HideAll();
    EXPECT_TRUE(loose->IsActive());
    EXPECT_FALSE(held->IsActive());
    pool->Return(loose);

    // First returned is first lent, so held comes before loose. Passing true skips the hook, which
    // is why held has no second "got" in its notes. Both notes name Gun and an active object, so
    // the return hook runs before the object is hidden and moved away.
    EXPECT_EQ(pool->Get("Shot", true), held);
    EXPECT_EQ(pool->Get("Shot"), loose);
    EXPECT_THAT(held->Get<Bullet>()->hooks, ElementsAre("got under Gun", "returned under Gun"));
}

TEST_F(Pools, FaultsAreLoggedAndChangeNothing) {
    // Rock has no IPoolable component, so it can be neither pooled nor returned, and its key stays
    // unknown to Has and Get.
    SceneObject* rock = SceneObject::Create("Rock");
    pool->Pool("Rock", rock, 1);
    pool->Return(rock);

    EXPECT_FALSE(pool->Has("Rock"));
    EXPECT_EQ(pool->Get("Rock", rock), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("You cant create Rock. IPoolable class is missing",
                                          "You cant destroy Rock. IPoolable class is missing"));
    EXPECT_THAT(log.warnings, ElementsAre("Not object in pool with key Rock"));
}

}  // namespace
}  // namespace fb
