#pragma once

#include <array>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace fb {

class ClipPlayer;

/// Plays a soldier's clips by what he is doing. Asking again for what is playing does not restart it, except to fire.
class UnitAnimation : public Component {
public:
    enum class ClipType { MOVE, AIM, FIRE, DIE, IDLE, INJURED, AIM_MOVE };

    struct ClipMap {
        void ListFields(Fields& fields);

        ClipType clipType = ClipType::MOVE;
        AnimationClipRef animationClip;
    };

    std::vector<ClipMap> clips;
    Handle<ClipPlayer> animation;

    ClipType CurrentPlaying() const { return _currentPlaying; }
    /// Takes effect at once when that type is playing.
    void ReplaceClip(ClipType type, const AnimationClipRef& clip);

    /// Does not cut off a shot, whose clip ends in the aiming pose.
    void PlayAim();
    void PlayAimMove() { SwitchTo(ClipType::AIM_MOVE); }
    void PlayFire() { Play(ClipType::FIRE); }
    void PlayIdle();
    void PlayInjured() { SwitchTo(ClipType::INJURED); }
    void PlayMove() { SwitchTo(ClipType::MOVE); }
    void PlayDead() { SwitchTo(ClipType::DIE); }
    void ToggleMove(bool isMoving);

    void ListFields(Fields& fields) override;

private:
    static constexpr size_t kClipTypeCount = static_cast<size_t>(ClipType::AIM_MOVE) + 1;

    void OnCreate() override;
    void OnDisable() override { _currentPlaying = ClipType::MOVE; }
    void SwitchTo(ClipType type) {
        if (type != _currentPlaying) Play(type);
    }
    void Play(ClipType type);
    AnimationClipRef& ClipOf(ClipType type) { return _clipMap[static_cast<size_t>(type)]; }

    std::array<AnimationClipRef, kClipTypeCount> _clipMap;
    ClipType _currentPlaying = ClipType::MOVE;
};

const EnumNames& NamesOf(UnitAnimation::ClipType);

}  // namespace fb
