#include "engine/physics/proxy_grid.h"

#include <algorithm>
#include <bit>

namespace fb {
namespace {

constexpr float kCellSize = 3;
constexpr int kCellsPerSide = 64;
constexpr int kMaxFiledSpan = 16;

int CellAt(float coordinate) {
    // Shifted so that truncation rounds down. What is far out, or not a number, lands in an outermost cell.
    constexpr float kReach = 1 << 16;
    return static_cast<int>(std::min(2 * kReach, std::max(0.f, coordinate / kCellSize + kReach)));
}

CellRange CellsOf(const Bounds& bounds) {
    return {CellAt(bounds.min.x), CellAt(bounds.min.z), CellAt(bounds.max.x), CellAt(bounds.max.z)};
}

int CellIndex(int x, int z) { return z % kCellsPerSide * kCellsPerSide + x % kCellsPerSide; }

}  // namespace

ProxyGrid::ProxyGrid() {
    for (Sheet& sheet : _sheets) sheet.cells.resize(kCellsPerSide * kCellsPerSide);
}

template <typename Visit>
void ProxyGrid::ForEachCellOf(const Proxy& proxy, Visit visit) {
    Sheet& sheet = _sheets[std::countr_zero(proxy.filedKind)];
    const CellRange& range = proxy.cells;
    if (std::max(range.maxX - range.minX, range.maxZ - range.minZ) > kMaxFiledSpan) return visit(sheet.oversized);
    for (int z = range.minZ; z <= range.maxZ; ++z)
        for (int x = range.minX; x <= range.maxX; ++x) visit(sheet.cells[CellIndex(x, z)]);
}

void ProxyGrid::Place(Proxy& proxy) {
    const CellRange cells = CellsOf(proxy.bounds);
    if (cells == proxy.cells && proxy.filedKind == proxy.GetKind() && proxy.filedLayer == proxy.layer) return;

    Remove(proxy);
    proxy.cells = cells;
    proxy.filedKind = proxy.GetKind();
    proxy.filedLayer = proxy.layer;
    const Entry entry{&proxy, 1u << proxy.layer};
    _sheets[std::countr_zero(proxy.filedKind)].layerBits |= entry.layerBit;
    ForEachCellOf(proxy, [&](Cell& cell) {
        cell.entries.push_back(entry);
        cell.layerBits |= entry.layerBit;
    });
}

void ProxyGrid::Remove(Proxy& proxy) {
    if (proxy.filedKind == 0) return;
    ForEachCellOf(proxy, [&](Cell& cell) {
        *std::ranges::find(cell.entries, &proxy, &Entry::proxy) = cell.entries.back();
        cell.entries.pop_back();
        cell.layerBits = 0;
        for (const Entry& entry : cell.entries) cell.layerBits |= entry.layerBit;
    });
    proxy.filedKind = 0;
}

void ProxyGrid::Find(const Bounds& bounds, unsigned kinds, LayerMask layers, std::vector<Proxy*>& found) const {
    found.clear();
    const auto search = [&](const Cell& cell) {
        if (!(cell.layerBits & layers.bits)) return;
        for (const Entry& entry : cell.entries)
            if ((entry.layerBit & layers.bits) && entry.proxy->bounds.Overlaps(bounds)) found.push_back(entry.proxy);
    };

    CellRange range = CellsOf(bounds);
    range.maxX = std::min(range.maxX, range.minX + kCellsPerSide - 1);
    range.maxZ = std::min(range.maxZ, range.minZ + kCellsPerSide - 1);
    for (; kinds != 0; kinds &= kinds - 1) {
        const Sheet& sheet = _sheets[std::countr_zero(kinds)];
        if (!(sheet.layerBits & layers.bits)) continue;
        search(sheet.oversized);
        for (int z = range.minZ; z <= range.maxZ; ++z)
            for (int x = range.minX; x <= range.maxX; ++x) search(sheet.cells[CellIndex(x, z)]);
    }

    std::sort(found.begin(), found.end(), [](const Proxy* a, const Proxy* b) { return a->id < b->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace fb
