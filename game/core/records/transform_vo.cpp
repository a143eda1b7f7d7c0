/*
 * Builds poses from scene objects or from given values, lists their fields and formats vectors and
 * quaternions as text.
 */
#include "game/core/records/transform_vo.h"

#include <fmt/core.h>

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace fb {

const TransformVo TransformVo::Empty;

std::string ToString(const SerializableVector3& vector) {
    return fmt::format("[{}, {}, {}]", vector.x, vector.y, vector.z);
}

std::string ToString(const SerializableQuaternion& quaternion) {
    return fmt::format("[{}, {}, {}, {}]", quaternion.x, quaternion.y, quaternion.z, quaternion.w);
}

TransformVo::TransformVo(const SceneObject* source, bool useGlobal) {
    // Must come first, as both branches below read from `source`.
    if (!source) ThrowNullHandle(typeid(source));
    *this = useGlobal ? TransformVo(source->Position(), source->Rotation(), source->LocalScale(), true)
                      : TransformVo(source->LocalPosition(), source->LocalRotation(), source->LocalScale(), false);
}

// A pose made here counts as valid whatever its values. `isLocal` is the inverse of `useGlobal`:
// passing true stores false.
TransformVo::TransformVo(Vec3 position, Quat rotation, Vec3 scale, bool useGlobal)
    : isValid(true), position(position), rotation(rotation), scale(scale), isLocal(!useGlobal) {}

void TransformVo::ListFields(Fields& fields) {
    fields("isValid", isValid)("position", position)("rotation", rotation)("scale", scale)("isLocal", isLocal);
}

}  // namespace fb
