/*
 * Gives a mount its engine sound and its visible damage. The two clips are looked up once at
 * creation and then chosen by speed. The damage stages follow the health ratio, and are brought up
 * to date when the unit's data is set and after damage is taken.
 */
#include "game/entities/mounts/base_mount.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "game/core/config/resource_config.h"

namespace fb {

void BaseMount::ListFields(Fields& fields) {
    BaseUnitMono::ListFields(fields);
    fields("mountType", mountType)("isDamageStageAdditive", isDamageStageAdditive)("damageStages", damageStages);
    fields("idleSound", idleSound)("movingSound", movingSound)("audioSource", audioSource);
}

void BaseMount::OnCreate() {
    // Without a source the clips stay unset, and SoundLoop, which uses the source unchecked, must
    // not be called.
    if (!audioSource) return;
    const auto& sounds = Assets::Shared<CD_SoundList>(CD_SoundList::kPath)->sounds;
    idleClip = sounds.at(idleSound);
    movingClip = sounds.at(movingSound);
    audioSource->loop = true;
}

void BaseMount::SoundLoop(float speed) {
    audioSource->clip = speed > 1 ? movingClip : idleClip;
    if (!audioSource->IsPlaying()) audioSource->Play();
}

void BaseMount::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseUnitMono::OnUnitVoSet(vo);
    // The update below returns early at half health or more and hides nothing, so stages left
    // showing from before must be switched off first.
    ResetDamageVisuals();
    UpdateDamageStage();
}

void BaseMount::TakeDamage(int amount) {
    BaseUnitMono::TakeDamage(amount);
    UpdateDamageStage();
}

void BaseMount::ResetDamageVisuals() {
    for (SceneObject* stage : damageStages) stage->SetActive(false);
}

void BaseMount::UpdateDamageStage() {
    const float ratio = Stats().healthRatio();
    if (ratio >= 0.5f) return;
    const int count = static_cast<int>(damageStages.size());
    // Spreads the lower half of health over the stages. With 4 stages, a ratio of 0.25 gives 0.5 *
    // 3 = 1.5, cut to index 1, and the last stage shows only once the ratio is down to 0.
    const int reached = static_cast<int>(Clamp01(1 - 2 * ratio) * static_cast<float>(count - 1));
    for (int i = 0; i < count; ++i) damageStages[i]->SetActive(isDamageStageAdditive ? i <= reached : i == reached);
}

}  // namespace fb
