/*
 * Moves the flag's animation on while the player stands at it, and completes the section once it
 * is up. Entry notes the flag and whether the section is the level's last; OnUpdate then checks
 * enemies and rank before each step. Capture ends this by letting go of the flag, and sets the ad
 * and the panels going on timers. An earlier section completes at once, the last one only after
 * its celebration.
 */
#include "game/economy/handlers/enemy_flag_handler.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/time/tween.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/tutorial_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/animation/flag_pole.h"
#include "game/entities/units/base_unit_mono.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/panels.h"

namespace fb {
namespace {

constexpr float kProgressPerSecond = 0.5f;
constexpr float kCapturedAbove = 0.98f;

// Real seconds after the capture, since the ad stops game time.
constexpr float kAdDelay = 1;
constexpr float kStartPanelDelay = 2;
constexpr float kLevelEndDelay = 2.5f;

void ShowWinAd() {
    ZERodUvuvero::showInterstitial(ZERodUvuvero::game_win);
    EditionPanels::levelStart();
}

}  // namespace

void HandleEnemyFlagInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    // Read once, for the level that is current when the handler starts.
    _currentLevelRequiredRankToFinish = CurrentLevel(*_levelConfigData, *_playerModel).requiredRankToFinishLevel;
}

void HandleEnemyFlagInteractableCommand::OnInteractableEnter(IInteractable* area) {
    // Passing the area's own type makes the type test hold for any area, so what decides is
    // whether the owner has a FlagPole.
    auto* flagPole = AreaOwner<FlagPole>(area, area->GetInteractableType());
    if (!flagPole) return;
    _flagPole = flagPole;
    // Must be set before LacksRank is asked below, which reads it.
    _isThisLastSection = _runtimeLevelDataModel->runtimeLevelDataVo()->isThisLastSection();

    // The hint comes once per handler, and only when the rank is all that is missing: at the last
    // flag, with the enemies dead.
    if (_hasShownTutorial || !LacksRank() || !AreAllEnemiesDead()) return;
    _hasShownTutorial = true;
    _tutorialSignals->ShowRankAreaTutorial.Dispatch();
}

void HandleEnemyFlagInteractableCommand::OnInteractableExit(IInteractable* area) {
    if (area->GetInteractableType() == InteractableType::ENEMY_FLAG) _flagPole = nullptr;
}

void HandleEnemyFlagInteractableCommand::OnUpdate() {
    if (Input::WentDown(Key::Space)) return SkipSection();
    if (!CanPlayerInteract() || !_flagPole || !AreAllEnemiesDead() || LacksRank()) return;

    // Progress is read before the step, so the capture comes one update after the animation passes
    // the mark at the earliest.
    if (_flagPole->AnimProgress() > kCapturedAbove)
        Capture();
    else
        _flagPole->FlagPoleAnimationUpdate(kProgressPerSecond);
}

bool HandleEnemyFlagInteractableCommand::AreAllEnemiesDead() const {
    // Asks the units themselves and not the kill count. With no enemy units at all this is true,
    // as none_of holds for an empty range.
    return std::ranges::none_of(unitModel->AllUnits(), [](const auto& unit) {
        return unit->team != 0 && unit->isCombatUnit && !unit->unitStatsVo->isDead();
    });
}

bool HandleEnemyFlagInteractableCommand::LacksRank() const {
    // Before the last section the rank plays no part. If the level asks for 3, an index of 2 falls
    // short and 3 is enough.
    return _isThisLastSection && _playerModel->playerRankIndex() < _currentLevelRequiredRankToFinish;
}

void HandleEnemyFlagInteractableCommand::SkipSection() {
    RuntimeLevelDataVo& level = *_runtimeLevelDataModel->runtimeLevelDataVo();
    // Makes the counts agree before the signal goes out, so its listeners find all enemies counted
    // as killed. The units themselves are not touched.
    level.killedEnemyUnitCount = level.enemyUnitCount;
    levelSignals->OnSectionComplete.Dispatch();
    currentInteractablePlayerIsIn = nullptr;
}

void HandleEnemyFlagInteractableCommand::Capture() {
    gameModel->Status().SetValue(GameStatus::Blocked);
    // The flag is a unit too, and has to be out of the clusters before CompleteSection asks for
    // them to be calculated.
    _flagPole->Object()->Require<BaseUnitMono>()->GetUnitVo()->shouldBeConsideredInCluster = false;

    if (_isThisLastSection) {
        CelebrateLevel();
    } else {
        RuntimeLevelDataVo& level = *_runtimeLevelDataModel->runtimeLevelDataVo();
        if (!level.hasUnlockedMechForThisLevel) level.hasGenerateMechForThisLevel = false;
        tween::Delay(this, kAdDelay, ShowWinAd).Unscaled();
        CompleteSection();
    }
    // Comes last because CelebrateLevel still uses the pole. From here OnUpdate finds no flag, so
    // the capture does not repeat while the timers run.
    _flagPole = nullptr;
}

// The delays set the order, not the lines: the ad comes 1 second after the capture, the start
// panel after 2, and the section completes after 2.5.
void HandleEnemyFlagInteractableCommand::CelebrateLevel() {
    _flagPole->PlaySuccessParticles();
    tween::Delay(this, kLevelEndDelay, [this] { CompleteSection(); }).Unscaled();
    tween::Delay(this, kAdDelay, ShowWinAd).Unscaled();

    // The index counts from 0 and the reported number from 1, so index 4 is reported as level 5.
    const int levelNumber = _playerModel->currentLevelIndex() + 1;
    ZERodUvuvero::OnSelf_inGame(levelNumber, ZERodUvuvero::DieTime);
    // Reset only after it has been reported; the other way round the report would carry 0.
    ZERodUvuvero::DieTime = 0;
    ZERodUvuvero::OnLevelWin(levelNumber);
    tween::Delay(this, kStartPanelDelay, EditionPanels::ShowStartPanel).Unscaled();
}

void HandleEnemyFlagInteractableCommand::CompleteSection() {
    _gameplaySignals->CalculateEnemyClusters.Dispatch();
    levelSignals->OnSectionComplete.Dispatch();
}

}  // namespace fb
