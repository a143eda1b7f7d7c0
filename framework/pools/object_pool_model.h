#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "framework/kernel/injection.h"

namespace fb {

/// Keeps scene objects that come and go often in queues, by key. Faults are logged, never thrown.
class IObjectPoolModel {
public:
    virtual ~IObjectPoolModel() = default;

    /// Adds `count` copies of a template, whose root has an `IPoolable`, to the key's pool.
    virtual void Pool(std::string_view key, SceneObject* prefab, int count) = 0;
    /// Activates the object that has waited longest and leaves it where it is. An empty pool grows by one; an unknown
    /// key gives null. `withParent` leaves the call of `OnGetFromPool` to the caller.
    virtual SceneObject* Get(std::string_view key, bool withParent = false) = 0;
    /// The same, and the object moves under `parent`, keeping its local pose.
    virtual SceneObject* Get(std::string_view key, SceneObject* parent) = 0;
    virtual void Return(SceneObject* object) = 0;
    virtual void HideAll() = 0;
    virtual bool Has(std::string_view key) const = 0;
};

/// How a pool was first registered.
struct ObjectPoolVO {
    Handle<SceneObject> Prefab;
    std::string Key;
    int Count = 0;
};

/// Pools whose waiting objects lie under "PoolObjects", which outlives every scene.
class ObjectPoolModel : public IObjectPoolModel, public Injectable {
public:
    void Pool(std::string_view key, SceneObject* prefab, int count) override;
    SceneObject* Get(std::string_view key, bool withParent = false) override;
    SceneObject* Get(std::string_view key, SceneObject* parent) override;
    /// Ignores an object that is not active in the hierarchy, and so a second return too.
    void Return(SceneObject* object) override;
    /// Deactivates the waiting objects.
    void HideAll() override;
    bool Has(std::string_view key) const override { return _pools.contains(key); }

protected:
    void PostConstruct() override { OnPostConstruct(); }
    /// Whether `Return` takes back this object, which has an `IPoolable`.
    virtual bool Accepts(const SceneObject& object) const;

private:
    struct KeyedPool {
        ObjectPoolVO vo;
        std::deque<Handle<SceneObject>> queue;
    };

    void OnPostConstruct();

    std::map<std::string, KeyedPool, std::less<>> _pools;
    Handle<SceneObject> _container;
};

}  // namespace fb
