#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "framework/views/mediator.h"
#include "framework/views/view.h"
#include "game/core/enums/sound_type.h"
#include "game/core/enums/unit_enums.h"

namespace fb {

class AudioSource;
class HqBuildingVo;
class IGameModel;
class ISoundModel;
struct GameplaySignals;
struct ModelSignals;
struct ProjectileSignals;

/// Plays one-shot sounds on a ring of sources. Each play takes the next source, even one that is still sounding.
class SoundManagerView : public MVCView {
public:
    int audioSourceCount = 64;
    TemplateRef pfAudioSource;
    std::vector<Handle<AudioSource>> audioSources;

    void Init(std::map<SoundType, AudioClipRef> clips);
    /// Makes the sources that are still missing.
    void InitAudioSources();
    AudioSource* GetNextAudioSource();

    /// Flat: heard alike wherever the camera is. Both throw for a sound without a clip.
    void PlayClipSpatial(SoundType type, float pitch = 1, float volume = 1);
    void PlayClipAt(Vec3 position, SoundType type, float pitch = 1, float volume = 1);

    void ListFields(Fields& fields) override;

private:
    AudioSource* PrepareSource(SoundType type, float pitch, float volume, float spatialBlend);

    size_t _nextAudioSourceIndex = 0;
    std::map<SoundType, AudioClipRef> _clips;
};

/// Gives the events of the game their sounds.
class SoundManagerMediator : public Mediator<SoundManagerView> {
    Inject<ISoundModel> _soundModel{this};
    Inject<ProjectileSignals> _projectileSignals{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<IGameModel> _gameModel{this};

    void OnRegister() override;
    void OnProjectileSpawned(Vec3 position, WeaponType weapon);
    void OnProjectileHit(Vec3 position, WeaponType weapon);
    void OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building);
    float RandomPitch();

    RandomStream _pitches = Random::Branch("sound pitches");
};

}  // namespace fb
