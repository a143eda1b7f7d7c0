#include "game/core/rules/clustering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace fb::ClusterExt {
namespace {

bool AreNeighbours(const VectorPointData& a, const VectorPointData& b, double epsilon) {
    const double dx = a.Point.X - b.Point.X;
    const double dy = a.Point.Y - b.Point.Y;
    return dx * dx + dy * dy <= epsilon * epsilon;
}

/// The points by square cells a little wider than `epsilon`, so that a point's neighbours lie in its own cell or one
/// of the eight around it. Points can be taken out, and a search passes them by. A point off the map, at infinity or
/// not a number, has no neighbours, unless the square of `epsilon` is not finite either: then all points share one
/// cell.
class Cells {
public:
    Cells(std::span<const VectorPointData> points, double epsilon)
        : _homes(points.size(), kNowhere), _places(points.size(), kNowhere) {
        // The margin keeps neighbours apart by less than a cell however the divisions round.
        constexpr double kMargin = 1.01;
        const double reach = epsilon * epsilon;
        const bool isOneCell = !std::isfinite(reach);
        // A square too small for a normal number leaves only points much closer than 1 as neighbours.
        const double size = std::isnormal(reach) ? std::abs(epsilon) * kMargin : 1;
        std::vector<std::pair<Key, size_t>> filed;
        for (size_t i = 0; i < points.size(); ++i) {
            const GroundPoint point = points[i].Point;
            if (isOneCell)
                filed.push_back({{0, 0}, i});
            else if (std::isfinite(point.X) && std::isfinite(point.Y))
                filed.push_back({{Coordinate(point.Y, size), Coordinate(point.X, size)}, i});
        }
        std::ranges::sort(filed);
        for (const auto& [key, point] : filed) {
            if (_cells.empty() || _cells.back().key != key) _cells.push_back({key, _order.size(), _order.size()});
            _homes[point] = _cells.size() - 1;
            _places[point] = _order.size();
            _order.push_back(point);
            ++_cells.back().end;
        }
    }

    /// Calls `visit` with each point left in the cells around point `of`, itself included, for as long as it returns
    /// true.
    template <class Visit>
    void Search(size_t of, Visit visit) const {
        if (_homes[of] == kNowhere) return;
        const Key key = _cells[_homes[of]].key;
        for (std::int64_t row = key.row - 1; row <= key.row + 1; ++row) {
            auto cell = std::ranges::lower_bound(_cells, Key{row, key.column - 1}, {}, &Cell::key);
            for (; cell != _cells.end() && cell->key.row == row && cell->key.column <= key.column + 1; ++cell)
                for (size_t place = cell->begin; place < cell->end; ++place)
                    if (!visit(_order[place])) return;
        }
    }

    void TakeOut(size_t point) {
        const size_t place = std::exchange(_places[point], kNowhere);
        if (place == kNowhere) return;
        // The last point of the cell takes its place.
        Cell& cell = _cells[_homes[point]];
        const size_t last = --cell.end;
        _order[place] = _order[last];
        if (last != place) _places[_order[place]] = place;
    }

private:
    static constexpr size_t kNowhere = std::numeric_limits<size_t>::max();

    struct Key {
        std::int64_t row;
        std::int64_t column;
        auto operator<=>(const Key&) const = default;
    };
    struct Cell {
        Key key;
        /// Its points lie in `_order` from `begin`, and those not taken out come before `end`.
        size_t begin;
        size_t end;
    };

    static std::int64_t Coordinate(double value, double size) {
        // Far enough out that a cell is still much wider than a step between two doubles.
        constexpr double kFarthest = 0x1p40;
        return static_cast<std::int64_t>(std::floor(std::clamp(value / size, -kFarthest, kFarthest)));
    }

    std::vector<Cell> _cells;
    std::vector<size_t> _order;
    /// For each point, its cell, and its place in `_order` until it is taken out. `kNowhere` for a point that has no
    /// neighbours.
    std::vector<size_t> _homes;
    std::vector<size_t> _places;
};

}  // namespace

VectorPointData ConvertToPoint(Vec3 position, int index) { return {{position.x, position.z}, index}; }

Vec3 ConvertToVector3(GroundPoint point) { return {static_cast<float>(point.X), 0, static_cast<float>(point.Y)}; }

std::vector<Cluster> FindClusters(std::span<const VectorPointData> points, double epsilon, int minPoints) {
    const Cells all(points, epsilon);
    const auto isDense = [&](size_t of) {
        int missing = minPoints - 1;
        if (missing > 0)
            all.Search(of, [&](size_t other) {
                if (other != of && AreNeighbours(points[other], points[of], epsilon)) --missing;
                return missing > 0;
            });
        return missing <= 0;
    };

    std::vector<Cluster> clusters;
    // Only the points that no cluster has taken yet are searched, and in a crowd those soon run out.
    Cells untaken = all;
    std::vector<bool> isTaken(points.size());
    std::vector<size_t> joining;
    for (size_t seed = 0; seed < points.size(); ++seed) {
        if (isTaken[seed] || !isDense(seed)) continue;

        std::vector<size_t> members{seed};
        isTaken[seed] = true;
        untaken.TakeOut(seed);
        for (size_t visited = 0; visited < members.size(); ++visited) {
            const size_t member = members[visited];
            if (!isDense(member)) continue;
            joining.clear();
            untaken.Search(member, [&](size_t other) {
                if (AreNeighbours(points[member], points[other], epsilon)) joining.push_back(other);
                return true;
            });
            for (const size_t other : joining) {
                isTaken[other] = true;
                untaken.TakeOut(other);
                members.push_back(other);
            }
        }

        std::ranges::sort(members);
        Cluster& cluster = clusters.emplace_back();
        for (size_t member : members) cluster.push_back(points[member]);
    }
    return clusters;
}

Vec3 CenterOf(const Cluster& cluster) {
    const auto count = static_cast<double>(cluster.size());
    GroundPoint center;
    for (const VectorPointData& member : cluster) {
        center.X += member.Point.X / count;
        center.Y += member.Point.Y / count;
    }
    return ConvertToVector3(center);
}

}  // namespace fb::ClusterExt
