#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/scene_object.h"

namespace fb {

/// Entities, each at most once, in the order in which they were added. A destroyed one shows as a null handle.
template <class Entity>
class EntitySet {
public:
    void Add(Entity* entity) {
        const uint32_t id = entity->Object()->Id();
        const auto place = std::ranges::lower_bound(_sortedIds, id);
        if (place != _sortedIds.end() && *place == id) return;
        _sortedIds.insert(place, id);
        _entities.emplace_back(entity);
    }
    void Remove(Entity* entity) {
        if (std::erase(_sortedIds, entity->Object()->Id()) > 0) std::erase(_entities, entity);
    }
    void Clear() {
        _entities.clear();
        _sortedIds.clear();
    }
    bool Contains(const Entity* entity) const { return std::ranges::binary_search(_sortedIds, entity->Object()->Id()); }

    size_t size() const { return _entities.size(); }
    bool empty() const { return _entities.empty(); }
    auto begin() const { return _entities.begin(); }
    auto end() const { return _entities.end(); }

private:
    std::vector<Handle<Entity>> _entities;
    std::vector<uint32_t> _sortedIds;
};

}  // namespace fb
