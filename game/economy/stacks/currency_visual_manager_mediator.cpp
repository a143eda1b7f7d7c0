/*
 * Connects the visual manager's view to the game's signals and finds the stackers it has to serve.
 * Data leads to the scene here: a building or the player has a purse, and the purse refers to its
 * stacker. At level start all stackers are collected and handed over together; buildings added
 * later are served one by one, a frame after their signal. Tags on the ground are spawned, cleared
 * and removed by signals that pass through to the view.
 */
#include "game/economy/stacks/currency_visual_manager_mediator.h"

#include "engine/core/log.h"
#include "game/core/records/hq_building_vos.h"
#include "game/economy/stacks/base_currency_stacker.h"
#include "game/economy/stacks/stackable_currency.h"

namespace fb {
namespace {

/// Null also when the stacker has gone on to another purse, as that of a pooled building does.
BaseCurrencyStacker* StackerOf(const std::shared_ptr<CurrencyVo>& purse) {
    auto* stacker = purse ? purse->baseCurrencyStackerRef.As<BaseCurrencyStacker>() : nullptr;
    return stacker && stacker->GetCurrencyVo() == purse ? stacker : nullptr;
}

BaseCurrencyStacker* StackerOf(const BuildingVo* building) {
    // A null building, or one that holds no currency, fails the cast and gives null, which callers
    // filter out.
    const auto* holder = dynamic_cast<const CurrencyHolderBuildingVo*>(building);
    return holder ? StackerOf(holder->currencyVo) : nullptr;
}

}  // namespace

void CurrencyVisualManagerMediator::OnRegister() {
    using Self = CurrencyVisualManagerMediator;

    // The one connection that runs outwards: a tag that the view puts on the ground is announced
    // to the game. The others bring signals in.
    Forward(view->OnCurrencySpawnedToGround, gameplaySignals->CurrencySpawnedToGround);
    Listen(levelSignals->LevelStart, &Self::OnLevelStart);
    Listen(gameplaySignals->SpawnDeadUnitCurrency, [this](const auto& args) { view->SpawnDeadUnitCurrency(args); });
    Listen(gameplaySignals->RemoveCurrency, &Self::RemoveFromGround);
    Listen(gameplaySignals->SpawnUnitCurrency, [this](const auto& args) { view->SpawnCurrencyToGround(args); });
    Listen(gameplaySignals->ClearAllGroundedTags, [this] { view->ClearAllGroundedTags(); });
    Listen(modelSignals->OnBuildingAdded, &Self::OnNewBuildingAdded);
    Listen(modelSignals->OnBuildingRemoved, &Self::OnBuildingRemoved);
    Listen(gameplaySignals->DoCurrencyMoveAnimation, [this](const auto& args) { view->DoCurrencyMoveAnimation(args); });
}

void CurrencyVisualManagerMediator::OnRemove() { view->RemoveSignals(); }

void CurrencyVisualManagerMediator::OnLevelStart() {
    LogBuildingsWithoutStacker();

    std::vector<BaseCurrencyStacker*> stackers{StackerOf(playerModel->PlayerCurrency())};
    for (const auto& building : runtimeHqModel->AllHqBuildings()) stackers.push_back(StackerOf(building.get()));
    for (const auto& building : runtimeBuildingModel->AllBuildings()) stackers.push_back(StackerOf(building.get()));
    // A stable has a second purse, for buying mounts, with a stacker of its own. Its ordinary
    // purse was covered by the loop over the base's buildings above.
    for (const auto& building : runtimeHqModel->AllHqBuildings())
        if (const auto* stable = dynamic_cast<const MountBuildingVo*>(building.get()))
            stackers.push_back(StackerOf(stable->mountPurchaseCurrencyVo));
    // Buildings without a purse or a bound stacker have left nulls in the list, and the view uses
    // each entry without a check.
    std::erase(stackers, nullptr);
    view->Init(stackers);
}

// Reports the first missing link for each building of the base and changes nothing. Such a
// building is left out of the list for the view, and the level starts without its stack.
void CurrencyVisualManagerMediator::LogBuildingsWithoutStacker() {
    for (const auto& building : runtimeHqModel->AllHqBuildings()) {
        if (!building)
            Log::Info("item == null");
        else if (!building->currencyVo)
            Log::Info("item.currencyVo == null{}", building->name);
        else if (!building->currencyVo->baseCurrencyStackerRef)
            Log::Info("item.currencyVo.baseCurrencyStackerRef == null{}", building->name);
    }
}

void CurrencyVisualManagerMediator::OnNewBuildingAdded(std::shared_ptr<BuildingVo> building) {
    StartRoutine(ServeNextFrame(std::move(building)));
}

Routine CurrencyVisualManagerMediator::ServeNextFrame(std::shared_ptr<BuildingVo> building) {
    // By then the building's component has bound its stacker.
    co_await NextFrame{};
    // Looked up after the wait, since before it the purse may not yet refer to a stacker. If there
    // is still none, the building is passed over.
    if (BaseCurrencyStacker* stacker = StackerOf(building.get())) view->AddStacker(stacker);
}

void CurrencyVisualManagerMediator::OnBuildingRemoved(std::shared_ptr<BuildingVo> building) {
    // The stacker is found through the purse, so this works only while the two still refer to each
    // other. A stacker already bound to another purse is not dismissed here.
    if (BaseCurrencyStacker* stacker = StackerOf(building.get())) view->RemoveStacker(stacker);
}

void CurrencyVisualManagerMediator::RemoveFromGround(Handle<StackableCurrency> tag) {
    // Announced first, while the tag is still on the ground. After the next line it belongs to the
    // pool and may be handed out again as another tag.
    gameplaySignals->CurrencyRemovedFromGround.Dispatch(tag);
    view->RemoveCurrency(tag);
}

}  // namespace fb
