#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/core/enums/sound_type.h"

namespace fb {

/// A truck of the base's transfer. Others move it; it only picks the engine sound that fits its speed.
class CargoTruck : public Component {
public:
    void ListFields(Fields& fields) override;

    Handle<AudioSource> audioSource;
    SoundType idleSound = SoundType::NONE;
    SoundType movingSound = SoundType::NONE;

private:
    void OnCreate() override;
    void OnEnable() override { _prevPosition = kZero; }
    void OnUpdate() override;

    AudioClipRef _idleClip, _movingClip;
    Vec3 _prevPosition = kZero;
};

}  // namespace fb
