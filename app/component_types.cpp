/*
 * Collects the registrations of the framework, the game and the edition by passing one table
 * through each Add function in turn. Two types have no such function here and are added directly.
 * The table is returned by value, so each call builds a new one.
 */
#include "app/component_types.h"

#include "framework/framework_types.h"
#include "game/combat/combat_types.h"
#include "game/core/contexts/context_types.h"
#include "game/core/rules/area_shader_render_bound_setter.h"
#include "game/economy/economy_types.h"
#include "game/entities/buildings/building_types.h"
#include "game/entities/mount_types.h"
#include "game/entities/unit_types.h"
#include "game/entities/vehicles/cargo_truck.h"
#include "game/presentation/screens/screen_types.h"
#include "services/edition.h"

namespace fb {

ComponentTypes GameComponentTypes() {
    ComponentTypes types;
    AddFrameworkTypes(types);
    types.Add<AreaShaderRenderBoundSetter>();
    AddUnitTypes(types);
    AddMountTypes(types);
    AddBuildingTypes(types);
    AddEconomyTypes(types);
    AddScreenTypes(types);
    AddCombatTypes(types);
    AddContextTypes(types);
    AddEditionTypes(types);
    types.Add<CargoTruck>();
    return types;
}

}  // namespace fb
