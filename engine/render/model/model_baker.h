#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/geometry.h"
#include "engine/render/model/shapes.h"

namespace fb {

/// Shapes turned into triangles, with those that cast their shadow.
struct BakedShapes {
    Geometry visible;
    Geometry shadow;

    void Append(const BakedShapes& other, const Mat4& matrix = Mat4(1));
};

/// One rigid part of a model and the parts that hang on it.
struct BakedPart {
    std::string name;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    BakedShapes shapes;
    std::vector<BakedPart> parts;

    /// Its own shapes and those of all parts below, in its own space.
    BakedShapes Merged() const;
};

/// Reads the model that `name` names; docs/models.md has the format. Bad data throws `DataError`. Every detail bakes
/// into parts of the same names and order.
BakedPart BakeModel(const DataCursor& name, Detail detail = Detail::Full);
/// Throws what `BakeModel` would, in a fraction of the time.
void ProofreadModel(const DataCursor& name);

}  // namespace fb
