#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/signal.h"
#include "game/core/enums/currency_enums.h"
#include "game/core/records/combat_vos.h"
#include "game/core/signals/indicate_location_args.h"

namespace fb {

class HqBuildingVo;
class SpawnerBuildingVo;
class SpawnerHqBuildingMono;
class StackableCurrency;

/// What happens during a level.
struct GameplaySignals {
    /// How a combat went.
    struct CombatStatisticsArgs {
        int deadPlayerUnitCount = 0;
        int deadEnemyUnitCount = 0;
        bool hasWon = false;
    };

    /// A tag that flies between two poses and vanishes.
    struct CurrencyMoveAnimationArgs {
        TransformVo start;
        TransformVo finish;
        /// In seconds.
        float duration = 0;
        CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    };

    /// A tag that a dying unit drops.
    struct DeadUnitCurrencySpawnArgs {
        /// In seconds.
        float duration = 0;
        Vec3 spawnPoint = kZero;
        Quat spawnRotation = kNoRotation;
        PoolKey poolKey = PoolKey::None;
        CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    };

    /// A tag that is laid on the ground at once.
    struct UnitCurrencySpawnArgs {
        Vec3 spawnPoint = kZero;
        Quat spawnRotation = kNoRotation;
        PoolKey poolKey = PoolKey::None;
        CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    };

    Signal<DeadUnitCurrencySpawnArgs> SpawnDeadUnitCurrency;
    Signal<UnitCurrencySpawnArgs> SpawnUnitCurrency;
    Signal<Handle<StackableCurrency>> CurrencySpawnedToGround;
    Signal<Handle<StackableCurrency>> CurrencyRemovedFromGround;
    Signal<CurrencyMoveAnimationArgs> DoCurrencyMoveAnimation;
    Signal<Handle<StackableCurrency>> RemoveCurrency;

    Signal<Handle<SpawnerHqBuildingMono>> SpawnerBuildingSpawn;
    Signal<std::shared_ptr<UnitVo>> OnSpawnerBuildingUnitSpawned;
    Signal<> OnRankUpgraded;
    Signal<> PlayRankUpgradedAnimation;
    Signal<std::shared_ptr<HqBuildingVo>> OnNewBuildingUnlocked;
    Signal<std::shared_ptr<HqBuildingVo>> OnNewBuildingUnlockedNoRankUp;
    Signal<std::shared_ptr<SpawnerBuildingVo>> OnSpawnerBuildingUpdated;

    /// Answered by `OnEnemyClustersCalculated`, inside the dispatch.
    Signal<> RequestCalculateEnemyClusters;
    /// Recomputes the clusters without reporting them.
    Signal<> CalculateEnemyClusters;
    Signal<std::vector<UnitClusterVo>> OnEnemyClustersCalculated;

    Signal<> StartCombat;
    Signal<> OnCombatStarted;
    Signal<> OnIdleStarted;

    Signal<bool> SetAllowPlayerControl;
    /// The player's health after any change.
    Signal<int> OnPlayerTakeDamage;
    Signal<std::shared_ptr<UnitVo>> OnPlayerDied;
    Signal<std::shared_ptr<UnitVo>> OnPlayerRevived;
    Signal<std::shared_ptr<UnitVo>> OnPlayerRevivedWithPower;
    Signal<std::shared_ptr<UnitVo>> OnUnitDied;
    Signal<std::shared_ptr<UnitVo>> OnUnitGrabbedAmmo;
    Signal<> OnChargeAreaEnter;
    Signal<std::shared_ptr<UnitVo>> OnLifeSaverSpawned;

    Signal<> ClearAllGroundedTags;
    Signal<> OnHqTransferAnimStarted;
    Signal<> OnHqTransferAnimEnded;

    /// Whether the player won.
    Signal<bool> OnCombatDone;
    Signal<CombatStatisticsArgs> OnCombatFinishStatistics;
    Signal<> OnAllEnemyUnitsAreDead;
    Signal<UnitClusterVo> OnPlayerUnitsStartedAttacking;
    Signal<> OnPlayerUnitsStoppedAttacking;

    Signal<> OnRewardedDropPodComplete;
    Signal<> OnDropPodSpawned;
    Signal<> RewardedRepairRearmPlane;
    Signal<> RewardedAirsupport;
    Signal<> RewardedRearmNuke;
    Signal<> RewardedDropBox;
    Signal<> RewardedDropPod;
    /// Where, and how many grey tags.
    Signal<Vec3, int> SpawnDropBoxAt;

    Signal<> OnNukeFired;
    Signal<> OnNukeButtonClick;
    Signal<> OnNukeExploded;
    Signal<> OnNukeUIReadyClick;
    Signal<> OnPlaneUIReadyClick;
    Signal<> OnAirSupportSpawned;

    /// A building's id, and whether its areas ignore the player.
    Signal<std::string, bool> DisableBuildingInteraction;
    Signal<IndicateLocationArgs> IndicateLocation;
};

}  // namespace fb
