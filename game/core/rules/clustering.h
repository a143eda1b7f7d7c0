#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

/// Finds the groups that units stand in.
namespace fb::ClusterExt {

/// A place on the ground plane: X is the world's x and Y the world's z.
struct GroundPoint {
    double X = 0;
    double Y = 0;
};

/// A point to cluster, and the position of its unit in the caller's list.
struct VectorPointData {
    GroundPoint Point;
    int index = 0;
};

using Cluster = std::vector<VectorPointData>;

VectorPointData ConvertToPoint(Vec3 position, int index);
Vec3 ConvertToVector3(GroundPoint point);

/// Density-based clustering (DBSCAN). A point is dense when at least `minPoints` points, itself included, lie within
/// `epsilon` of it; a cluster is dense points that reach one another, and their neighbours. Other points are left out.
/// Clusters come in the order of their first dense point and list their points in the given order.
std::vector<Cluster> FindClusters(std::span<const VectorPointData> points, double epsilon, int minPoints);

/// The mean of a cluster's points, at height 0. Zero for an empty cluster.
Vec3 CenterOf(const Cluster& cluster);

}  // namespace fb::ClusterExt
