/*
 * Connects the level's signals to the commands that carry them out, and its manager views to their
 * mediators. The sender only raises a signal; the row here decides which commands run and in which
 * order. A level passes through InitializeCurrentLevel, which swaps the scenes, LevelStart, which
 * sets up player, buildings and units, StartHandlers, which starts the work that goes on during
 * play, and LevelSuccess, which clears up. Several commands stand in more than one row, so a
 * change to one must suit each signal that starts it.
 */
#include "game/core/contexts/level_context.h"

#include "framework/commands/command_binder.h"
#include "framework/kernel/injection_binder.h"
#include "framework/views/mediation_binder.h"
#include "game/combat/drops/air_support.h"
#include "game/combat/drops/drop_boxes.h"
#include "game/combat/drops/drop_pods.h"
#include "game/combat/drops/rewarded_offers.h"
#include "game/combat/mounts/mount_building.h"
#include "game/combat/mounts/riding.h"
#include "game/combat/mounts/spawn_lines.h"
#include "game/combat/nuke/nuke.h"
#include "game/combat/orders/combat_status.h"
#include "game/combat/orders/enemy_cluster_manager.h"
#include "game/combat/orders/set_enemy_idle_state_command.h"
#include "game/combat/orders/start_combat_command.h"
#include "game/combat/plane/airport.h"
#include "game/combat/plane/flight.h"
#include "game/combat/projectiles/projectile_manager_mediator.h"
#include "game/combat/projectiles/projectile_manager_view.h"
#include "game/combat/rank/player_rank.h"
#include "game/combat/tutorial/hints.h"
#include "game/combat/tutorial/tutorial_steps.h"
#include "game/combat/updaters/dead_units.h"
#include "game/combat/updaters/friendly_helicopters.h"
#include "game/combat/updaters/life_savers.h"
#include "game/combat/updaters/stacked_units.h"
#include "game/core/flow/level_initialisation.h"
#include "game/core/flow/level_start.h"
#include "game/core/flow/level_success.h"
#include "game/core/flow/player_death.h"
#include "game/core/flow/saving.h"
#include "game/core/flow/section_completion.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/signals/ad_signals.h"
#include "game/core/signals/debugger_signals.h"
#include "game/core/signals/game_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/core/signals/tutorial_signals.h"
#include "game/core/signals/ui_signals.h"
#include "game/economy/handlers/army_handlers.h"
#include "game/economy/handlers/drop_handlers.h"
#include "game/economy/handlers/enemy_flag_handler.h"
#include "game/economy/handlers/pickup_handlers.h"
#include "game/economy/handlers/special_weapon_handlers.h"
#include "game/economy/handlers/transfer_handlers.h"
#include "game/economy/handlers/upgrade_slot_handler.h"
#include "game/economy/rules/level_dressing.h"
#include "game/economy/rules/level_up_reactions.h"
#include "game/economy/rules/rank_reactions.h"
#include "game/economy/rules/unlocking.h"
#include "game/economy/rules/upgrading.h"
#include "game/economy/stacks/currency_visual_manager_mediator.h"
#include "game/economy/stacks/currency_visual_manager_view.h"
#include "game/economy/updaters/building_updaters.h"
#include "game/economy/updaters/currency_saver.h"
#include "game/economy/updaters/drop_pod_updaters.h"
#include "game/economy/updaters/spawn_pipeline.h"
#include "game/economy/updaters/spawners.h"
#include "game/economy/updaters/unit_stacking.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/managers/building_managers.h"
#include "game/presentation/managers/player_view.h"
#include "game/presentation/managers/unit_manager.h"
#include "game/presentation/sound/sound_manager.h"
#include "services/ads/studio_ads.h"
#include "services/analytics/loggers.h"
#include "services/analytics/progress_logs.h"
#include "services/debug/debug_options_model.h"
#include "services/power_ups/magnet_commands.h"
#include "services/power_ups/power_up_commands.h"

