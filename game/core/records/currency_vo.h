#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "game/core/enums/currency_enums.h"
#include "game/core/records/transform_vo.h"

namespace fb {

/// One entry of a purse or one line of a price.
struct CurrencyItemVo {
    void ListFields(Fields& fields);
    bool operator==(const CurrencyItemVo&) const = default;

    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    int amount = 0;
};

using Price = std::vector<CurrencyItemVo>;

/// The component that shows a purse as a pile of tags.
class ICurrencyStacker {
public:
    virtual ~ICurrencyStacker() = default;

    /// The object from which the next unit of that type leaves the pile.
    virtual SceneObject* GetNextCurrencySource(CurrencyType currencyType) = 0;
};

/// A purse. It neither clamps nor checks its capacity: callers ask before they move anything.
class CurrencyVo {
public:
    int GetCurrency(CurrencyType currencyType) const;
    /// Raises no event.
    void SetCurrency(CurrencyType currencyType, int amount);

    /// These write the final amount first, and then raise one event for each unit.
    void AddCurrency(CurrencyType currencyType, int amount, TransformVo source, CurrencySource currencySource);
    void AddCurrency(CurrencyType currencyType, int amount, CurrencySource currencySource);
    void SpendCurrency(CurrencyType currencyType, int amount, CurrencySource currencySource);

    /// Each line is tested on its own.
    bool HasEnoughCurrency(const Price& price) const;
    bool IsCapacityFull() const;
    /// Whether one more unit of the type may come in. A full purse still takes yellow tags: they are what the rank
    /// needs, and a purse full of grey would otherwise keep them out for good once nothing is left to spend grey on.
    bool HasRoomFor(CurrencyType currencyType) const;
    /// Empties the purse without any event.
    void Clear();
    /// A purse with the same entries and nothing else.
    std::shared_ptr<CurrencyVo> Clone() const;

    void ListFields(Fields& fields);

    /// The pose is where the unit comes from; it may be empty.
    Event<CurrencyVo&, CurrencyType, const TransformVo&, CurrencySource> OnCurrencyAdd;
    Event<CurrencyVo&, CurrencyType, CurrencySource> OnCurrencySpend;
    /// In the order in which each type was first set.
    std::vector<CurrencyItemVo> currencies;
    /// Set by the stacker that takes this purse; not saved. `As<Component>()` leads to its object.
    Handle<ICurrencyStacker> baseCurrencyStackerRef;
    /// The one capacity that the game gives: the player's pile.
    static constexpr int kPileCapacity = 150;

    bool hasCapacity = false;
    /// Counts grey and yellow tags together, and no ammunition.
    int totalCapacity = 0;
};

}  // namespace fb
