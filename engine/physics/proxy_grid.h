#pragma once

#include <array>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/physics/proxy.h"

namespace fb {

/// Finds the colliders near a place. The world is flat, so this is a grid of columns, which repeats without end.
/// Filing, moving and removing take constant time, and what stands still is never touched. It keeps its own copy of
/// each filed proxy's bounds, so a proxy whose bounds change is placed again before the next search.
class ProxyGrid {
public:
    ProxyGrid();

    /// Files the proxy under its present bounds, kind and layer, or refiles it.
    void Place(Proxy& proxy);
    void Remove(Proxy& proxy);

    /// Replaces `found` with the proxies of the given kinds and layers that `bounds` touches, by rising id.
    void Find(const Bounds& bounds, unsigned kinds, LayerMask layers, std::vector<Proxy*>& found) const;

private:
    /// What a search reads of a filed proxy, kept in one table so that the search does not visit the proxies.
    struct Filed {
        Bounds bounds;
        /// The proxy's id, so that the results are put in order without a visit to each.
        std::uint64_t id;
        Proxy* proxy;
    };
    /// A proxy that a search has met, once for each of its cells that the search looks at.
    struct Hit {
        std::uint64_t id;
        Proxy* proxy;
    };
    struct Entry {
        /// The row in `_filed`.
        std::uint32_t slot;
        std::uint32_t layerBit;
    };
    struct Cell {
        std::vector<Entry> entries;
        /// The layers of its entries, so that a search for others passes it by.
        std::uint32_t layerBits = 0;
    };

    /// All proxies of one kind.
    struct Sheet {
        std::vector<Cell> cells;
        /// Those too large to be worth filing by cell.
        Cell oversized;
        /// Every layer that was ever filed here.
        std::uint32_t layerBits = 0;
    };

    template <typename Visit>
    void ForEachCellOf(const Proxy& proxy, Visit visit);

    std::array<Sheet, 4> _sheets;
    std::vector<Filed> _filed;
    std::vector<std::uint32_t> _freeSlots;
    /// Room for the hits of a search, which only grows. Its contents mean nothing between searches.
    mutable std::vector<Hit> _hits;
};

}  // namespace fb
