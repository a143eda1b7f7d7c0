#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/ui.h"

namespace fb {

ComponentTypes WithEngineTypes(ComponentTypes types) {
    types.Add<ClipPlayer, Animator, Rig, IKControl>();
    types.Add<VirtualCamera, ImpulseSource, AudioSource>();
    AddUiTypes(types);
    return types;
}

}  // namespace fb
