/*
 * Plays the game's own sounds through the mixer into an offline device, and measures the peaks
 * that come out. `Listen` advances the game and takes the sound of each frame in step with it, so
 * no test depends on real time or on a sound card. How loud a file is matters little, because
 * volumes are compared as ratios to an earlier measurement of the same sound.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/assets.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

/// Listens to the real mixer.
class Audio : public EngineTest {
protected:
    static constexpr int kRate = 48000;

    Audio() {
        auto device = AudioDevice::OpenOffline(kRate);
        // The pointer is taken before the device is handed over. `AudioSystem` owns it from then
        // on, and `Listen` only borrows it.
        _device = device.get();
        AudioSystem::SetDevice(std::move(device));
        Camera::Main()->shot = {{0, 30, -25}, LookRotation({0, -30, 25})};
    }

    static AudioSource* Source(const std::string& sound, bool loop = false) {
        auto* source = SceneObject::Create(sound)->Add<AudioSource>();
        source->clip = AudioClip::Load("Sounds/" + sound + ".wav");
        source->loop = loop;
        return source;
    }

    /// Runs the game, and answers the left and right peaks.
    Vec2 Listen(float seconds) {
        Vec2 peak{0, 0};
        // One frame of stereo: 48000 / 60 = 800 pairs, or 1600 values. Left and right alternate,
        // so even places are left and odd ones right.
        std::vector<float> samples(2 * kRate / 60);
        for (float time = 0; time < seconds; time += Time::kStep) {
            RunFrames();
            _device->Capture(samples);
            for (size_t i = 0; i < samples.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
        }
        return peak;
    }

    /// The same, once a change has settled.
    Vec2 Level() {
        // The peaks of the first tenth of a second are thrown away, as they may still hold the old
        // volume.
        Listen(0.1f);
        return Listen(1);
    }

private:
    AudioDevice* _device;
};

TEST_F(Audio, AHundredAndFiftyLoudPlaysInOneFrameDoNotClip) {
    for (int i = 0; i < 150; ++i) {
        AudioSource* source = Source("TANK_FIRE");
        source->volume = 1.3f;
        source->Play();
    }
    const float peak = Listen(1).x;
    // The lower bound keeps a mixer that merely goes silent under the load from passing.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.001f);
}

TEST_F(Audio, CopiesOfAClipStartedInOneFrameAddUpAsACrowdAndLaterOnesAreWhole) {
    const auto play = [](int copies) {
        for (int i = 0; i < copies; ++i) {
            AudioSource* source = Source("AK_FIRE");
            // So quiet that even sixteen copies in step would reach only 0.16 of full scale, where
            // the limit on loud sums does not blur the ratio.
            source->volume = 0.01f;
            source->Play();
        }
    };
    play(1);
    const float single = Listen(0.5f).x;
    ASSERT_GT(single, 0.0005f);

    // In step, sixteen copies at full volume would be sixteen times as loud; the crowd's 1, 1/√2, 1/√3 ... sum to six.
    play(16);
    EXPECT_THAT(Listen(0.5f).x / single, testing::AllOf(testing::Gt(4.f), testing::Lt(8.f)));
    play(1);
    // The crowd counts only copies started together, so a single play in a later frame is as loud
    // as the first.
    EXPECT_NEAR(Listen(0.5f).x / single, 1, 0.02);
}

TEST_F(Audio, VolumesMultiplyAndTheGroupsAreSeparate) {
    AudioSource* source = Source("PLANE_IDLE", true);
    source->group = MixerGroup::MUSIC;
    source->Play();
    const float full = Level().x;
    ASSERT_GT(full, 0.05f);

    // Turning the sound group all the way down must not touch this source, which plays in the
    // music group.
    AudioSystem::SetMixerParameter("SoundVolume", -80);
    source->volume = 1.3f;
    EXPECT_NEAR(Level().x / full, 1.3, 0.05);
    AudioSystem::SetMixerParameter("MusicVolume", 14);
    // The source's 1.3 still applies while the group drops to half: 1.3 × 0.5 = 0.65.
    EXPECT_NEAR(Level().x / full, 0.65, 0.05);
    AudioSystem::SetMasterVolume(0);
    EXPECT_LT(Level().x, 0.001f);
    // Silence is not an end: a muted loop plays on and can be heard again later.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Audio, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    AudioSource* source = Source("JEEP_IDLE", true);
    source->spatialBlend = 1;
    source->Object()->SetPosition({10, 0, 0});
    source->Play();
    // The camera looks along z from above the middle, so a source at x = 10 is on the right, which
    // is `y` of the peaks.
    const Vec2 near = Level();
    EXPECT_GT(near.y, 1.3f * near.x);
    source->Object()->SetPosition({100, 0, 0});
    EXPECT_LT(Level().y, 0.001f);
}

TEST_F(Audio, APlayLastsByItsPitchInRealTimeAndWaitsWhilePaused) {
    Time::SetScale(0);
    AudioSource* source = Source("JEEP_IDLE");
    source->pitch = 2;
    source->Play();
    engine->SetPaused(true);
    RunSeconds(1);
    engine->SetPaused(false);
    // At double pitch the clip lasts half a second: it still plays after 0.45 and has ended by
    // 0.55. Neither the second spent paused nor the time scale of 0 counts.
    RunSeconds(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ALoopChangesOverToANewClipAndEndsWithItsObject) {
    AudioSource* source = Source("RADIO_RING", true);
    source->Play();
    const float before = Level().x;
    source->clip = AudioClip::Load("Sounds/FLAMETHROWER_FIRE.wav");
    // The new clip is more than twice as loud as the old, which shows that the running loop took
    // it up without another `Play`.
    EXPECT_GT(Level().x, 2 * before);
    source->Object()->Destroy();
    EXPECT_LT(Level().x, 0.001f);
}

TEST_F(Audio, EverySoundLoadsWithHeadroomAndBadFilesAreRefused) {
    const std::vector<std::string> sounds = Assets::List("Sounds", ".wav");
    ASSERT_FALSE(sounds.empty());
    for (const std::string& path : sounds) {
        const auto [lowest, highest] = std::ranges::minmax(AudioClip::Load(path + ".wav")->Samples());
        // Samples have 16 bits. The peak must be loud enough to hear and still stay below the
        // limit of 32767.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(32000))) << path;
    }
    // The length is given because the text contains zero bytes, where a plain string would end.
    // The chunk claims far more bytes than the two that follow.
    EXPECT_THROW(AudioClip("cut", std::string_view("RIFF\0\0\0\0WAVEfmt \xff\xff\xff\xff..", 22)), DataError);
    EXPECT_THROW(Spawn(R"({"components": {"AudioSource": {"clip": "Sounds/Missing.wav"}}})"), DataError);
}

}  // namespace
}  // namespace fb
