/*
 * Handles what follows the player's death and the loss of his plane. On death the carried tags are
 * scattered at once, and a delayed callback revives him at the base unless the level is won first
 * or its context is gone. After a plane is lost, a routine holds the command's sequence while it
 * brings him to the rank area under a parachute, and hands control back at the end.
 */
#include "game/core/flow/player_death.h"

#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "framework/update/update_provider.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/resource_models.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/entities/animation/fake_child.h"
#include "game/entities/animation/parachute.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/player_soldier.h"

namespace fb {

void PlayerDiedCommand::Execute() {
    constexpr float kRealSecondsToRevive = 2;
    // Runs before the delay, while the body is still where he died; the revival moves him away to
    // the base.
    DropCarriedTags();

    // The next level's player is the same pooled object, and must not be revived in this one's place.
    const Tween revive = tween::Delay(this, kRealSecondsToRevive, [this] {
        // The delay has run out, so a later win has nothing left to cancel.
        StopListening();
        if (_context.Get()) Revive();
    });
    // Counts real time, so that a slowed game clock does not lengthen the wait.
    revive.Unscaled();
    ListenOnce(_levelSignals->LevelSuccess, [revive] { revive.Kill(); });
}

void PlayerDiedCommand::DropCarriedTags() {
    constexpr std::array kTagTypes{CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW};
    CurrencyVo& purse = *_playerModel->PlayerCurrency();
    const SceneObject& body = *_playerUnitVo->gameObjectRef;

    // Raises one signal per tag: 3 grey and 2 yellow tags give five, each with its own random
    // offset of at most one unit, level with the body. A count of zero raises none.
    for (const CurrencyType type : kTagTypes)
        for (int left = purse.GetCurrency(type); left > 0; --left)
            _gameplaySignals->SpawnDeadUnitCurrency.Dispatch({
                .duration = 1,
                .spawnPoint = body.Position() + WithY(Random::InsideUnitSphere(), 0),
                .spawnRotation = body.Rotation(),
                .poolKey = PoolKey::DogTag,
                .currencyType = type,
            });
    // Spent only after the loop above, which takes its counts from the purse. Taking the full
    // amount leaves none of either type.
    for (const CurrencyType type : kTagTypes) purse.SpendCurrency(type, purse.GetCurrency(type), CurrencySource::DEAD);
}

void PlayerDiedCommand::Revive() {
    auto* player = _playerUnitVo->gameObjectRef->Get<PlayerSoldier>();
    if (!player) return;
    player->Revive();
    // Raised before he is moved to the base, so a listener cannot count on his new position yet.
    _gameplaySignals->OnPlayerRevived.Dispatch(player->GetUnitVo());
    commandBinder->RunCommand<SetPlayerPositionOnHqCommand>();
    OnRevived();
}

void ParachutePlayerBackToBaseCommand::Execute() {
    // Any other mount leaves before Retain, so the sequence goes straight on and no Release is
    // owed.
    if (_baseMount->mountType != MountType::PLANE) return;
    Retain();
    auto* player = Required(_runtimeUnitModel->GetPlayer())->gameObjectRef->Require<PlayerSoldier>();
    const Vec3 home = Required(_runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA))->gameObjectRef->Position();
    const Handle<Parachute> prefab = _prefabModel->FindPrefabOfType<Parachute>();
    auto* parachute = prefab->Object()->Instantiate(_context)->Get<Parachute>();
    _cameraSignals->SwitchToPlaneCamera.Dispatch();
    _updateProvider->StartRoutine(this, ParachuteRoutine(player, parachute, home));
}

Routine ParachutePlayerBackToBaseCommand::ParachuteRoutine(Handle<PlayerSoldier> player, Handle<Parachute> parachute,
                                                           Vec3 point) {
    // Distance per second, as the move is speed based: a way home of 30 units takes about 5
    // seconds.
    constexpr float kGlideSpeed = 6;
    constexpr float kSecondsToUnfold = 1;

    // This and the loss of control last for the whole routine, and both have to be undone at its
    // end.
    player->Stats().isGod = true;
    _gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    parachute->Open(kSecondsToUnfold);
    parachute->Object()->SetPosition(player->Object()->Position());
    // The parachute follows the soldier, while the tween below belongs to the parachute and moves
    // the soldier. Both work in the fixed physics step, which keeps the two together.
    auto* harness = parachute->Object()->Add<FakeChild>();
    harness->SetFakeParent(player->Object(), FakeChild::UpdateType::FIXED);
    harness->SetLocalPosRot(kZero, kNoRotation);
    // The glide is the parachute's, so that it ends with the level and does not carry on with the next one's player.
    co_await tween::Move(parachute, player->Object(), point, kGlideSpeed)
        .SpeedBased()
        .Eased(Ease::InSine)
        .InPhysicsStep();

    parachute->Close(kSecondsToUnfold);
    // Waits as long as the closing takes, so that it is over before the object is destroyed.
    co_await Seconds{kSecondsToUnfold};
    parachute->Object()->Destroy();
    co_await NextFrame{};

    player->Stats().isGod = false;
    _gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    _cameraSignals->SwitchToPlayerCamera.Dispatch();
    // Ends the hold taken in Execute, once control and camera are back with the player.
    Release();
}

}  // namespace fb
