#pragma once

#include "game/economy/stacks/base_currency_stacker.h"

namespace fb {

/// Shows the grey tags of a purse as one stretched column.
class StorageBoxCurrencyStacker : public BaseCurrencyStacker {
public:
    /// The height that one tag adds to the column, and so that of its mesh.
    static constexpr float kHeightPerTag = 0.0485f;

    Handle<SceneObject> visual;
    /// Is kept on top of the column.
    Handle<SceneObject> nextCurrencySource;

    SceneObject* GetNextCurrencySource(CurrencyType) override { return nextCurrencySource; }
    void GenerateInitial() override { Refresh(); }
    void OnCurrencyVisualReceived(StackableCurrency* tag) override;
    void ListFields(Fields& fields) override;

protected:
    void OnUnitSpent(CurrencyType) override { Refresh(); }

private:
    void Refresh();
};

}  // namespace fb
