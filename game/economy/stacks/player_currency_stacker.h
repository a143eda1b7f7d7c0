#pragma once

#include "game/economy/stacks/base_currency_stacker.h"

namespace fb {

/// A pile with one visual for each unit in the purse. Of each type, the oldest leaves first.
class PlayerCurrencyStacker : public BaseCurrencyStacker {
public:
    Handle<BaseCurrencyAligner> baseCurrencyAligner;

    /// The stacker's own object when it shows none of that type.
    SceneObject* GetNextCurrencySource(CurrencyType type) override;
    void GenerateInitial() override;
    void OnCurrencyVisualReceived(StackableCurrency* visual) override;
    void ReleaseVisuals() override;
    void ListFields(Fields& fields) override;

protected:
    void OnUnitSpent(CurrencyType type) override;
};

/// The same pile, for an ammo building's purse.
class AmmoBuildingCurrencyStacker : public PlayerCurrencyStacker {};

}  // namespace fb
