#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "framework/pools/object_pool_model.h"

namespace fb {

/// The game's object pool. It takes back inactive objects too, ignores one that is already waiting, and remembers what
/// it handed out under a parent, so that a level's end can collect it all.
class CustomPoolModel : public ObjectPoolModel {
public:
    SceneObject* Get(std::string_view key, bool withParent = false) override;
    SceneObject* Get(std::string_view key, SceneObject* parent) override;
    void Return(SceneObject* object) override;
    /// Returns every object that was handed out under a parent.
    void HideAll() override;

    void LogSpawned() const;

private:
    bool Accepts(const SceneObject&) const override { return true; }

    /// The ids of the objects that are out, with or without a parent.
    std::unordered_set<uint32_t> _handedOut;
    std::vector<Handle<SceneObject>> _spawned;
};

}  // namespace fb
