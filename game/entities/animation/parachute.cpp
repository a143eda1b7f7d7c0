/*
 * Animates the canopy by one blend weight, with at most one tween at a time.
 */
#include "game/entities/animation/parachute.h"

#include "engine/render/mesh_renderer.h"

namespace fb {

void Parachute::Open(float seconds) { BlendTo(MeshRenderer::kFullBlend, seconds); }

void Parachute::BlendTo(float weight, float seconds) {
    MeshRenderer* canopy = _skinnedMeshRenderer;
    const auto get = [canopy] { return canopy->blendWeight; };
    const auto set = [canopy](float value) { canopy->blendWeight = value; };
    // Otherwise an unfinished opening and a new closing would both write the weight. The new tween
    // starts from the weight reached so far.
    _tween.Kill();
    _tween = tween::To(this, canopy, get, set, weight, seconds);
}

void Parachute::ListFields(Fields& fields) {
    fields("skinnedMeshRenderer", _skinnedMeshRenderer);
    fields.Check([this] { return _skinnedMeshRenderer ? "" : "skinnedMeshRenderer is needed"; });
}

}  // namespace fb
