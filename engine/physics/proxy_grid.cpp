#include "engine/physics/proxy_grid.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

#ifdef __SSE2__
#include <immintrin.h>
#endif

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

/// Whether boxes touch one fixed box, as `Bounds::Overlaps` answers it, with the six comparisons made side by side
/// where the machine can.
class BoxTest {
public:
    explicit BoxTest(const Bounds& box) : _box(box) {
#ifdef __SSE2__
        constexpr float kFar = std::numeric_limits<float>::infinity();
        // The lanes that stand for no comparison hold a value that passes whatever the other side is, unless that is
        // not a number, which fails another lane anyway.
        _max = _mm_setr_ps(box.max.x, box.max.y, box.max.z, kFar);
        _min = _mm_setr_ps(-kFar, box.min.x, box.min.y, box.min.z);
#endif
    }

    bool Overlaps(const Bounds& other) const {
#ifdef __SSE2__
        // Four of the six floats from the lowest, and four from the third: the minimum against the box's maximum,
        // the maximum against its minimum.
        static_assert(sizeof(Bounds) == 6 * sizeof(float));
        const __m128 low = _mm_loadu_ps(&other.min.x);
        const __m128 high = _mm_loadu_ps(&other.min.z);
        return _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(low, _max), _mm_cmple_ps(_min, high))) == 0xF;
#else
        return other.Overlaps(_box);
#endif
    }

private:
    Bounds _box;
#ifdef __SSE2__
    __m128 _max;
    __m128 _min;
#endif
};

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
    // By rising id, so that a search meets each cell's hits in order. Ids only grow, so that is mostly at the end.
    ForEachCellOf(proxy, [&](Cell& cell) {
        const auto place = std::ranges::upper_bound(cell.entries, proxy.id, {},
                                                    [&](const Entry& other) { return _filed[other.slot].id; });
        cell.entries.insert(place, entry);
        cell.layerBits |= entry.layerBit;
    });
}

void ProxyGrid::Remove(Proxy& proxy) {
    if (proxy.filedKind == 0) return;
    const auto slot = static_cast<std::uint32_t>(proxy.gridSlot);
    ForEachCellOf(proxy, [&](Cell& cell) {
        cell.entries.erase(std::ranges::find(cell.entries, slot, &Entry::slot));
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
    const BoxTest test(bounds);
    const auto search = [&](const Cell& cell) {
        if (!(cell.layerBits & layers.bits)) return;
        if (_hits.size() < hits + cell.entries.size()) _hits.resize(2 * (hits + cell.entries.size()));
        Hit* const room = _hits.data();
        for (const Entry& entry : cell.entries) {
            const Filed& filed = _filed[entry.slot];
            room[hits] = {filed.id, filed.proxy};
            hits += static_cast<size_t>(((entry.layerBit & layers.bits) != 0) & test.Overlaps(filed.bounds));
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

    // A proxy that spans several of the cells is met once in each. The hits of one cell come in order already.
    const auto met = std::span(_hits).first(hits);
    std::sort(met.begin(), met.end(), [](const Hit& a, const Hit& b) { return a.id < b.id; });
    // In place: ids start at 1, and a copy is overwritten by the next hit.
    size_t kept = 0;
    std::uint64_t lastId = 0;
    for (const Hit& hit : met) {
        met[kept] = hit;
        kept += static_cast<size_t>(hit.id != lastId);
        lastId = hit.id;
    }
    found.clear();
    for (const Hit& hit : met.first(kept)) found.push_back(hit.proxy);
}

}  // namespace fb
