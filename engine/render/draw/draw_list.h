#pragma once

#include "engine/render/draw/flat_batch.h"
#include "engine/render/draw/mesh_batch.h"
#include "engine/render/draw/picture_cache.h"

namespace fb {

/// What renderers add themselves to, once for each drawn frame.
struct DrawList {
    RenderView view;
    Frustum inView;
    MeshBatch meshes;
    FlatBatch flats;
    PictureCache pictures;
};

}  // namespace fb
