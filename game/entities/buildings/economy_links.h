#pragma once

#include <memory>

#include "game/core/records/currency_vo.h"

// What a building asks of the economy's components on its template.

namespace fb {

/// A `BaseCurrencyStacker`, as the owner of its purse sees it.
class IBindableStacker : public ICurrencyStacker {
public:
    /// Remembers the purse and becomes its stacker. Nothing is shown until the visual manager serves it.
    virtual void BindCurrencyVo(std::shared_ptr<CurrencyVo> purse) = 0;
};

/// A `StackableCurrency`, as a building that piles its own tags sees it.
class ITagVisual {
public:
    /// The height that one tag takes in a pile.
    static constexpr float kThickness = 0.1f;

    /// Makes it a tag of that type which nobody can pick up.
    virtual void ShowAs(CurrencyType type) = 0;

protected:
    ~ITagVisual() = default;
};

}  // namespace fb
