/*
 * Plays the game's sound effects in answer to signals. The mediator hands the clips to the view as
 * it registers, then connects signals to handlers that choose sound, volume and pitch, and the
 * view plays the result on the next source of a ring. Weapon sounds come from two tables, one for
 * shots and one for hits, and a weapon without a row stays silent. A sound is either flat, with
 * spatial blend 0, or placed in the world, with blend 1.
 */
#include "game/presentation/sound/sound_manager.h"

#include <algorithm>
#include <span>

#include "engine/audio/audio_source.h"
#include "game/core/models/game_model.h"
#include "game/core/models/resource_models.h"
#include "game/core/records/building_vo.h"
#include "game/core/records/unit_vo.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/projectile_signals.h"

namespace fb {
namespace {

// One row of a weapon table. A row that leaves out the last two fields plays at volume 1 with a
// varying pitch.
struct WeaponSound {
    WeaponType weapon;
    SoundType sound;
    float volume = 1;
    bool variesInPitch = true;
};

// Keep one row for each weapon: FindSound stops at the first match, so a second row would never be
// heard.
constexpr WeaponSound kFireSounds[] = {
    {WeaponType::MAUSER_RIFLE, SoundType::MAUSER_FIRE, 0.35f},
    {WeaponType::TANK_CANNON, SoundType::TANK_FIRE, 1.3f},
    {WeaponType::AK, SoundType::AK_FIRE, 0.25f},
    {WeaponType::SHOTGUN, SoundType::SHOTGUN_FIRE, 0.5f},
    {WeaponType::MORTAR, SoundType::MORTAR_FIRE, 1},
    {WeaponType::FLAMETHROWER, SoundType::FLAMETHROWER_FIRE, 0.25f},
    {WeaponType::BAZOOKA, SoundType::BAZOOKA_FIRE, 0.5f},
    {WeaponType::BOMB, SoundType::BOMB_FIRE, 1, /*variesInPitch=*/false},
};

constexpr float kExplosionVolume = 1.2f;
// MAUSER_RIFLE, AK, SHOTGUN and FLAMETHROWER have no row, so their hits are silent.
// OnProjectileHit does not read `variesInPitch`; a hit varies in pitch whatever its row says.
constexpr WeaponSound kHitSounds[] = {
    {WeaponType::TANK_CANNON, SoundType::TANK_EXPLOSION, kExplosionVolume},
    {WeaponType::MORTAR, SoundType::MORTAR_EXPLOSION, kExplosionVolume},
    {WeaponType::BAZOOKA, SoundType::BAZOOKA_EXPLOSION, kExplosionVolume},
    {WeaponType::BOMB, SoundType::BOMB_EXPLOSION, kExplosionVolume},
    {WeaponType::HELICOPTER_ROCKET_EXPLOSION, SoundType::BOMB_EXPLOSION, kExplosionVolume},
};

constexpr float kLowestPitch = 0.7f;
constexpr float kHighestPitch = 1.5f;
constexpr float kSpendVolume = 0.25f;
constexpr float kCollectVolume = 0.5f;
constexpr float kChargeVolume = 0.5f;

// Null means that the weapon has no sound. Otherwise the result points into the caller's table,
// which must outlive it, as the constant tables above do.
const WeaponSound* FindSound(std::span<const WeaponSound> sounds, WeaponType weapon) {
    const auto found = std::ranges::find(sounds, weapon, &WeaponSound::weapon);
    return found == sounds.end() ? nullptr : &*found;
}

}  // namespace

void SoundManagerView::ListFields(Fields& fields) {
    MVCView::ListFields(fields);
    fields("audioSourceCount", audioSourceCount)("pfAudioSource", pfAudioSource);
    fields.Check([this] { return audioSourceCount > 0 && pfAudioSource ? "" : "it needs at least one audio source"; });
}

void SoundManagerView::Init(std::map<SoundType, AudioClipRef> clips) {
    _clips = std::move(clips);
    InitAudioSources();
}

void SoundManagerView::InitAudioSources() {
    // Tops the ring up instead of rebuilding it: with 64 wanted and 10 present, 54 are made, and a
    // second call makes none.
    while (std::ssize(audioSources) < audioSourceCount)
        audioSources.emplace_back(pfAudioSource->Instantiate(Object())->Require<AudioSource>());
}

AudioSource* SoundManagerView::GetNextAudioSource() {
    // On an empty ring `at` throws here, before the modulo below could divide by zero. With 64
    // sources, index 63 is followed by 0.
    AudioSource* source = audioSources.at(_nextAudioSourceIndex);
    _nextAudioSourceIndex = (_nextAudioSourceIndex + 1) % audioSources.size();
    return source;
}

void SoundManagerView::PlayClipSpatial(SoundType type, float pitch, float volume) {
    // Blend 0 makes the sound flat, so the source may stay wherever its last use left it.
    PrepareSource(type, pitch, volume, /*spatialBlend=*/0)->Play();
}

void SoundManagerView::PlayClipAt(Vec3 position, SoundType type, float pitch, float volume) {
    AudioSource* source = PrepareSource(type, pitch, volume, /*spatialBlend=*/1);
    source->Object()->SetPosition(position);
    source->Play();
}

AudioSource* SoundManagerView::PrepareSource(SoundType type, float pitch, float volume, float spatialBlend) {
    // Looked up before a source is taken, so a sound without a clip throws without moving the ring
    // on.
    const AudioClipRef& clip = _clips.at(type);
    AudioSource* source = GetNextAudioSource();
    // All four values are set on each play, because the source still holds those of its previous
    // sound.
    source->clip = clip;
    source->pitch = pitch;
    source->volume = volume;
    source->spatialBlend = spatialBlend;
    return source;
}

void SoundManagerMediator::OnRegister() {
    using enum SoundType;
    const auto flat = [this](SoundType sound, float volume = 1) {
        // Sound and volume are captured by copy, since the handler runs long after this method has
        // returned.
        return [=, this] { view->PlayClipSpatial(sound, 1, volume); };
    };
    const auto atUnit = [this](SoundType sound) {
        return [=, this](const std::shared_ptr<UnitVo>& unit) {
            view->PlayClipAt(unit->gameObjectRef->Position(), sound);
        };
    };

    // The clips must be there before the first signal is connected; a sound played earlier would
    // find an empty map and throw.
    view->Init(_soundModel->GetSoundList());

    Listen(_projectileSignals->OnProjectileSpawned, &SoundManagerMediator::OnProjectileSpawned);
    Listen(_projectileSignals->OnProjectileHit, &SoundManagerMediator::OnProjectileHit);
    Listen(_modelSignals->OnPlayerCurrencyChanged, [this](const ModelSignals::PlayerCurrencyChangeArgs& change) {
        view->PlayClipSpatial(change.isSpend ? TAG_SPEND : TAG_COLLECT, 1,
                              change.isSpend ? kSpendVolume : kCollectVolume);
    });
    Listen(_modelSignals->OnPlayerCurrencyMaxCapacity, flat(MAX_CAPACITY));
    Listen(_modelSignals->OnHqBuildingLevelUpdated, &SoundManagerMediator::OnHqBuildingLevelUpdated);
    Listen(_gameplaySignals->OnSpawnerBuildingUnitSpawned, atUnit(NEW_SOLDIER_SPAWNED));
    Listen(_gameplaySignals->OnUnitGrabbedAmmo, atUnit(SOLDIER_EQUIP_WEAPON));
    Listen(_gameplaySignals->OnChargeAreaEnter, flat(CHARGE_AREA_ENTER));
    Listen(_gameplaySignals->OnCombatStarted, flat(CHARGE, kChargeVolume));
    Listen(_gameplaySignals->OnNukeButtonClick, flat(NUKE_BUTTON_CLICK));
    Listen(_gameplaySignals->OnNukeFired, flat(NUKE_ALARM));
    Listen(_gameplaySignals->OnNukeExploded, flat(NUKE_EXPLODE));
    Listen(_gameplaySignals->OnPlayerDied, flat(PLAYER_DEAD));
    Listen(_gameplaySignals->OnPlayerRevived, flat(PLAYER_RESPAWN));
}

void SoundManagerMediator::OnProjectileSpawned(Vec3 position, WeaponType weapon) {
    // A BOMB row turns variation off and plays at pitch 1; the other shots get a random pitch
    // between 0.7 and 1.5.
    if (const WeaponSound* fire = FindSound(kFireSounds, weapon))
        view->PlayClipAt(position, fire->sound, fire->variesInPitch ? RandomPitch() : 1, fire->volume);
}

void SoundManagerMediator::OnProjectileHit(Vec3 position, WeaponType weapon) {
    if (const WeaponSound* hit = FindSound(kHitSounds, weapon))
        view->PlayClipAt(position, hit->sound, RandomPitch(), hit->volume);
}

void SoundManagerMediator::OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building) {
    // While the game is blocked, level changes make no sound. Otherwise a rank area is heard flat,
    // and other buildings are heard from where they stand.
    if (_gameModel->Status().Has(GameStatus::Blocked)) return;
    if (building->buildingType == BuildingType::RANK_AREA)
        view->PlayClipSpatial(SoundType::RANK_UP);
    else
        view->PlayClipAt(building->gameObjectRef->Position(), SoundType::BUILDING_UPGRADED);
}

float SoundManagerMediator::RandomPitch() { return _pitches.Range(kLowestPitch, kHighestPitch); }

}  // namespace fb
