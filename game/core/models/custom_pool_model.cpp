/*
 * Adds bookkeeping to the base pool: a set of ids guards against double returns, and a list of
 * handles lets `HideAll` collect what was spawned under a parent.
 */
#include "game/core/models/custom_pool_model.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/pools/poolable.h"

namespace fb {

SceneObject* CustomPoolModel::Get(std::string_view key, bool withParent) {
    SceneObject* object = ObjectPoolModel::Get(key, true);
    if (!object) return nullptr;
    _handedOut.insert(object->Id());
    if (!withParent) object->Require<IPoolable>()->OnGetFromPool();
    return object;
}

SceneObject* CustomPoolModel::Get(std::string_view key, SceneObject* parent) {
    SceneObject* object = ObjectPoolModel::Get(key, parent);
    if (object) _spawned.emplace_back(object);
    return object;
}

void CustomPoolModel::Return(SceneObject* object) {
    if (!object) return;
    const IPoolable* poolable = object->Get<IPoolable>();
    const bool isFromPool = poolable && Has(poolable->GetPoolKey());
    // Erasing finds nothing if the object is not out, so a second return stops here. Objects
    // without a known pool key skip this test.
    if (isFromPool && _handedOut.erase(object->Id()) == 0) return;

    std::erase_if(_spawned, [object](const Handle<SceneObject>& spawned) { return spawned.Get() == object; });
    ObjectPoolModel::Return(object);
}

void CustomPoolModel::HideAll() {
    // Walks a copy, because `Return` erases from `_spawned`. Handles whose object is gone match
    // nothing there, and the final clear drops them.
    for (const Handle<SceneObject>& object : std::vector(_spawned)) Return(object);
    _spawned.clear();
}

void CustomPoolModel::LogSpawned() const {
    for (const Handle<SceneObject>& object : _spawned)
        if (object) Log::Info("<color=red> {} </color>", object->Name());
}

}  // namespace fb
