/*
 * Extends the game's table of component types with the engine's own for physics, animation,
 * camera, audio, UI and rendering. `Engine` passes the result to its `World`, so a built-in
 * component has to be listed here to be in that table.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/environment.h"
#include "engine/render/markings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui.h"

namespace fb {

ComponentTypes WithEngineTypes(ComponentTypes types) {
    // `Collider` itself is abstract, so only its concrete kinds are listed.
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody>();
    types.Add<ClipPlayer, Animator, Rig, IKControl>();
    types.Add<VirtualCamera, ImpulseSource, AudioSource>();
    AddUiTypes(types);
    types.Add<Environment, MeshRenderer, ParticleSystem, LineRenderer, Rectangle, Disc, Polygon>();
    return types;
}

}  // namespace fb
