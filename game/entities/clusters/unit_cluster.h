#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/records/combat_vos.h"
#include "game/core/rules/clustering.h"
#include "game/entities/units/unit_ref.h"

namespace fb {

class LineRenderer;
class Polygon;

/// Finds the groups that its units stand in, and marks the ground that they hold.
class UnitCluster : public Component {
public:
    /// At the world's origin, on an object of its own.
    Handle<Polygon> polygonShape;
    Handle<LineRenderer> lineRenderer;
    /// A group needs this many units within `epsilon` of one of them, itself included.
    int minPointPerCluster = 10;
    float epsilon = 0.1f;

    /// The mean position of all units at the last calculation.
    Vec3 ClusterCenter() const { return _clusterCenter; }

    /// Leaves out the units that do not count for clustering, and takes them off the caller's list as well.
    void AddUnits(std::vector<BaseUnitMono*>& baseUnits);
    void AddUnit(BaseUnitMono* unit) { _baseUnitMono.emplace_back(unit); }
    void ClearAll() { _baseUnitMono.clear(); }
    void ClearAllDeadAndNullUnits();

    void CalculateCluster();
    /// The groups of the last calculation, since which the units must not have changed. Absent without any unit.
    std::optional<std::vector<UnitClusterVo>> GetAllClusters();

    void ListFields(Fields& fields) override;

private:
    std::vector<Vec3> OutlinePoints() const;
    void DrawOutline();
    void SetOutlineShown(bool isShown);

    std::vector<UnitRef<BaseUnitMono>> _baseUnitMono;
    Vec3 _clusterCenter = kZero;
    std::vector<ClusterExt::VectorPointData> _cachedPoints;
    std::optional<std::vector<ClusterExt::Cluster>> _clusterSet;
};

}  // namespace fb
