/*
 * Registers component classes from the contexts, the boot flow and the managers in the table that
 * the caller passes in. Callers need only the small header, and none of the headers included here.
 */
#include "game/core/contexts/context_types.h"

#include "game/core/contexts/game_context.h"
#include "game/core/contexts/level_context.h"
#include "game/core/contexts/ui_context.h"
#include "game/core/flow/boot.h"
#include "game/presentation/managers/building_managers.h"
#include "game/presentation/managers/player_view.h"
#include "game/presentation/managers/unit_manager.h"

namespace fb {

void AddContextTypes(ComponentTypes& types) {
    types.Add<LoadMainScene, LoadingScene_, GameRoot, LevelRoot, UIRoot>();
    types.Add<UnitManagerView, HqBuildingManagerView, BuildingManagerView, PlayerView>();
}

}  // namespace fb
