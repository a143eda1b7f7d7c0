#include "game/combat/combat_types.h"

#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/sound/sound_manager.h"

namespace fb {

void AddCombatTypes(ComponentTypes& types) { types.Add<CameraManagerView, SoundManagerView>(); }

}  // namespace fb
