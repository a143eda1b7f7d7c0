#include "app/component_types.h"

#include "framework/framework_types.h"
#include "game/core/rules/area_shader_render_bound_setter.h"
#include "game/entities/unit_types.h"

namespace fb {

ComponentTypes GameComponentTypes() {
    ComponentTypes types;
    AddFrameworkTypes(types);
    types.Add<AreaShaderRenderBoundSetter>();
    AddUnitTypes(types);
    return types;
}

}  // namespace fb
