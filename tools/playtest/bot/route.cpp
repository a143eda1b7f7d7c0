/*
 * Plans a walking route over a flat grid around solid things and hazards. PlanRoute drops the
 * heights, tries the straight line, and searches the grid if that is blocked; the chain of cells
 * is then cut down to its corners. Both steps ask the same Terrain, which keeps a cell's price
 * after the first probe, so one plan takes the world as standing still.
 */
#include "tools/playtest/bot/route.h"

#include <map>
#include <queue>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace fb {
namespace {

constexpr float kCellSize = 0.75f;
constexpr float kHazardCost = 8;
// Dear but finite, so a search can still pass through something solid when its start or goal lies
// inside. One such cell costs as much as 25 cells of hazard.
constexpr float kSolidCost = 200;
constexpr size_t kMostCells = 30'000;

using Cell = std::pair<int, int>;

Cell CellOf(Vec3 point) { return {std::lround(point.x / kCellSize), std::lround(point.z / kCellSize)}; }
Vec3 CenterOf(Cell cell) { return Vec3(cell.first, 0, cell.second) * kCellSize; }

/// What a step costs at each cell, found out as it is asked for.
class Terrain {
public:
    Terrain(std::span<const Hazard> hazards, float clearance) : _hazards(hazards), _clearance(clearance) {}

    float Cost(Cell cell) {
        const auto [known, isNew] = _costs.try_emplace(cell);
        if (isNew) known->second = Probe(CenterOf(cell));
        return known->second;
    }

    bool IsClear(Vec3 from, Vec3 to) {
        const float length = Distance(from, to);
        // The first sample lies a whole cell from the start, and the end itself is not sampled. A
        // length of 2 is tested at 0.75, 1.125, 1.5 and 1.875.
        for (float gone = kCellSize; gone < length; gone += kCellSize / 2)
            if (Cost(CellOf(Lerp(from, to, gone / length))) > 1) return false;
        return true;
    }

private:
    float Probe(Vec3 point) const {
        for (const Collider* collider : physics::OverlapSphere(WithY(point, 1), _clearance, _layers))
            if (!collider->IsTrigger()) return kSolidCost;
        for (const Hazard& hazard : _hazards)
            if (Distance(WithY(hazard.center, 0), point) < hazard.radius) return kHazardCost;
        return 1;
    }

    std::span<const Hazard> _hazards;
    float _clearance;
    LayerMask _layers = LayerMask::Of({"Default", "Building", "Enemy", "FriendlyTank"});
    std::map<Cell, float> _costs;
};

/// A*, from the goal back to the start, so that following the parents leads forwards.
std::vector<Vec3> SearchGrid(Terrain& terrain, Cell start, Cell goal) {
    struct Reached {
        float cost;
        Cell parent;
        bool isSettled = false;
    };
    std::map<Cell, Reached> reached{{goal, {0, goal}}};
    std::priority_queue<std::pair<float, Cell>, std::vector<std::pair<float, Cell>>, std::greater<>> open;

    for (open.emplace(0, goal); !open.empty() && open.top().second != start && reached.size() < kMostCells;) {
        const Cell cell = open.top().second;
        open.pop();
        // A cell is queued again when a cheaper way to it turns up, so the older, dearer entry is
        // dropped here.
        if (std::exchange(reached[cell].isSettled, true)) continue;
        for (const auto& [x, z] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const Cell next{cell.first + x, cell.second + z};
            const float cost = reached[cell].cost + Distance(CenterOf(cell), CenterOf(next)) * terrain.Cost(next);
            if (const auto known = reached.find(next); known != reached.end() && known->second.cost <= cost) continue;
            reached[next] = {cost, cell};
            // The straight distance at the lowest price, 1, never exceeds the real cost, so the
            // estimate cannot hide a cheaper way.
            open.emplace(cost + Distance(CenterOf(next), CenterOf(start)), next);
        }
    }

    std::vector<Vec3> points;
    // At the cell limit the start may be unreached. The list is then empty, and PlanRoute is left
    // with `to` alone.
    if (reached.contains(start))
        for (Cell cell = reached[start].parent; cell != goal; cell = reached[cell].parent)
            points.push_back(CenterOf(cell));
    return points;
}

}  // namespace

std::vector<Vec3> PlanRoute(Vec3 from, Vec3 to, std::span<const Hazard> hazards, float clearance) {
    from.y = to.y = 0;
    Terrain terrain(hazards, clearance);
    if (terrain.IsClear(from, to)) return {to};

    std::vector<Vec3> points = SearchGrid(terrain, CellOf(from), CellOf(to));
    points.push_back(to);
    std::vector<Vec3> corners;
    // A point becomes a corner when the one after it is out of sight from the last corner. With
    // points A, B and `to`, where B is in view but `to` is not, the result is B and `to`.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if (!terrain.IsClear(from, points[i + 1])) from = corners.emplace_back(points[i]);
    corners.push_back(to);
    return corners;
}

}  // namespace fb
