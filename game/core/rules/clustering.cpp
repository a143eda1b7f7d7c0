#include "game/core/rules/clustering.h"

#include <algorithm>
#include <numeric>

namespace fb::ClusterExt {
namespace {

bool AreNeighbours(const VectorPointData& a, const VectorPointData& b, double epsilon) {
    const double dx = a.Point.X - b.Point.X;
    const double dy = a.Point.Y - b.Point.Y;
    return dx * dx + dy * dy <= epsilon * epsilon;
}

bool IsDense(std::span<const VectorPointData> points, size_t of, double epsilon, int minPoints) {
    int missing = minPoints - 1;
    for (size_t i = 0; i < points.size() && missing > 0; ++i)
        if (i != of && AreNeighbours(points[i], points[of], epsilon)) --missing;
    return missing <= 0;
}

}  // namespace

VectorPointData ConvertToPoint(Vec3 position, int index) { return {{position.x, position.z}, index}; }

Vec3 ConvertToVector3(GroundPoint point) { return {static_cast<float>(point.X), 0, static_cast<float>(point.Y)}; }

std::vector<Cluster> FindClusters(std::span<const VectorPointData> points, double epsilon, int minPoints) {
    std::vector<Cluster> clusters;
    // Only the points that no cluster has taken yet are searched, and in a crowd those soon run out.
    std::vector<size_t> untaken(points.size());
    std::iota(untaken.begin(), untaken.end(), 0);
    for (size_t seed = 0; seed < points.size(); ++seed) {
        if (!std::ranges::binary_search(untaken, seed) || !IsDense(points, seed, epsilon, minPoints)) continue;

        std::vector<size_t> members{seed};
        std::erase(untaken, seed);
        for (size_t visited = 0; visited < members.size(); ++visited) {
            const size_t member = members[visited];
            if (!IsDense(points, member, epsilon, minPoints)) continue;
            std::erase_if(untaken, [&](size_t other) {
                const bool joins = AreNeighbours(points[member], points[other], epsilon);
                if (joins) members.push_back(other);
                return joins;
            });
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
