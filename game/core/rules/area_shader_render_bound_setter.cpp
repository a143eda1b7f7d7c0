/*
 * Overrides the bounds of its object's mesh once, at the start, with a box around the origin.
 */
#include "game/core/rules/area_shader_render_bound_setter.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/records/transform_vo.h"

namespace fb {

void AreaShaderRenderBoundSetter::ListFields(Fields& fields) {
    fields("useCustomSize", useCustomSize)("customSize", customSize);
}

void AreaShaderRenderBoundSetter::OnStart() {
    constexpr float kDefaultSize = 4;
    // `customSize` counts only while `useCustomSize` is set; otherwise its value is ignored and
    // the default applies.
    const Vec3 size = useCustomSize ? customSize : Vec3(kDefaultSize);
    Object()->Require<MeshRenderer>()->boundsOverride = Bounds::Around(kZero, size);
    Log::Info("Mesh Bound Set {}", ToString(size));
}

}  // namespace fb
