/*
 * Checks that click sounds reuse finished sources and that the music switch is remembered, by
 * counting child objects and reading mixer volumes.
 */
#include "services/audio/audio_mrg.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

class EditionAudio : public EngineTest {
protected:
    AudioMrg* StartAudio() {
        auto* audio = SceneObject::Create("Audio")->Add<AudioMrg>();
        RunFrames();
        return audio;
    }
};

TEST_F(EditionAudio, ClicksTakeANewSourceOnlyWhileNoneHasFinished) {
    AudioMrg* audio = StartAudio();
    const int withoutClicks = audio->Object()->ChildCount();
    audio->PlayButtonClick();
    audio->PlayButtonClick();
    EXPECT_TRUE(audio->IsPlaying("click_btn"));
    RunSeconds(2);
    audio->PlayButtonClick();
    audio->PlayButtonClick();
    // Two clicks at once need two sources. After two seconds both have finished and serve the next
    // pair, so two are added and not four.
    EXPECT_EQ(audio->Object()->ChildCount(), withoutClicks + 2);

    audio->StopSound("click_btn");
    EXPECT_FALSE(audio->IsPlaying("click_btn"));
    EXPECT_TRUE(audio->music->IsPlaying());
}

TEST_F(EditionAudio, ASwitchSilencesOnlyItsOwnGroupAndOutlivesTheRun) {
    StartAudio();
    EXPECT_EQ(AudioSystem::MixerParameter("MusicVolume"), 15);
    AudioMrg::ToggleMusic();
    RunFrames();

    Restart();
    // With the statics cleared, the switch can only come from what was stored.
    AudioMrg::ResetStatics();
    StartAudio();
    EXPECT_EQ(AudioSystem::MixerParameter("MusicVolume"), -80);
    EXPECT_EQ(AudioSystem::MixerParameter("SoundVolume"), 20);
}

}  // namespace
}  // namespace fb
