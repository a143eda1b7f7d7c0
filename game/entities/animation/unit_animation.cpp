/*
 * Maps what a soldier does to a clip and remembers the current type, which decides whether a
 * request starts anything. The map is filled from the listed clips at creation.
 */
#include "game/entities/animation/unit_animation.h"

#include "engine/animation/clip_player.h"

namespace fb {

const EnumNames& NamesOf(UnitAnimation::ClipType) {
    using enum UnitAnimation::ClipType;
    static const EnumNames names{{MOVE, "MOVE"}, {AIM, "AIM"},         {FIRE, "FIRE"},        {DIE, "DIE"},
                                 {IDLE, "IDLE"}, {INJURED, "INJURED"}, {AIM_MOVE, "AIM_MOVE"}};
    return names;
}

void UnitAnimation::ClipMap::ListFields(Fields& fields) {
    fields("clipType", clipType)("animationClip", animationClip);
}

void UnitAnimation::ListFields(Fields& fields) { fields("clips", clips)("animation", animation); }

void UnitAnimation::OnCreate() {
    // When a type is listed twice, the later entry wins.
    for (const ClipMap& entry : clips) ClipOf(entry.clipType) = entry.animationClip;
}

void UnitAnimation::ReplaceClip(ClipType type, const AnimationClipRef& clip) {
    if (ClipOf(type) == clip) return;
    ClipOf(type) = clip;
    if (type == _currentPlaying) Play(type);
}

void UnitAnimation::PlayAim() {
    if (_currentPlaying != ClipType::FIRE) SwitchTo(ClipType::AIM);
}

void UnitAnimation::PlayIdle() {
    // Without an idle clip the current one goes on.
    if (ClipOf(ClipType::IDLE)) SwitchTo(ClipType::IDLE);
}

// Stopping matters only while MOVE plays, so it does not cut off aiming or a shot.
void UnitAnimation::ToggleMove(bool isMoving) {
    if (isMoving)
        PlayMove();
    else if (_currentPlaying == ClipType::MOVE)
        PlayIdle();
}

void UnitAnimation::Play(ClipType type) {
    _currentPlaying = type;
    // Lets a second shot start its clip over while the first still plays.
    if (type == ClipType::FIRE) animation->Stop();
    animation->Play(ClipOf(type));
}

}  // namespace fb
