#pragma once

#include <optional>

#include "engine/render/geometry.h"
#include "engine/render/model/record_reader.h"

namespace fb {

/// How finely round shapes are cut. `Distant` takes a fifth fewer sides, for copies that are drawn small.
enum class Detail { Full, Distant };

/// The white geometry of a shape that is one primitive, laid along its "axis"; nothing for any other kind of shape.
std::optional<Geometry> ReadPrimitive(RecordReader& shape, Detail detail = Detail::Full);

/// Where the copies of a shape go: the identity alone when it asks for none.
std::vector<Mat4> ReadCopies(RecordReader& shape);

/// "rotate": Euler degrees, or one number for a turn about y.
Quat ReadRotation(RecordReader& record);

/// The [x, z] points under `key`, rounded as the record's "curve" asks.
std::vector<Vec2> ReadPath(RecordReader& record, std::string_view key, bool closed);

/// The point that lies `distance` along a path, or the end of the path.
Vec2 PointAlong(std::span<const Vec2> path, float distance);
float PathLength(std::span<const Vec2> path);

}  // namespace fb
