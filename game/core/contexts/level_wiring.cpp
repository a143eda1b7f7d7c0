#include "game/core/contexts/level_context.h"

#include "framework/commands/command_binder.h"
#include "framework/kernel/injection_binder.h"
#include "framework/views/mediation_binder.h"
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
#include "game/economy/stacks/currency_visual_manager_mediator.h"
#include "game/economy/stacks/currency_visual_manager_view.h"
#include "game/presentation/managers/building_managers.h"
#include "game/presentation/managers/player_view.h"
#include "game/presentation/managers/unit_manager.h"

namespace fb {

void LevelContext::MapManagers() {
    mediationBinder->Bind<UnitManagerView>().To<UnitManagerMediator>();
    mediationBinder->Bind<HqBuildingManagerView>().To<HqBuildingManagerMediator>();
    mediationBinder->Bind<BuildingManagerView>().To<BuildingManagerMediator>();
    mediationBinder->Bind<PlayerView>().To<PlayerMediator>();
    // PENDING mediationBinder->Bind<CameraManagerView>().To<CameraManagerMediator>();
    mediationBinder->Bind<CurrencyVisualManagerView>().To<CurrencyVisualManagerMediator>();
    // PENDING mediationBinder->Bind<ProjectileManagerView>().To<ProjectileManagerMediator>();
    // PENDING mediationBinder->Bind<EnemyClusterManagerView>().To<EnemyClusterManagerMediator>();
    // PENDING mediationBinder->Bind<SoundManagerView>().To<SoundManagerMediator>();
}

// The order of the commands in a row is part of the rules of the game.
void LevelContext::MapCommands() {
    LevelSignals& level = *GetComponent<LevelSignals>();
    MountSignals& mount = *GetComponent<MountSignals>();
    GameplaySignals& gameplay = *GetComponent<GameplaySignals>();
    [[maybe_unused]] ModelSignals& model = *GetComponent<ModelSignals>();
    [[maybe_unused]] TutorialSignals& tutorial = *GetComponent<TutorialSignals>();
    [[maybe_unused]] AdSignals& ads = *GetComponent<AdSignals>();
    GameSignals& game = *GetComponent<GameSignals>();
    [[maybe_unused]] UISignals& ui = *GetComponent<UISignals>();
    DebuggerSignals& debugger = *GetComponent<DebuggerSignals>();
    IMVCCommandBinder& on = *commandBinder;

    // Saving and mounts.
    on.Bind(level.SaveLevel).To<SaveGameCommand>();
    // PENDING AttachPlayerCurrentMountCommand
    // PENDING DetachPlayerCurrentMountCommand
    // PENDING AttachMechMountToPlayerCommand
    // PENDING DetachPlayerCurrentMountCommand

    // Combat, rank and buildings.
    // PENDING StartCombatCommand
    on.Bind(gameplay.StartCombat).To<SaveGameCommand>().InSequence();
    // PENDING PanToNewUnlockedBuilding
    // PENDING PanToNewUnlockedBuildingNoRankUpCommand
    // PENDING CombatStartedCommand, ShowAirSupportRewardedScreenCommand, CombatStartedLog
    // PENDING UpgradeSoldierStackBasedOnPlayerRankCommand, UpdateRankAreaVisualsCommand,
    // SyncStorageLevelWithPlayerRankCommand, UpdateExchangeBuildingVisibilityCommand, SetFlagRequiredRankCommand,
    // CaptureFlagTutorialCommand PENDING MountKilledCommand, PlaneMountKilledCommand
    on.Bind(mount.OnMountKilled).To<ParachutePlayerBackToBaseCommand>();
    // PENDING PlayRankUpgradeAnimationsCommand
    on.Bind(gameplay.OnPlayerDied).To<PlayerDiedCommand>();
    // PENDING PlayerReviveWithPowerCommand
    // PENDING CombatFinishedCommand, IdleStartCommand, SetEnemyIdleStateCommand
    // PENDING SyncPlayerRankWithRankAreaCommand, UpdateBuildingVisibilityCommand,
    // UpdateBuildingVisualsForUnlockLevelCommand, UpgradeTankStackerCommand,
    // ChangePlayerWeaponUsingAmmoBuildingCommand, SpawnLifeSaverUnitsCommand,
    // UpdateBuildingUpgradeSlotVisibilityCommand, EnableMountCommand, UpdatePlayerMountCommand,
    // OverrideNukeBuildingLevelCommand, OverrideAirportBuildingLevelCommand, UpdateStatueBuildingAvailabilityCommand,
    // ShowAmmoUpgradeTutorialCommand, UpdateStackedUnitsSoldiersWeaponCommand

    // A level's start and end, and its spawners.
    // PENDING DebugOptionsModelRegisterCommand<DebugOptionsModel>,
    // ApplyGroundProgressRectangleColorToAllBuildingsCommand
    on.Bind(level.InitializeCurrentLevel)
        .To<SetCurrentLevelToLoadLevelCommand, UnloadLevelSceneCommand, LoadLevelSceneCommand, InitializeLevelCommand>()
        .InSequence();
    // PENDING SpawnUnitFromSpawnerBuildingCommand
    // PENDING AddUnitToCorrectStackCommand, MoveUnitToAmmoBuildingCommand, MoveUnitToCorrectStackPositionCommand
    // PENDING IdleStartCommand, SetEnemyIdleStateCommand, ClearAnyMountIfPresentCommand, UpdateAllHqBuildingCommand,
    // ChangePlayerWeaponUsingAmmoBuildingCommand, SetFlagRequiredRankCommand,
    // TeleportWoundedSoldiersToCorrectPositionCommand, SetLevelNameForChargeAreaCommand, ClearUnnecessaryCommand
    on.Bind(level.LevelStart)
        .To<LevelStartCommand, StartGameCommand, SetPlayerPositionOnHqCommand,
            TeleportStackedUnitsToCorrectPositionsCommand>()
        .InSequence();
    // PENDING HandleDogTagInteractableCommand, HandleHealInteractableCommand, HandleNukeTriggerAreaInteractableCommand,
    // HandleUpgradeSlotInteractableCommand, HandleDispenserInteractableCommand, HandleEnemyFlagInteractableCommand,
    // HandleChargeAreaInteractableCommand, HandleAmmoProducerInteractableCommand,
    // HandleStorageBoxWithdrawInteractableCommand, HandleStorageBoxDepositInteractableCommand,
    // HandleMedicTentGetSoldiersInteractableCommand, HandleDropBoxInteractableCommand, HandleMagnetInteractableCommand,
    // HandleMountPurchaseInteractableCommand, HandleAirportPlaneInteractableCommand, HandleExchangeInteractableCommand,
    // HandleDropPodInteractableCommand, SpawnerBuildingsUpdaterCommand, ChargeAreaUpdaterCommand,
    // MortarBuildingUpdaterCommand, LifeSaverUpdaterCommand, DropBoxUpdaterCommand, ManageDeadUnitsUpdaterCommand,
    // MoveAllUnitsToCorrectStackPositionCommand, UpdateRankAreaVisualsCommand, CurrencySaverUpdaterCommand,
    // MountSpawnerUpdaterCommand, DropPodSpawnerUpdaterCommand, DropPodLifeTimeUpdaterCommand,
    // MountBuildingUpdaterCommand, FriendlyHelicopterUpdaterCommand, AirportBuildingUpdaterCommand,
    // PlaneMountRtbUpdaterCommand, MechSpawnerUpdaterCommand, StackedUnitsReAlignerUpdaterCommand,
    // UpdateRankAreaHintsUpdaterCommand, CurrencyChangeLogger, InteractionLogger
    on.Bind(level.StartHandlers).To<EnemyDeadNonCombatLogger>().InParallel();
    // PENDING DebugOptionsUnRegisterModelCommand<DebugOptionsModel>, DetachPlayerCurrentMountCommand, LevelSuccessLog
    on.Bind(level.LevelSuccess)
        .To<DisableAllManagersCommand, ClearUICommand, ClearRunTimeDataModelsCommand, ResetHqBuildingsCommand,
            ResetHqBuildingsCustomOverrideCommand, LevelSuccessCommand>()
        .InSequence();
    // PENDING SectionCompleteLog, HideCaptureEnemyFlagHintCommand
    on.Bind(level.OnSectionComplete).To<SectionCompletedCommand>().InSequence();
    // PENDING SectionStartLog, ShowCaptureEnemyFlagHintCommand
    on.Bind(gameplay.OnAllEnemyUnitsAreDead).To<SaveGameCommand>();

    // The tutorial.
    // PENDING ShowFirstTentTutorialCommand
    // PENDING UseNukeBuildingTutorialCommand
    // PENDING UseAirportBuildingTutorialCommand
    // PENDING ShowFlagTutorialCommand
    // PENDING ShowRankUpgradeAreaOnGameEndTutorialCommand

    // Ads, rewards and special items.
    // PENDING ShowRewardedCommand
    // PENDING SetBannerCommand
    // PENDING RewardedRepairRearmPlaneCommand
    // PENDING RewardedRearmNukeCommand
    // PENDING RewardedDropPodCommand
    // PENDING RewardedDropBoxCommand
    // PENDING RewardedAirSupportCommand
    // PENDING InstantFireNukeCommand
    // PENDING TeleportPlayerToAirportCommand
    // PENDING ClearDropPodCommand
    // PENDING IndicateLocationCommand
    // PENDING DisableBuildingInteractionCommand

    // Reports and the application.
    // PENDING CombatStatisticsLog
    // PENDING MountPurchaseLog
    // PENDING SetFriendlyLayerCollisionCommand
    on.Bind(game.OnApplicationExit).To<SaveGameCommand>();
    on.Bind(game.OnApplicationPause).To<SaveGameCommand>();
    // PENDING RateUsCommand

    // Debug options and power-ups.
    on.Bind(debugger.OnSwitchLevelClick).To<DebugSwitchLevelCommand>();
    // PENDING SpawnAirSupportCommand
    // PENDING AttachMechMountToPlayerCommand
    // PENDING DetachPlayerCurrentMountCommand
    // PENDING PowerCommand
    // PENDING ShieldCommand
    // PENDING StopPowerCommand
    // PENDING StopShieldCommand
    // PENDING RewardedDropPodCommand
    // PENDING MagnetStopCommand
    // PENDING HorseCommand
}

}  // namespace fb
