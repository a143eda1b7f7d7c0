/*
 * Keeps an aligner's pile in step with the purse, leaving order and places to the aligner. Units
 * added bring visuals in, and each unit spent takes one out of the aligner to be handed back.
 */
#include "game/economy/stacks/player_currency_stacker.h"

#include "engine/core/fields.h"
#include "game/economy/stacks/base_currency_aligner.h"
#include "game/economy/stacks/stackable_currency.h"

namespace fb {

SceneObject* PlayerCurrencyStacker::GetNextCurrencySource(CurrencyType type) {
    const StackableCurrency* next = baseCurrencyAligner->GetNextCurrency(type);
    return next ? next->Object() : Object();
}

void PlayerCurrencyStacker::GenerateInitial() {
    // Comes before the purse check, so that a stacker without a purse ends up empty and a rebuild
    // does not pile units up twice.
    ReleaseVisuals();
    if (!GetCurrencyVo()) return;
    for (const CurrencyItemVo& item : GetCurrencyVo()->currencies)
        for (int i = 0; i < item.amount; ++i) OnUnitAdded(item.currencyType, TransformVo::Empty);
}

void PlayerCurrencyStacker::OnCurrencyVisualReceived(StackableCurrency* visual) {
    PileUp(visual, *baseCurrencyAligner);
}

void PlayerCurrencyStacker::OnUnitSpent(CurrencyType type) { HandBack(baseCurrencyAligner->RemoveCurrency(type)); }

void PlayerCurrencyStacker::ReleaseVisuals() { HandBackAll(*baseCurrencyAligner); }

void PlayerCurrencyStacker::ListFields(Fields& fields) { fields("baseCurrencyAligner", baseCurrencyAligner); }

}  // namespace fb
