#include "game/core/flow/level_initialisation.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "game/core/flow/level_building.h"
#include "game/core/flow/level_success.h"
#include "game/core/flow/save_check.h"
#include "game/core/flow/saving.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/signals/game_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/rules/level_dressing.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/commands.h"

namespace fb {
namespace {

/// Lets the save and the preferences be written again, once the level stands.
void SettleStores() {
    SaveStore::Settle();
    Preferences::Settle();
}

}  // namespace

void SetCurrentLevelToLoadLevelCommand::Execute() {
    _playerModel->SetHasLostItsLevel(HasLostItsLevel());
    if (_playerModel->hasLostItsLevel()) {
        // Neither copy may hold the level, and then the preferences' level is the only one left: it stays as it is.
        SaveStore::ReportDamage("currentLevelIndex", "the save holds a level in progress, and has lost which level");
        const int level = std::max(0, ZERodUvuvero::LevelIndex(0));
        _playerModel->SetLoadLevelIndex(level);
        _playerModel->SetCurrentLevelIndex(level);
        return;
    }
    // A level's success raises the level to load before anything else, so it is never the lower of the two.
    if (const int playing = _playerModel->currentLevelIndex();
        _playerModel->HasLoadLevelIndex() && playing > _playerModel->loadLevelIndex())
        SaveStore::ReportDamage("loadLevelIndex",
                                fmt::format("the level to load lies below the level {} being played", playing));
    const int level = _playerModel->HasLoadLevelIndex() ? _playerModel->loadLevelIndex() : LevelToGoOnWith();
    _playerModel->SetLoadLevelIndex(level);
    _playerModel->SetCurrentLevelIndex(level);
    ZERodUvuvero::SetLevelIndex(level);
}

// Every save of a level that has been played holds the purse and, under one key or the other, the level.
bool SetCurrentLevelToLoadLevelCommand::HasLostItsLevel() const {
    return _playerModel->HasSavedProgress() && !_playerModel->HasCurrentLevelIndex() &&
           !_playerModel->HasLoadLevelIndex();
}

// A save that has lost the level to load goes on with the level whose base it holds, and one that has lost everything
// with the level that the preferences kept: only the level starts anew, never the campaign, and no level's base is
// restored into another.
int SetCurrentLevelToLoadLevelCommand::LevelToGoOnWith() const {
    const int playing = _playerModel->currentLevelIndex();
    if (_playerModel->currentLevelHasSavedProgress() && playing >= 0) return playing;
    return std::max({0, playing, ZERodUvuvero::LevelIndex(0)});
}

void LevelSceneCommand::Request(Signal<std::string>& request, Signal<std::string>& echo) {
    Retain();
    const std::string& sceneName = _levelConfigDataModel->GetLevelCycled(_playerModel->currentLevelIndex()).sceneName;
    // The echo can come inside the request.
    Listen(echo, [this, sceneName](const std::string& answered) {
        if (answered == sceneName) Release();
    });
    request.Dispatch(sceneName);
}

void UnloadLevelSceneCommand::Execute() { Request(_gameSignals->UnloadScene, _gameSignals->OnSceneUnloaded); }

void LoadLevelSceneCommand::Execute() { Request(_gameSignals->LoadScene, _gameSignals->OnSceneLoaded); }

void InitializeLevelCommand::Execute() {
    Retain();
    _gameModel->Status().UnBlock();
    const LevelVo& level = _levelConfigDataModel->GetLevelCycled(_playerModel->currentLevelIndex());
    // What the save holds of a level in progress belongs to no level that is known.
    if (_playerModel->hasLostItsLevel()) {
        if (GoOnFromPreviousSave()) return;
        TryToRecover(level);
        return Release();
    }
    try {
        _runtimeLevelDataModel->Load();
        ApplySectionOverride();
        const bool isRestored = _playerModel->currentLevelHasSavedProgress();
        if (isRestored)
            RestoreFromSave(level);
        else
            Build(level);
        commandBinder->RunCommand<CheckLoadedRecordsCommand>(level);
        Start();
        if (!isRestored) RaiseRankToTheLevelsStart();
    } catch (const std::exception& exception) {
        fmt::print("{}\n", exception.what());
        // A value of the wrong shape has had its line in the log already.
        const bool isReported = SaveStore::HasUnsettledDamage();
        if (GoOnFromPreviousSave()) {
            if (!isReported) Log::Error("{}", exception.what());
            return;
        }
        TryToRecover(level);
        throw;
    }
    // A value that was replaced by its default costs progress as surely as one that stops the restore. Where there is
    // no previous copy, the default costs less than a new base would.
    if (SaveStore::HasUnsettledDamage() && GoOnFromPreviousSave()) return;
    SettleStores();
    Release();
}

void InitializeLevelCommand::RestoreFromSave(const LevelVo& level) {
    commandBinder->RunCommand<LoadGameCommand>();
    ApplySectionOverride();
    EditionCommands::PlaceMagnet(*commandBinder, level);
}

void InitializeLevelCommand::Build(const LevelVo& level) {
    commandBinder->RunCommand<LoadHeadQuartersFromConfig>();
    SetUpBase();
    commandBinder->RunCommand<GeneratePlayerFromConfig>();
    PopulateAndSave(level);
    EditionCommands::LogLevelStart(*commandBinder);
}

// The command is not released: its sequence ends with this context.
bool InitializeLevelCommand::GoOnFromPreviousSave() {
    if (!SaveStore::GoBackToPrevious([this] { Abandon(); })) return false;
    _gameModel->Status().Block();
    _gameSignals->OnContextDone.Dispatch();
    return true;
}

void InitializeLevelCommand::TryToRecover(const LevelVo& level) {
    SettleStores();
    SaveStore::KeepCopy();
    _playerModel->SetCurrentLevelHasSavedProgress(false);
    Abandon(/*keepsSavedBase=*/true);
    if (!CarryOverTheSavedBase(level)) Abandon();
    commandBinder->RunCommand<LoadHeadQuartersFromConfig>();
    commandBinder->RunCommand<GeneratePlayerFromConfig>();
    SetUpBase();
    PopulateAndSave(level);
    Start();
    commandBinder->RunCommand<ValidatePlayerLevelCommand>();
    // So far the store holds the new base at rank 0, which is too low to win a later level from.
    commandBinder->RunCommand<SaveGameCommand>();
    EditionCommands::LogLevelStart(*commandBinder);
    commandBinder->RunCommand<ApplyGroundProgressRectangleColorToAllBuildingsCommand>();
}

void InitializeLevelCommand::Abandon(bool keepsSavedBase) {
    // Whatever the failed attempt started or spawned would otherwise run, and count, twice.
    _levelSignals->OnLevelAbandoned.Dispatch();
    _modelSignals->OnUnitsLoaded.Dispatch({});
    _modelSignals->OnHqBuildingsLoaded.Dispatch({});
    _modelSignals->OnBuildingsLoaded.Dispatch({});
    commandBinder->RunCommand<ClearRunTimeDataModelsCommand>();
    if (keepsSavedBase)
        _runtimeHqModel->AllHqBuildings().clear();
    else
        _runtimeHqModel->Clear();
}

// As at a won level: the buildings that stay from level to level keep what they hold, and the level's own start anew.
// A base that cannot be read, or that fails its checks, is built anew whole.
bool InitializeLevelCommand::CarryOverTheSavedBase(const LevelVo& level) {
    if (!_runtimeHqModel->HasSavedProgress()) return false;
    try {
        _runtimeHqModel->Load();
        commandBinder->RunCommand<CheckLoadedRecordsCommand>(level);
        commandBinder->RunCommand<ResetHqBuildingsCommand>();
        commandBinder->RunCommand<ResetHqBuildingsCustomOverrideCommand>();
        return true;
    } catch (const std::exception& exception) {
        Log::Warning("The base is built anew too: {}", exception.what());
        return false;
    }
}

void InitializeLevelCommand::ApplySectionOverride() {
    if (const int section = _levelConfigDataModel->GetOverrideStartSectionIndex(); section >= 0)
        _runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex = section;
    BringWithinLevel(*_runtimeLevelDataModel->runtimeLevelDataVo(),
                     _levelConfigDataModel->GetLevelCycled(_playerModel->currentLevelIndex()));
    _runtimeLevelDataModel->ReportLostGroundTags();
}

void InitializeLevelCommand::SetUpBase() {
    commandBinder->RunCommand<SetHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ApplyHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ApplyStartingMoneyToDispenserCommand>();
}

void InitializeLevelCommand::PopulateAndSave(const LevelVo& level) {
    commandBinder->RunCommand<GenerateEnemyDataFromConfig>(level);
    RuntimeLevelDataVo& progress = *_runtimeLevelDataModel->runtimeLevelDataVo();
    progress.dropPlacements = level.dropPlacements;
    progress.magnetPlacements = level.magnetPlacements;
    EditionCommands::PlaceMagnet(*commandBinder, level);
    commandBinder->RunCommand<SaveGameCommand>();
}

// A level is won at the rank that the next one starts with, so only a start that has lost the save is below it. An
// unknown rank is settled by the rank area, and an overridden one stays as it was asked for.
void InitializeLevelCommand::RaiseRankToTheLevelsStart() {
    const int rank = _playerModel->playerRankIndex();
    if (rank == kUnknownRank || _levelConfigDataModel->GetOverrideStartRankIndex() >= 0 ||
        rank >= StartingRank(*_levelConfigDataModel, _playerModel->currentLevelIndex()))
        return;
    commandBinder->RunCommand<ValidatePlayerLevelCommand>();
    commandBinder->RunCommand<SaveGameCommand>();
}

void InitializeLevelCommand::Start() {
    _levelSignals->OnLevelInitilized.Dispatch();
    _levelSignals->LevelStart.Dispatch();
    _levelSignals->StartHandlers.Dispatch();
    _gameplaySignals->OnRankUpgraded.Dispatch();
}

}  // namespace fb
