#include "game/core/rules/clustering.h"

#include <algorithm>

namespace fb::ClusterExt {
namespace {

std::vector<size_t> Neighbours(std::span<const VectorPointData> points, size_t of, double epsilon) {
    std::vector<size_t> neighbours;
    for (size_t i = 0; i < points.size(); ++i) {
        const double dx = points[i].Point.X - points[of].Point.X;
        const double dy = points[i].Point.Y - points[of].Point.Y;
        if (dx * dx + dy * dy <= epsilon * epsilon) neighbours.push_back(i);
    }
    return neighbours;
}

}  // namespace

VectorPointData ConvertToPoint(Vec3 position, int index) { return {{position.x, position.z}, index}; }

Vec3 ConvertToVector3(GroundPoint point) { return {static_cast<float>(point.X), 0, static_cast<float>(point.Y)}; }

std::vector<Cluster> FindClusters(std::span<const VectorPointData> points, double epsilon, int minPoints) {
    std::vector<Cluster> clusters;
    std::vector<bool> isTaken(points.size());
    for (size_t seed = 0; seed < points.size(); ++seed) {
        if (isTaken[seed] || std::ssize(Neighbours(points, seed, epsilon)) < minPoints) continue;

        std::vector<size_t> members{seed};
        isTaken[seed] = true;
        for (size_t visited = 0; visited < members.size(); ++visited) {
            const std::vector<size_t> neighbours = Neighbours(points, members[visited], epsilon);
            if (std::ssize(neighbours) < minPoints) continue;
            for (size_t neighbour : neighbours) {
                if (!isTaken[neighbour]) members.push_back(neighbour);
                isTaken[neighbour] = true;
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
