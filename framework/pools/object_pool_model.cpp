/*
 * Keeps a queue of inactive scene objects for each key, so that they are reused instead of made
 * anew. `Pool` fills a queue with copies, `Get` takes from its front and `Return` appends to its
 * end, finding the queue by the key that `Pool` stored in the object's `IPoolable`. An object that
 * is handed out is in no queue until it comes back.
 */
#include "framework/pools/object_pool_model.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/pools/poolable.h"

namespace fb {

void ObjectPoolModel::OnPostConstruct() {
    _container = SceneObject::Create("PoolObjects");
    _container->KeepAcrossScenes();
}

void ObjectPoolModel::Pool(std::string_view key, SceneObject* prefab, int count) {
    // An unusable template stops here, before the key is registered, so `Has` stays false for a
    // new key.
    if (!prefab || !prefab->Get<IPoolable>())
        return Log::Error("You cant create {}. IPoolable class is missing", prefab ? prefab->Name() : key);

    const std::string name(key);
    // The first registration of a key wins. After 2 copies of X and then 3 of Y under one key,
    // five objects wait, but `vo` still names X, and that is what `Get` copies when the pool runs
    // dry.
    KeyedPool& pool = _pools.try_emplace(name, KeyedPool{{prefab, name, count}}).first->second;
    // A count of 0 makes no copies but leaves the key registered, so the first `Get` creates one.
    for (int i = 0; i < count; ++i) {
        SceneObject* object = prefab->Instantiate(_container);
        object->Require<IPoolable>()->SetPoolKey(name);
        object->SetName(name);
        object->SetActive(false);
        pool.queue.emplace_back(object);
    }
}

SceneObject* ObjectPoolModel::Get(std::string_view key, bool withParent) {
    const auto found = _pools.find(key);
    if (found == _pools.end()) {
        Log::Warning("Not object in pool with key {}", key);
        return nullptr;
    }
    auto& [vo, queue] = found->second;
    while (!queue.empty() && !queue.front()) queue.pop_front();  // Destroyed while it waited.
    if (queue.empty()) {
        Log::Warning("Not enough object in pool with key {}. Instantiating.", key);
        // This appends to the very queue that is referenced here, as map entries do not move. It
        // adds nothing when the template is gone, hence the second test.
        Pool(key, vo.Prefab, 1);
        if (queue.empty()) return nullptr;
    }

    SceneObject* object = queue.front();
    queue.pop_front();
    object->SetActive(true);
    if (!withParent) object->Require<IPoolable>()->OnGetFromPool();
    return object;
}

SceneObject* ObjectPoolModel::Get(std::string_view key, SceneObject* parent) {
    // `true` holds the hook back, so that it runs once and after the move.
    SceneObject* object = Get(key, true);
    if (!object) return nullptr;
    object->SetParent(parent, Keep::LocalPose);
    object->Require<IPoolable>()->OnGetFromPool();
    return object;
}

void ObjectPoolModel::Return(SceneObject* object) {
    if (!object) return;
    IPoolable* poolable = object->Get<IPoolable>();
    if (!poolable) return Log::Error("You cant destroy {}. IPoolable class is missing", object->Name());
    if (!Accepts(*object)) return;
    const auto pool = _pools.find(poolable->GetPoolKey());
    if (pool == _pools.end()) return Log::Error("{} did not come from a pool", object->Name());

    poolable->OnReturnFromPool();
    object->SetParent(_container, Keep::WorldPose);
    object->SetActive(false);
    pool->second.queue.emplace_back(object);
}

bool ObjectPoolModel::Accepts(const SceneObject& object) const { return object.IsActiveInHierarchy(); }

void ObjectPoolModel::HideAll() {
    // Each queue is walked as a copy, so the loop stays valid even if deactivating an object
    // changes the queue.
    for (const auto& [key, pool] : _pools)
        for (const Handle<SceneObject>& object : std::deque(pool.queue))
            if (object) object->SetActive(false);
}

}  // namespace fb
