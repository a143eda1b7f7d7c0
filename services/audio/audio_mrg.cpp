/*
 * Plays music from a source of its own and short sounds from a pool, and mutes either kind through
 * its mixer's volume. The switches are static and are read from the preferences on creation,
 * before the start plays the music. Each toggle flips or sets its switch and saves it, and those
 * for sound and music then update the mixer.
 */
#include "services/audio/audio_mrg.h"

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "services/audio/audio_clip_path.h"
#include "services/sdk/porting_sdk.h"

namespace fb {
namespace {

constexpr float kSoundDecibels = 20;
constexpr float kMusicDecibels = 15;
constexpr float kOffDecibels = -80;

AudioClipRef LoadClip(std::string_view path) { return AudioClip::Load(fmt::format("Sounds/{}.wav", path)); }

}  // namespace

void AudioMrg::ListFields(Fields& fields) { fields("musicMixer", musicMixer)("soundMixer", soundMixer); }

void AudioMrg::ResetStatics() { isSoundActive = isMusicActive = isVibrateActive = true; }

void AudioMrg::OnCreate() {
    instance = this;
    // The pool has to be built before the first `PlaySound`, since it needs this object as the
    // parent of its sources and the group they play in.
    audioSourcePool = AudioSourcePool(Object(), soundMixer);
    // A switch that was never saved counts as on, and a saved value other than 1 counts as off.
    isSoundActive = Preferences::GetInt(isSoundActive_, 1) == 1;
    isMusicActive = Preferences::GetInt(isMusicActive_, 1) == 1;
    isVibrateActive = Preferences::GetInt(isVibrateActive_, 1) == 1;
}

void AudioMrg::OnStart() {
    PlayMusic(AudioClipPath::bgm, true);
    // Only the sound volume is left to set, because `PlayMusic` has already set that of the music.
    UpdateSoundState();
}

void AudioMrg::ToggleSound() {
    isSoundActive = !isSoundActive;
    // The bool is stored as 1 or 0, which is what `OnCreate` compares against.
    Preferences::SetInt(isSoundActive_, isSoundActive);
    UpdateSoundState();
}

void AudioMrg::ToggleMusic() {
    isMusicActive = !isMusicActive;
    Preferences::SetInt(isMusicActive_, isMusicActive);
    UpdateMusicState();
}

void AudioMrg::ToggleVibrate(bool isActive) {
    isVibrateActive = isActive;
    Preferences::SetInt(isVibrateActive_, isVibrateActive);
}

void AudioMrg::UpdateSoundState() {
    AudioSystem::SetMixerParameter("SoundVolume", isSoundActive ? kSoundDecibels : kOffDecibels);
}

void AudioMrg::UpdateMusicState() {
    // Only the volume changes. The source is not stopped, so music that is switched off keeps
    // running unheard.
    AudioSystem::SetMixerParameter("MusicVolume", isMusicActive ? kMusicDecibels : kOffDecibels);
}

void AudioMrg::PlayMusic(std::string_view path, bool loop) {
    AudioClipRef clip = LoadClip(path);
    // Ahead of the first sample, so that music which is switched off is never heard.
    UpdateMusicState();
    // Each call makes a new source, and `music` then refers to that newest one alone.
    music = SceneObject::Create("bgm", Object())->Add<AudioSource>();
    music->group = musicMixer;
    music->clip = std::move(clip);
    music->loop = loop;
    music->Play();
}

void AudioMrg::PlaySound(std::string_view path, bool loop) {
    audioSourcePool.Play(LoadClip(path), loop);
    UpdateSoundState();
}

void AudioMrg::PlayButtonClick() { PlaySound(AudioClipPath::click_btn, false); }
// The clip is loaded just to be compared, so a match depends on two loads of one path comparing
// equal.
void AudioMrg::StopSound(std::string_view path) { AudioSourcePool::Stop(LoadClip(path)); }
bool AudioMrg::IsPlaying(std::string_view path) const { return audioSourcePool.IsPlaying(LoadClip(path)); }
bool AudioMrg::IsMute(std::string_view path) const { return audioSourcePool.IsMute(LoadClip(path)); }

void AudioMrg::PhoneShock() {
    if (isVibrateActive) Ky::ToolManager::ShockPhone();
}

void ButtonSound::OnStart() {
    auto* button = Object()->Get<Button>();
    if (!button) return;
    button->onClick.Add(this, [] {
        // The manager is looked up at each click and not at the start, so the button may start
        // before the manager exists.
        if (AudioMrg::instance) AudioMrg::instance->PlayButtonClick();
    });
}

}  // namespace fb