namespace fb {

// A view works with its mediator only through a pair in this table. The view must also be known as
// a component type; AddContextTypes does that for the first four.
void LevelContext::MapManagers() {
    mediationBinder->Bind<UnitManagerView>().To<UnitManagerMediator>();
    mediationBinder->Bind<HqBuildingManagerView>().To<HqBuildingManagerMediator>();
    mediationBinder->Bind<BuildingManagerView>().To<BuildingManagerMediator>();
    mediationBinder->Bind<PlayerView>().To<PlayerMediator>();
    mediationBinder->Bind<CameraManagerView>().To<CameraManagerMediator>();
    mediationBinder->Bind<CurrencyVisualManagerView>().To<CurrencyVisualManagerMediator>();
    mediationBinder->Bind<ProjectileManagerView>().To<ProjectileManagerMediator>();
    mediationBinder->Bind<EnemyClusterManagerView>().To<EnemyClusterManagerMediator>();
    mediationBinder->Bind<SoundManagerView>().To<SoundManagerMediator>();
}

// The order of the commands in a row is part of the rules of the game.
void LevelContext::MapCommands() {
    // MapSignals must have bound each of these groups already, since the results are dereferenced
    // unchecked. The references stay valid after each lookup because the shared bindings keep the
    // objects alive beyond the level.
    LevelSignals& level = *GetComponent<LevelSignals>();
    MountSignals& mount = *GetComponent<MountSignals>();
    GameplaySignals& gameplay = *GetComponent<GameplaySignals>();
    ModelSignals& model = *GetComponent<ModelSignals>();
    TutorialSignals& tutorial = *GetComponent<TutorialSignals>();
    AdSignals& ads = *GetComponent<AdSignals>();
    GameSignals& game = *GetComponent<GameSignals>();
    UISignals& ui = *GetComponent<UISignals>();
    DebuggerSignals& debugger = *GetComponent<DebuggerSignals>();
    IMVCCommandBinder& on = *commandBinder;

    // Saving and mounts.
    on.Bind(level.SaveLevel).To<SaveGameCommand>();
    on.Bind(mount.AttachCurrentPlayerMount).To<AttachPlayerCurrentMountCommand>();
    on.Bind(mount.DetachCurrentPlayerMount).To<DetachPlayerCurrentMountCommand>();
    on.Bind(mount.OnPlayerInsideMechSpawnZone).To<AttachMechMountToPlayerCommand>();
    // Leaving the zone runs the same command as a plain detach, the end of a level and the debug
    // button that clears mounts. It gets no hint here that the mount was a mech.
    on.Bind(mount.OnPlayerOutsideMechSpawnZone).To<DetachPlayerCurrentMountCommand>();

    // Combat, rank and buildings.
    on.Bind(gameplay.StartCombat).To<SaveGameCommand, StartCombatCommand>().InSequence();
    // The sender picks the camera pan by picking the signal: this one, or the next for an unlock
    // without a new rank.
    on.Bind(gameplay.OnNewBuildingUnlocked).To<PanToNewUnlockedBuilding>().InSequence();
    on.Bind(gameplay.OnNewBuildingUnlockedNoRankUp).To<PanToNewUnlockedBuildingNoRankUpCommand>().InSequence();
    // StartCombat is the request and this is the report that follows it. The request's row saves
    // before it starts the charge, so what the start changes is not in that save.
    on.Bind(gameplay.OnCombatStarted).To<CombatStartedCommand, ShowAirSupportRewardedScreenCommand, CombatStartedLog>();
    // Rank and building levels affect each other: this row upgrades the soldier stack for the new
    // rank, and the row of OnHqBuildingLevelUpdated begins by syncing the rank. When changing
    // either, check that the two rows cannot keep setting each other off.
    on.Bind(gameplay.OnRankUpgraded)
        .To<UpgradeSoldierStackBasedOnPlayerRankCommand, UpdateRankAreaVisualsCommand,
            SyncStorageLevelWithPlayerRankCommand, UpdateExchangeBuildingVisibilityCommand, SetFlagRequiredRankCommand,
            CaptureFlagTutorialCommand>();
    // The row does not tell kinds of mount apart, so sorting planes from the rest is left to the
    // commands.
    on.Bind(mount.OnMountKilled).To<MountKilledCommand, PlaneMountKilledCommand, ParachutePlayerBackToBaseCommand>();
    on.Bind(gameplay.PlayRankUpgradedAnimation).To<PlayRankUpgradeAnimationsCommand>();
    on.Bind(gameplay.OnPlayerDied).To<PlayerDiedCommand>();
    on.Bind(gameplay.OnPlayerRevivedWithPower).To<PlayerReviveWithPowerCommand>();
    on.Bind(gameplay.OnCombatDone).To<CombatFinishedCommand, IdleStartCommand, SetEnemyIdleStateCommand>();
    // Runs for a level change of any base building, so each command has to pick out the buildings
    // that concern it. UpdateStackedUnitsSoldiersWeaponCommand, for one, returns at once unless
    // the building in the payload is the ammo building.
    on.Bind(model.OnHqBuildingLevelUpdated)
        .To<SyncPlayerRankWithRankAreaCommand, UpdateBuildingVisibilityCommand,
            UpdateBuildingVisualsForUnlockLevelCommand, UpgradeTankStackerCommand,
            ChangePlayerWeaponUsingAmmoBuildingCommand, SpawnLifeSaverUnitsCommand,
            UpdateBuildingUpgradeSlotVisibilityCommand, EnableMountCommand, UpdatePlayerMountCommand,
            OverrideNukeBuildingLevelCommand, OverrideAirportBuildingLevelCommand,
            UpdateStatueBuildingAvailabilityCommand, ShowAmmoUpgradeTutorialCommand,
            UpdateStackedUnitsSoldiersWeaponCommand>();

    // A level's start and end, and its spawners.
    on.Bind(level.InitializeCurrentLevel)
        .To<DebugOptionsModelRegisterCommand<DebugOptionsModel>, SetCurrentLevelToLoadLevelCommand,
            UnloadLevelSceneCommand, LoadLevelSceneCommand, InitializeLevelCommand,
            ApplyGroundProgressRectangleColorToAllBuildingsCommand>()
        .InSequence();
    on.Bind(gameplay.SpawnerBuildingSpawn).To<SpawnUnitFromSpawnerBuildingCommand>();
    // The unit has to join its stack before it is sent to its position, because the stand point is
    // chosen by its index in the stack.
    on.Bind(gameplay.OnSpawnerBuildingUnitSpawned)
        .To<AddUnitToCorrectStackCommand, MoveUnitToAmmoBuildingCommand, MoveUnitToCorrectStackPositionCommand>()
        .InSequence();
    // The order carries dependencies: a mount is cleared before the player is placed, and the
    // buildings are updated before the ammo building decides the player's weapon. The stacked and
    // wounded units are moved only after that.
    on.Bind(level.LevelStart)
        .To<LevelStartCommand, IdleStartCommand, StartGameCommand, SetEnemyIdleStateCommand,
            ClearAnyMountIfPresentCommand, SetPlayerPositionOnHqCommand, UpdateAllHqBuildingCommand,
            ChangePlayerWeaponUsingAmmoBuildingCommand, SetFlagRequiredRankCommand,
            TeleportStackedUnitsToCorrectPositionsCommand, TeleportWoundedSoldiersToCorrectPositionCommand,
            SetLevelNameForChargeAreaCommand, ClearUnnecessaryCommand>()
        .InSequence();
    // The three `To` calls fill one binding and merely keep handlers, updaters and loggers apart.
    // They run in parallel because updaters such as StackedUnitsReAlignerUpdaterCommand go on
    // working update after update; in a sequence, one of them would hold back those behind it.
    on.Bind(level.StartHandlers)
        .To<HandleDogTagInteractableCommand, HandleHealInteractableCommand, HandleNukeTriggerAreaInteractableCommand,
            HandleUpgradeSlotInteractableCommand, HandleDispenserInteractableCommand,
            HandleEnemyFlagInteractableCommand, HandleChargeAreaInteractableCommand,
            HandleAmmoProducerInteractableCommand, HandleStorageBoxWithdrawInteractableCommand,
            HandleStorageBoxDepositInteractableCommand, HandleMedicTentGetSoldiersInteractableCommand,
            HandleDropBoxInteractableCommand, HandleMagnetInteractableCommand, HandleMountPurchaseInteractableCommand,
            HandleAirportPlaneInteractableCommand, HandleExchangeInteractableCommand,
            HandleDropPodInteractableCommand>()
        .To<SpawnerBuildingsUpdaterCommand, ChargeAreaUpdaterCommand, MortarBuildingUpdaterCommand,
            LifeSaverUpdaterCommand, DropBoxUpdaterCommand, ManageDeadUnitsUpdaterCommand,
            MoveAllUnitsToCorrectStackPositionCommand, UpdateRankAreaVisualsCommand, CurrencySaverUpdaterCommand,
            MountSpawnerUpdaterCommand, DropPodSpawnerUpdaterCommand, DropPodLifeTimeUpdaterCommand,
            MountBuildingUpdaterCommand, FriendlyHelicopterUpdaterCommand, AirportBuildingUpdaterCommand,
            PlaneMountRtbUpdaterCommand, MechSpawnerUpdaterCommand, StackedUnitsReAlignerUpdaterCommand,
            UpdateRankAreaHintsUpdaterCommand>()
        .To<CurrencyChangeLogger, InteractionLogger, EnemyDeadNonCombatLogger>()
        .InParallel();
    // Undoes what the start of the level set up. The debug model is unregistered here because
    // InitializeCurrentLevel registers it again for the next level. The runtime models outlive the
    // context, so without the clearing step the next level would begin with this one's data.
    // LevelSuccessCommand stays last, so that it finds the cleaning done.
    on.Bind(level.LevelSuccess)
        .To<DisableAllManagersCommand, ClearUICommand, DebugOptionsUnRegisterModelCommand<DebugOptionsModel>,
            DetachPlayerCurrentMountCommand, ClearRunTimeDataModelsCommand, ResetHqBuildingsCommand,
            ResetHqBuildingsCustomOverrideCommand, LevelSuccessLog, LevelSuccessCommand>()
        .InSequence();
    // The log comes first, so it reports the section before SectionCompletedCommand acts on it.
    on.Bind(level.OnSectionComplete)
        .To<SectionCompleteLog, HideCaptureEnemyFlagHintCommand, SectionCompletedCommand>()
        .InSequence();
    // The hint shown here is hidden again by the row of OnSectionComplete. The save comes last,
    // once the section has been cleared of enemies.
    on.Bind(gameplay.OnAllEnemyUnitsAreDead).To<SectionStartLog, ShowCaptureEnemyFlagHintCommand, SaveGameCommand>();

    // The tutorial.
    on.Bind(tutorial.ShowFirstTentTutorial).To<ShowFirstTentTutorialCommand>();
    on.Bind(tutorial.UseNukeTutorial).To<UseNukeBuildingTutorialCommand>();
    on.Bind(tutorial.UseAirportTutorial).To<UseAirportBuildingTutorialCommand>();
    // Not the CaptureFlagTutorialCommand of the rank row: that one runs on each new rank, this one
    // only when the tutorial asks.
    on.Bind(tutorial.ShowCaptureFlagTutorial).To<ShowFlagTutorialCommand>();
    on.Bind(tutorial.ShowRankAreaTutorial).To<ShowRankUpgradeAreaOnGameEndTutorialCommand>();

    // Ads, rewards and special items.
    on.Bind(ads.ShowRewarded).To<ShowRewardedCommand>();
    // The signal carries a bool: LevelContext sends true at launch and false while the consent
    // screen shows.
    on.Bind(ads.SetBanner).To<SetBannerCommand>();
    on.Bind(gameplay.RewardedRepairRearmPlane).To<RewardedRepairRearmPlaneCommand>();
    on.Bind(gameplay.RewardedRearmNuke).To<RewardedRearmNukeCommand>();
    // The reward has its own signal, apart from ShowRewarded, and its command does not depend on
    // an ad: the debug row for OnPodClick starts it directly.
    on.Bind(gameplay.RewardedDropPod).To<RewardedDropPodCommand>();
    on.Bind(gameplay.RewardedDropBox).To<RewardedDropBoxCommand>();
    on.Bind(gameplay.RewardedAirsupport).To<RewardedAirSupportCommand>();
    on.Bind(gameplay.OnNukeUIReadyClick).To<InstantFireNukeCommand>();
    on.Bind(gameplay.OnPlaneUIReadyClick).To<TeleportPlayerToAirportCommand>();
    on.Bind(gameplay.OnRewardedDropPodComplete).To<ClearDropPodCommand>();
    on.Bind(gameplay.IndicateLocation).To<IndicateLocationCommand>();
    on.Bind(gameplay.DisableBuildingInteraction).To<DisableBuildingInteractionCommand>();

    // Reports and the application.
    on.Bind(gameplay.OnCombatFinishStatistics).To<CombatStatisticsLog>();
    on.Bind(mount.OnMountPurchased).To<MountPurchaseLog>();
    on.Bind(model.OnGameStatusChanged).To<SetFriendlyLayerCollisionCommand>();
    on.Bind(game.OnApplicationExit).To<SaveGameCommand>();
    // GameContext raises this only on going into the pause, so coming back does not save. A phone
    // may end a paused program without a proper quit, which makes this save matter as much as the
    // one on exit. Pause carries a bool and exit carries nothing, so SaveGameCommand cannot count
    // on a payload.
    on.Bind(game.OnApplicationPause).To<SaveGameCommand>();
    on.Bind(ui.RateUs).To<RateUsCommand>();

    // Debug options and power-ups.
    on.Bind(debugger.OnSwitchLevelClick).To<DebugSwitchLevelCommand>();
    on.Bind(debugger.OnSpawnAirSupportClick).To<SpawnAirSupportCommand>();
    // The mech, mount and pod buttons run the same commands as play does, so a change to those
    // commands shows in both.
    on.Bind(debugger.OnAttachMechMountClick).To<AttachMechMountToPlayerCommand>();
    on.Bind(debugger.OnClearAnyMountClick).To<DetachPlayerCurrentMountCommand>();
    on.Bind(debugger.OnPowerClick).To<PowerCommand>();
    on.Bind(debugger.OnShieldStart).To<ShieldCommand>();
    on.Bind(debugger.OnPowerStop).To<StopPowerCommand>();
    on.Bind(debugger.OnShieldStop).To<StopShieldCommand>();
    on.Bind(debugger.OnPodClick).To<RewardedDropPodCommand>();
    on.Bind(debugger.OnMagnetStop).To<MagnetStopCommand>();
    on.Bind(debugger.OnHorseStart).To<HorseCommand>();
}

}  // namespace fb
