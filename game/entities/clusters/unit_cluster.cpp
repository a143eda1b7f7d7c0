/*
 * Groups units that stand close together and draws one outline around all the groups.
 * CalculateCluster gathers the units' positions, has them clustered and redraws the outline;
 * GetAllClusters turns the kept result into records, calculating first if there is none. Each
 * point carries its unit's index in the list, and that index links the two steps.
 */
#include "game/entities/clusters/unit_cluster.h"

#include "engine/core/fields.h"
#include "engine/render/markings.h"
#include "game/core/rules/convex_hull.h"
#include "game/entities/units/combat_unit.h"

namespace fb {
namespace {

/// Degrees to either side of the direction that an arc faces.
struct Arc {
    int from;
    int to;
};

// From -170 to 170 in steps of 10 makes 35 points, almost a full circle; the hull closes the gap
// behind.
constexpr Arc kLoneGroupArc{-170, 170};
constexpr Arc kOuterSideArc{-90, 80};
constexpr int kArcStep = 10;
constexpr float kRadiusPerUnit = 2;
constexpr float kLargestRadius = 4;
constexpr float kLineHeight = 0.1f;

}  // namespace

void UnitCluster::ListFields(Fields& fields) {
    fields("polygonShape", polygonShape)("lineRenderer", lineRenderer);
    fields("minPointPerCluster", minPointPerCluster)("epsilon", epsilon);
}

void UnitCluster::AddUnits(std::vector<BaseUnitMono*>& baseUnits) {
    std::erase_if(baseUnits, [](const BaseUnitMono* unit) { return !unit->GetUnitVo()->shouldBeConsideredInCluster; });
    _baseUnitMono.insert(_baseUnitMono.end(), baseUnits.begin(), baseUnits.end());
}

void UnitCluster::ClearAllDeadAndNullUnits() {
    // Erasing shifts the indexes of the units behind, so CalculateCluster must run again before
    // GetAllClusters is used.
    std::erase_if(_baseUnitMono, [](const auto& unit) { return !unit.Living(); });
}

void UnitCluster::CalculateCluster() {
    _cachedPoints.clear();
    Vec3 sum = kZero;
    for (int i = 0; i < std::ssize(_baseUnitMono); ++i) {
        const BaseUnitMono* unit = _baseUnitMono[i].Get();
        // A skipped unit still uses up its index, so the others keep the index of their place in
        // the list.
        if (!unit) continue;
        const Vec3 position = unit->Object()->Position();
        _cachedPoints.push_back(ClusterExt::ConvertToPoint(position, i));
        sum += position;
    }
    // This also keeps the division by the number of points below from meeting zero. Without a
    // polygon no groups are sought at all.
    if (_cachedPoints.empty() || !polygonShape) {
        _clusterSet.reset();
        SetOutlineShown(false);
        return;
    }

    // The result can be present yet empty, when no group is large enough. The outline is then
    // hidden, and GetAllClusters returns an empty list, not an absent one.
    _clusterSet = ClusterExt::FindClusters(_cachedPoints, epsilon, minPointPerCluster);
    _clusterCenter = sum / static_cast<float>(_cachedPoints.size());
    SetOutlineShown(!_clusterSet->empty());
    if (!_clusterSet->empty()) DrawOutline();
}

std::optional<std::vector<UnitClusterVo>> UnitCluster::GetAllClusters() {
    if (!_clusterSet) CalculateCluster();
    if (!_clusterSet) return std::nullopt;

    std::vector<UnitClusterVo> clusters;
    for (const ClusterExt::Cluster& points : *_clusterSet) {
        UnitClusterVo cluster{static_cast<int>(clusters.size()), ClusterExt::CenterOf(points), {}};
        // The cast gives null for a unit that is gone as well as for one that is no CombatUnit, so
        // a group may list fewer fighters than it has points.
        for (const ClusterExt::VectorPointData& point : points)
            if (auto* fighter = dynamic_cast<CombatUnit*>(_baseUnitMono.at(point.index).Get()))
                cluster.soliders.push_back({fighter, fighter->GetUnitVo()});
        clusters.push_back(std::move(cluster));
    }
    return clusters;
}

// Each group adds an arc on the side that faces away from the others.
std::vector<Vec3> UnitCluster::OutlinePoints() const {
    const bool isLoneGroup = _clusterSet->size() == 1;
    const Arc arc = isLoneGroup ? kLoneGroupArc : kOuterSideArc;

    std::vector<Vec3> points;
    for (const ClusterExt::Cluster& cluster : *_clusterSet) {
        const Vec3 middle = ClusterExt::CenterOf(cluster);
        // One point gives a radius of 2, and two or more give 4.
        const float radius = std::min(kRadiusPerUnit * static_cast<float>(cluster.size()), kLargestRadius);
        // A lone group's middle can coincide with the centre of all units, which would leave no
        // direction to normalize, so a fixed one is used.
        const Vec3 outward = isLoneGroup ? kForward : Normalized(middle - _clusterCenter);
        points.push_back(middle);
        for (int angle = arc.from; angle <= arc.to; angle += kArcStep)
            points.push_back(middle + AngleAxis(static_cast<float>(angle), kUp) * outward * radius);
    }
    return points;
}

void UnitCluster::DrawOutline() {
    // One hull encloses all groups together, so the ground between them is marked too.
    std::vector<Vec3> hull = ConvexHull::compute(OutlinePoints(), /*loop=*/true);
    polygonShape->points.clear();
    for (Vec3& corner : hull) {
        corner.y = kLineHeight;
        polygonShape->points.emplace_back(corner.x, corner.z);
    }
    // The hull is moved away last, after the polygon has copied its corners.
    if (lineRenderer) lineRenderer->positions = std::move(hull);
}

void UnitCluster::SetOutlineShown(bool isShown) {
    // CalculateCluster also comes here when there is no polygon, to hide the line.
    if (polygonShape) polygonShape->Object()->SetActive(isShown);
    if (lineRenderer) lineRenderer->SetEnabled(isShown);
}

}  // namespace fb
