#pragma once

#include <string>

#include "engine/core/math.h"

namespace fb {

class Fields;
class SceneObject;

/// The engine's own types can be saved as they are.
using SerializableVector3 = Vec3;
using SerializableQuaternion = Quat;

/// "[x, y, z]" and "[x, y, z, w]".
std::string ToString(const SerializableVector3& vector);
std::string ToString(const SerializableQuaternion& quaternion);

/// A pose, in the world or in the parent's space. The default one is all zero and not valid.
struct TransformVo {
    static const TransformVo Empty;

    TransformVo() = default;
    /// The scale is the local one either way.
    TransformVo(const SceneObject* source, bool useGlobal);
    TransformVo(Vec3 position, Quat rotation, Vec3 scale, bool useGlobal);

    void ListFields(Fields& fields);

    bool isValid = false;
    SerializableVector3 position{0, 0, 0};
    SerializableQuaternion rotation{0, 0, 0, 0};
    SerializableVector3 scale{0, 0, 0};
    bool isLocal = false;
};

}  // namespace fb
