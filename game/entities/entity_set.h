#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/scene_object.h"

namespace fb {

/// Entities, each at most once, in the order in which they were added. A destroyed one shows as a null handle.
/// Each one's object is kept beside it, so that a search by place does not visit the entities that are far away.
template <class Entity>
class EntitySet {
public:
    void Add(Entity* entity) {
        const uint32_t id = entity->Object()->Id();
        const auto place = std::ranges::lower_bound(_sortedIds, id);
        if (place != _sortedIds.end() && *place == id) return;
        _sortedIds.insert(place, id);
        _entities.emplace_back(entity);
        _objects.push_back(entity->Object());
    }
    /// A destroyed entity's id goes, but its null handle stays.
    void Remove(Entity* entity) {
        if (std::erase(_sortedIds, entity->Object()->Id()) == 0) return;
        const auto place =
            std::ranges::find_if(_entities, [&](const Handle<Entity>& member) { return member == entity; });
        if (place == _entities.end()) return;
        _objects.erase(_objects.begin() + (place - _entities.begin()));
        _entities.erase(place);
    }
    void Clear() {
        _entities.clear();
        _objects.clear();
        _sortedIds.clear();
    }
    bool Contains(const Entity* entity) const { return std::ranges::binary_search(_sortedIds, entity->Object()->Id()); }

    size_t size() const { return _entities.size(); }
    bool empty() const { return _entities.empty(); }
    auto begin() const { return _entities.begin(); }
    auto end() const { return _entities.end(); }
    /// Null once destroyed.
    Entity* operator[](size_t index) const { return _entities[index]; }
    /// The object of the entity at `index`: only to be followed while that entity is not null.
    const SceneObject& ObjectAt(size_t index) const { return *_objects[index]; }

private:
    std::vector<Handle<Entity>> _entities;
    std::vector<const SceneObject*> _objects;
    std::vector<uint32_t> _sortedIds;
};

}  // namespace fb
