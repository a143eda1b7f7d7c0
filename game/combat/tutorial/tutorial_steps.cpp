/*
 * Runs the tutorial's steps as coroutines that show an arrow, look at the game's state frame by
 * frame and go on once the player has done what was asked. OnInit turns away a step that is past
 * its last level or already done; otherwise it starts Run, which awaits the step's own
 * TutorialRoutine and then removes the command. The arrow is shared through the IndicateLocation
 * signal, and _hasArrow tells a step whether the latest one is its own.
 */
#include "game/combat/tutorial/tutorial_steps.h"

#include "framework/update/update_provider.h"
#include "game/core/models/config_models.h"
#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/rules/vector_ext.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/entities/animation/flag_pole.h"
#include "game/entities/buildings/airport_hq_building_mono.h"
#include "game/entities/interaction/interactables.h"

namespace fb {
namespace {

constexpr float kUntilCleared = -1;
constexpr float kFirstArrowDelay = 1;
constexpr float kNearTheFlag = 6;

bool HoldsTags(const CurrencyVo& purse) {
    return purse.GetCurrency(CurrencyType::DOG_TAG_GREY) > 0 || purse.GetCurrency(CurrencyType::DOG_TAG_YELLOW) > 0;
}

/// The pad lies in front of the lot, and a newcomer will stand exactly where the arrow points.
SceneObject* PadOf(const HqBuildingVo& building) {
    // A building without a pad among its children gets the arrow on itself.
    const auto* pad = building.gameObjectRef->GetInChildren<UpgradeSlotInteractable>();
    return pad ? pad->Object() : building.gameObjectRef.Get();
}

}  // namespace

void TutorialStepCommand::OnInit() {
    // The bound is inclusive: with the default last level of 2, a step may start on index 2 and is
    // turned away from 3 on.
    if (playerModel->currentLevelIndex() > _lastLevel ||
        tutorialModel->HasTutorialCompletedForLevel(_type, DoneKeyLevel()))
        return Remove();

    // The step hears its own dispatches too, so ShowArrow has to set the flag after its dispatch.
    // Set before, it would be cleared at once, and ClearArrow would then leave the arrow standing.
    Listen(gameplaySignals->IndicateLocation, [this] { _hasArrow = false; });
    _routine = updateProvider->StartRoutine(this, Run());
}

Routine TutorialStepCommand::Run() {
    co_await TutorialRoutine();
    Remove();
}

void TutorialStepCommand::OnRemove() { _routine.Stop(); }

void TutorialStepCommand::ShowArrow(SceneObject* target, std::string message) {
    IndicateLocationArgs arrow;
    arrow.userPlayerIfFromIsNull = true;
    arrow.to = target;
    arrow.selfDestroyAfter = kUntilCleared;
    arrow.message = std::move(message);
    gameplaySignals->IndicateLocation.Dispatch(std::move(arrow));
    _hasArrow = true;
}

void TutorialStepCommand::ClearArrow() {
    if (!_hasArrow) return;
    IndicateLocationArgs none;
    none.clear = true;
    gameplaySignals->IndicateLocation.Dispatch(std::move(none));
}

void TutorialStepCommand::MarkDone() { tutorialModel->SetTutorialCompleted(_type, DoneKeyLevel()); }

// The level under which the step is stored as done. A step that comes once in a game uses 0
// wherever it is played, so one finished on level 1 is found done on level 2 as well.
int TutorialStepCommand::DoneKeyLevel() const {
    return _comes == Comes::OncePerLevel ? playerModel->currentLevelIndex() : 0;
}

std::shared_ptr<HqBuildingVo> TutorialStepCommand::Building(BuildingType type) const {
    return Required(runtimeHqModel->GetBuildingByType(type));
}

// The first tent

Routine ShowFirstTentTutorialCommand::TutorialRoutine() {
    // Comes before the first wait, or the player could use the areas during the delay.
    DisableBuildingInteractions();
    const std::shared_ptr<CurrencyVo> startingDispenser = Building(BuildingType::DISPENSER)->currencyVo;
    const std::shared_ptr<HqBuildingVo> firstTent = Building(BuildingType::TENT);
    co_await Seconds{kFirstArrowDelay};

    ShowArrow(startingDispenser->baseCurrencyStackerRef.As<Component>()->Object(), "收集铭牌");
    // A player who can carry no more would never empty it, with nothing open to spend on.
    while (HoldsTags(*startingDispenser) && !playerModel->PlayerCurrency()->IsCapacityFull()) co_await NextFrame{};

    // Opens the tent alone. The other areas stay shut until OnRemove, which follows when this
    // routine is through.
    gameplaySignals->DisableBuildingInteraction.Dispatch(firstTent->id, false);
    ShowArrow(PadOf(*firstTent), "搭建你的第一个兵营");
    while (firstTent->buildingStatsVo->buildingLevel == 0) co_await NextFrame{};

    ClearArrow();
    MarkDone();
    co_await NextFrame{};
}

// However the step ends, the areas open again: their switch would outlast the level in the pool.
void ShowFirstTentTutorialCommand::OnRemove() {
    TutorialStepCommand::OnRemove();
    // A step that OnInit turned away has shut nothing, and so sends no signals here.
    if (_areAreasShut) EnableBuildingInteractions();
}

// Passes over a building that the base lacks, where Building would throw, so one gap does not keep
// the others from being switched.
void ShowFirstTentTutorialCommand::SetAreasShut(bool areShut) {
    _areAreasShut = areShut;
    for (BuildingType type : {BuildingType::TENT, BuildingType::CHARGE_AREA, BuildingType::RANK_AREA})
        if (const auto building = runtimeHqModel->GetBuildingByType(type))
            gameplaySignals->DisableBuildingInteraction.Dispatch(building->id, areShut);
}

// The end of a level

Routine ShowRankUpgradeAreaOnGameEndTutorialCommand::TutorialRoutine() {
    const std::shared_ptr<HqBuildingVo> rankArea = Building(BuildingType::RANK_AREA);
    const int requiredRankIndexToFinish =
        _levelConfigDataModel->GetLevelCycled(playerModel->currentLevelIndex()).requiredRankToFinishLevel;

    // Each rank is paid on a pad of its own, at the other end of the area from the last one's, and the area's middle
    // is a solid stand: the arrow moves on to every pad in turn.
    for (int rank = rankArea->buildingStatsVo->buildingLevel; rank < requiredRankIndexToFinish;
         rank = rankArea->buildingStatsVo->buildingLevel) {
        // With rank 1 reached and 3 required, the arrow stands at one pad until the level reads 2,
        // then at the next until it reads 3. PadOf is asked again in each round because the pad
        // changes. With the rank already reached no arrow is shown, yet the step is still marked
        // done.
        ShowArrow(PadOf(*rankArea), "升级你的营地继续战斗");
        while (rankArea->buildingStatsVo->buildingLevel == rank) co_await NextFrame{};
    }

    ClearArrow();
    co_await NextFrame{};
    MarkDone();
}

Routine ShowFlagTutorialCommand::TutorialRoutine() {
    const auto* flagPole = FirstComponentOf<FlagPole>(_runtimeUnitModel->AllUnits());
    // Ends the step without MarkDone, so it is not stored as done for this level.
    if (!flagPole) co_return;
    const Handle<SceneObject> flag = flagPole->Object();
    const std::shared_ptr<UnitVo> player = _runtimeUnitModel->GetPlayer();

    ShowArrow(flag, "替换敌人的旗帜");
    while (!VectorExt::CloseEnough(player->gameObjectRef, flag, kNearTheFlag)) co_await NextFrame{};

    ClearArrow();
    co_await NextFrame{};
    MarkDone();
}

// The free buildings

Routine UseNukeBuildingTutorialCommand::TutorialRoutine() {
    ShowArrow(Building(BuildingType::NUKE_BUILDING)->gameObjectRef, "导弹");
    // The signal may come between two looks of the loop, so it leaves a flag behind. There is no
    // wait between showing the arrow and listening.
    ListenOnce(gameplaySignals->OnNukeFired, [this] { _hasFired = true; });
    while (!_hasFired) co_await NextFrame{};

    ClearArrow();
    MarkDone();
}

Routine UseAirportBuildingTutorialCommand::TutorialRoutine() {
    const auto* airport = Building(BuildingType::AIRPORT_BUILDING)->gameObjectRef->Require<AirportHqBuildingMono>();
    ShowArrow(airport->PlaneTransform(), "驾驶战斗机");
    ListenOnce(_mountSignals->OnAttachCurrentPlayerMount, [this] { _hasMounted = true; });
    while (!_hasMounted) co_await NextFrame{};

    ClearArrow();
    MarkDone();
}

}  // namespace fb
