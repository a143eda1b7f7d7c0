#include "engine/physics/proxy_grid.h"

#include <algorithm>
#include <bit>
#include <span>

namespace fb {
namespace {

constexpr float kCellSize = 3;
constexpr int kCellsPerSide = 64;
constexpr int kMaxFiledSpan = 16;

int CellAt(float coordinate) {
    // Shifted so that truncation rounds down. What is far out, or not a number, lands in an outermost cell. Filing and
    // searching round alike, so a product in place of the quotient still finds every box that touches.
    constexpr float kReach = 1 << 16;
    constexpr float kCellsPerMetre = 1 / kCellSize;
    return static_cast<int>(std::min(2 * kReach, std::max(0.f, coordinate * kCellsPerMetre + kReach)));
}

CellRange CellsOf(const Bounds& bounds) {
    return {CellAt(bounds.min.x), CellAt(bounds.min.z), CellAt(bounds.max.x), CellAt(bounds.max.z)};
}

/// Cells are never negative, so a mask takes the remainder.
int CellIndex(int x, int z) {
    static_assert(std::has_single_bit(static_cast<unsigned>(kCellsPerSide)));
    constexpr int kMask = kCellsPerSide - 1;
    return (z & kMask) * kCellsPerSide + (x & kMask);
}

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
    if (cells == proxy.cells && proxy.filedKind == proxy.GetKind() && proxy.filedLayer == proxy.layer) {
        _filed[proxy.gridSlot].bounds = proxy.bounds;
        _filed[proxy.gridSlot].id = proxy.id;
        return;
    }

    Remove(proxy);
    proxy.cells = cells;
    proxy.filedKind = proxy.GetKind();
    proxy.filedLayer = proxy.layer;
    if (_freeSlots.empty()) {
        proxy.gridSlot = static_cast<int>(_filed.size());
        _filed.emplace_back();
    } else {
        proxy.gridSlot = static_cast<int>(_freeSlots.back());
        _freeSlots.pop_back();
    }
    _filed[proxy.gridSlot] = {proxy.bounds, proxy.id, &proxy};
    const Entry entry{static_cast<std::uint32_t>(proxy.gridSlot), 1u << proxy.layer};
    _sheets[std::countr_zero(proxy.filedKind)].layerBits |= entry.layerBit;
    ForEachCellOf(proxy, [&](Cell& cell) {
        cell.entries.push_back(entry);
        cell.layerBits |= entry.layerBit;
    });
}

void ProxyGrid::Remove(Proxy& proxy) {
    if (proxy.filedKind == 0) return;
    const auto slot = static_cast<std::uint32_t>(proxy.gridSlot);
    ForEachCellOf(proxy, [&](Cell& cell) {
        *std::ranges::find(cell.entries, slot, &Entry::slot) = cell.entries.back();
        cell.entries.pop_back();
        cell.layerBits = 0;
        for (const Entry& entry : cell.entries) cell.layerBits |= entry.layerBit;
    });
    _filed[slot].proxy = nullptr;
    _freeSlots.push_back(slot);
    proxy.filedKind = 0;
    proxy.gridSlot = -1;
}

void ProxyGrid::Find(const Bounds& bounds, unsigned kinds, LayerMask layers, std::vector<Proxy*>& found) const {
    // Each entry is written down and kept only if it is a hit, without a branch: which entries are is anybody's guess.
    size_t hits = 0;
    const auto search = [&](const Cell& cell) {
        if (!(cell.layerBits & layers.bits)) return;
        if (_hits.size() < hits + cell.entries.size()) _hits.resize(2 * (hits + cell.entries.size()));
        Hit* const room = _hits.data();
        for (const Entry& entry : cell.entries) {
            const Filed& filed = _filed[entry.slot];
            room[hits] = {filed.id, filed.proxy};
            hits += static_cast<size_t>(((entry.layerBit & layers.bits) != 0) & filed.bounds.Overlaps(bounds));
        }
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

    // A proxy that spans several of the cells is met once in each.
    const auto met = std::span(_hits).first(hits);
    std::sort(met.begin(), met.end(), [](const Hit& a, const Hit& b) { return a.id < b.id; });
    found.clear();
    for (size_t i = 0; i < hits; ++i)
        if (i == 0 || met[i].id != met[i - 1].id) found.push_back(met[i].proxy);
}

}  // namespace fb
