#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/core/enums/currency_enums.h"

namespace fb {

class StackableCurrency;

/// Decides where a stacker's visuals stand. An operation that a kind of aligner does not provide throws.
class BaseCurrencyAligner : public Component {
public:
    Event<BaseCurrencyAligner*> OnAlignerEnabled;
    Event<BaseCurrencyAligner*> OnAlignerDisabled;

    virtual void AddCurrencyInstant(StackableCurrency* visual);
    /// The visual flies in from where it is.
    virtual void AddCurrencyWithAnim(StackableCurrency* visual);
    /// Gives up one visual of the type, which the caller hands back.
    virtual StackableCurrency* RemoveCurrency(CurrencyType type);
    /// The visual that `RemoveCurrency` would give up.
    virtual StackableCurrency* GetNextCurrency(CurrencyType type) const;
    virtual void AddAllInstant(const std::vector<StackableCurrency*>& visuals);
    virtual std::vector<StackableCurrency*> GetAll() const;
    /// Forgets the visuals, which the caller has handed back.
    virtual void Clear();

protected:
    BaseCurrencyAligner() = default;

    void OnEnable() override { OnAlignerEnabled(this); }
    void OnDisable() override { OnAlignerDisabled(this); }

private:
    [[noreturn]] void NotProvided() const;
};

/// Provides no operation: the ammo building draws its own tags.
class AmmoBuildingAligner : public BaseCurrencyAligner {};

}  // namespace fb
