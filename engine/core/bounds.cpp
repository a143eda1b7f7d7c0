/*
 * Fits boxes around points, other boxes and their own image under a matrix.
 */
#include "engine/core/bounds.h"

namespace fb {

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Without this, an empty box would come back as a point, as its center and size are both zero.
    if (IsEmpty()) return {};
    // With absolute columns the turned sides add up and never cancel: a size of 2, 4, 2 turned a
    // quarter about z becomes 4, 2, 2.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * glm::vec4(Center(), 1)), reach * Size());
}

}  // namespace fb
