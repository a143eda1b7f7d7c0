#pragma once

#include <string_view>

#include "services/audio/audio_source_pool.h"

namespace fb {

/// The edition's music and interface sounds, with their three switches. The game's own sound setting applies on top.
/// Clips go by their `AudioClipPath`.
class AudioMrg : public Component {
public:
    // The switches' keys in the preferences.
    static constexpr std::string_view isSoundActive_ = "isSoundActive";
    static constexpr std::string_view isMusicActive_ = "isMusicActive";
    static constexpr std::string_view isVibrateActive_ = "isVibrateActive";

    static inline bool isSoundActive = true;
    static inline bool isMusicActive = true;
    static inline bool isVibrateActive = true;
    static inline Handle<AudioMrg> instance;

    static void ToggleSound();
    static void ToggleMusic();
    static void ToggleVibrate(bool isActive);
    static void UpdateSoundState();
    static void UpdateMusicState();
    static void ResetStatics();

    /// Music that is already playing goes on.
    void PlayMusic(std::string_view path, bool loop);
    void PlaySound(std::string_view path, bool loop);
    void PlayButtonClick();
    void OnPlayMoneyFX() { PlayButtonClick(); }
    void StopSound(std::string_view path);
    bool IsPlaying(std::string_view path) const;
    bool IsMute(std::string_view path) const;
    void PhoneShock();

    void ListFields(Fields& fields) override;

    AudioSourcePool audioSourcePool;
    MixerGroup musicMixer = MixerGroup::MUSIC;
    MixerGroup soundMixer = MixerGroup::SOUND;
    Handle<AudioSource> music;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Makes the button on its object click audibly.
class ButtonSound : public Component {
    void OnStart() override;
};

}  // namespace fb
