/*
 * Switches the engine between its idle and moving clips, by how far the truck has moved since the
 * last frame.
 */
#include "game/entities/vehicles/cargo_truck.h"

#include "engine/core/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "game/core/config/resource_config.h"

namespace fb {

void CargoTruck::ListFields(Fields& fields) {
    fields("audioSource", audioSource)("idleSound", idleSound)("movingSound", movingSound);
}

void CargoTruck::OnCreate() {
    if (!audioSource) return;
    const auto& sounds = Assets::Shared<CD_SoundList>(CD_SoundList::kPath)->sounds;
    _idleClip = sounds.at(idleSound);
    _movingClip = sounds.at(movingSound);
    audioSource->loop = true;
}

void CargoTruck::OnUpdate() {
    constexpr float kSlowestDrive = 1;
    if (!audioSource || Time::Delta() == 0) return;
    const Vec3 position = Object()->Position();
    // The zero vector means that no position is known yet, so a jump made while disabled does not
    // count as speed. Moving 0.05 in 0.02 seconds gives 2.5, which is above 1 and selects the
    // moving clip.
    const float speed = _prevPosition == kZero ? 0 : Distance(position, _prevPosition) / Time::Delta();
    _prevPosition = position;
    audioSource->clip = speed > kSlowestDrive ? _movingClip : _idleClip;
}

}  // namespace fb
