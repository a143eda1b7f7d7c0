/*
 * Sends camera and projectile signals into a running game and checks where the camera looks and
 * which audio source plays what. The camera tests step frames and compare the focus on the ground
 * with the player or a building. The sound tests read the ring of sources in SoundManagerView, and
 * asking it for the next source also moves the ring on.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/time/clock.h"
#include "game/core/models/game_model.h"
#include "game/core/records/building_vo.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/projectile_signals.h"
#include "game/presentation/sound/sound_manager.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

using Cameras = GameTest;
using Sounds = GameTest;

bool IsCentred(Vec3 point) { return Distance(Camera::Main()->GroundFocus(), point) < 4; }

TEST_F(Cameras, APanReturnsToThePlayerAfterTwoRealSecondsAndACutStays) {
    auto& signals = game->Get<CameraSignals>();
    SceneObject* target = game->Building("ChargeArea")->gameObjectRef;
    int returns = 0;
    signals.OnPanInOutFinished.AddListener(&owner, [&] { ++returns; });
    const auto runFrames = [&](int count) {
        for (int i = 0; i < count; ++i) game->RunFrame();
    };
    EXPECT_TRUE(IsCentred(game->PlayerPosition()));

    // Scaled time stands still here, so the pan has to run on unscaled time. The return must fall
    // after frame 115 and by frame 180, and be announced once.
    Time::SetScale(0);
    signals.PanInOutToObject.Dispatch(target);
    runFrames(115);
    EXPECT_TRUE(IsCentred(target->Position()));
    EXPECT_EQ(returns, 0);
    runFrames(65);
    EXPECT_TRUE(IsCentred(game->PlayerPosition()));
    EXPECT_EQ(returns, 1);

    signals.CutToObject.Dispatch(target);
    runFrames(1);
    EXPECT_TRUE(IsCentred(target->Position()));
    runFrames(300);
    EXPECT_TRUE(IsCentred(target->Position()));
}

TEST_F(Cameras, APanWhoseLevelEndsNeverReturns) {
    auto& signals = game->Get<CameraSignals>();
    // Fails the test if the end of the pan is announced at all, even after the level has changed.
    signals.OnPanInOutFinished.AddListener(&owner, [] { ADD_FAILURE(); });
    signals.PanInOutToObject.Dispatch(game->Building("ChargeArea")->gameObjectRef);
    SwitchToLevel(1);
    game->Run(3);
    EXPECT_TRUE(IsCentred(game->PlayerPosition()));
}

TEST_F(Sounds, EachEventTakesTheNextSourceOfTheRing) {
    // The loop below stops once the last source has been handed out, so the next sound takes index
    // 0 and the expected names line up with the indices.
    auto* view = game->Level()->GetContextView()->GetInChildren<SoundManagerView>();
    while (view->GetNextAudioSource() != view->audioSources.back()) continue;
    auto& shots = game->Get<ProjectileSignals>();

    // Neither this minigun shot nor the AK hit takes a source: BOMB_FIRE is expected at index 0
    // and BOMB_EXPLOSION right after it.
    shots.OnProjectileSpawned.Dispatch({1, 2, 3}, WeaponType::MINIGUN);
    shots.OnProjectileSpawned.Dispatch({1, 2, 3}, WeaponType::BOMB);
    shots.OnProjectileHit.Dispatch(kZero, WeaponType::AK);
    shots.OnProjectileHit.Dispatch(kZero, WeaponType::HELICOPTER_ROCKET_EXPLOSION);
    // Raising the tent while the status is blocked adds no sound, but the two tags still take one
    // source each.
    game->Get<IGameModel>().Status().Block();
    SetLevel("Tent2", 1);
    Carry(CurrencyType::DOG_TAG_GREY, 2);

    const char* expected[] = {"BOMB_FIRE", "BOMB_EXPLOSION", "TAG_COLLECT", "TAG_COLLECT"};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(view->audioSources[i]->clip->Name(), fmt::format("Sounds/{}.wav", expected[i]));
    EXPECT_EQ(view->audioSources[0]->pitch, 1);
    EXPECT_EQ(view->audioSources[0]->Object()->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(view->audioSources[2]->spatialBlend, 0);
    // The four sounds used indices 0 to 3. This call moves the ring itself, so it comes last.
    EXPECT_EQ(view->GetNextAudioSource(), view->audioSources[4]);
}

TEST_F(Sounds, ShotsAndBlastsVaryInPitchSoThatAVolleyIsNotOneSound) {
    auto* view = game->Level()->GetContextView()->GetInChildren<SoundManagerView>();
    auto& shots = game->Get<ProjectileSignals>();
    const struct {
        WeaponType weapon;
        bool isHit;
        const char* sound;
        float volume;
    } kCases[] = {
        {WeaponType::AK, false, "AK_FIRE", 0.25f},
        {WeaponType::TANK_CANNON, false, "TANK_FIRE", 1.3f},
        {WeaponType::MORTAR, true, "MORTAR_EXPLOSION", 1.2f},
    };
    for (const auto& [weapon, isHit, sound, volume] : kCases) {
        std::set<float> pitches;
        for (int i = 0; i < 20; ++i) {
            // Looks at the source that the play will take: once round the ring brings it up again.
            AudioSource* next = view->GetNextAudioSource();
            // Starts at 1 because the call above was the first step: in a ring of eight, seven
            // more calls complete the round.
            for (size_t step = 1; step < view->audioSources.size(); ++step) view->GetNextAudioSource();
            (isHit ? shots.OnProjectileHit : shots.OnProjectileSpawned).Dispatch(kZero, weapon);
            EXPECT_EQ(next->clip->Name(), fmt::format("Sounds/{}.wav", sound));
            EXPECT_EQ(next->volume, volume) << sound;
            EXPECT_THAT(next->pitch, testing::AllOf(testing::Ge(0.7f), testing::Le(1.5f))) << sound;
            pitches.insert(next->pitch);
        }
        EXPECT_GT(pitches.size(), 15u) << sound;
    }
}

}  // namespace
}  // namespace fb
