#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/core/enums/sound_type.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {

class AudioSource;
class PlayerSoldier;

/// Something that the player rides. It takes his steering and his damage, and shows that damage in stages.
class BaseMount : public BaseUnitMono {
public:
    MountType mountType = MountType::NONE;
    /// Whether a heavier stage leaves the lighter ones showing.
    bool isDamageStageAdditive = false;
    /// From the lightest to the heaviest. The first shows below half health.
    std::vector<Handle<SceneObject>> damageStages;
    SoundType idleSound = SoundType::NONE;
    SoundType movingSound = SoundType::NONE;
    AudioClipRef idleClip, movingClip;
    /// Loops the engine's sound. May be missing.
    Handle<AudioSource> audioSource;

    /// The direction is flat, and of length 0 or 1; longer while the power-up runs.
    virtual void Move(Vec3 direction) = 0;
    virtual bool HasDriver() const = 0;
    virtual void AttachDriver(PlayerSoldier* playerSoldier) = 0;
    virtual void DetachCurrentDriver() = 0;

    void TakeDamage(int amount) override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    virtual void UpdateDamageStage();
    void ResetDamageVisuals();
    /// Keeps the engine's sound going: the moving one for a speed above 1, else the idle one.
    void SoundLoop(float speed);
};

}  // namespace fb
