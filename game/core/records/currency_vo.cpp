/*
 * Keeps a purse as a list of type and amount entries, searched from the front, in which a type
 * without an entry counts as zero. Adding and spending read the balance, write the new one through
 * `SetCurrency` and then raise their events unit by unit, so a handler sees the final balance from
 * the first event on.
 */
#include "game/core/records/currency_vo.h"

#include <algorithm>

#include "game/core/records/saved_bounds.h"

namespace fb {

void CurrencyItemVo::ListFields(Fields& fields) {
    // Every unit is a scene object: a damaged amount would have the game make them for ever.
    static constexpr int kLargestAmount = 10'000;
    fields("currencyType", currencyType)("amount", amount).Within(0, kLargestAmount);
}

int CurrencyVo::GetCurrency(CurrencyType currencyType) const {
    const auto entry = std::ranges::find(currencies, currencyType, &CurrencyItemVo::currencyType);
    return entry == currencies.end() ? 0 : entry->amount;
}

// A new type goes to the end, and an existing one keeps its place.
void CurrencyVo::SetCurrency(CurrencyType currencyType, int amount) {
    const auto entry = std::ranges::find(currencies, currencyType, &CurrencyItemVo::currencyType);
    if (entry == currencies.end())
        currencies.push_back({currencyType, amount});
    else
        entry->amount = amount;
}

// Adding 3 to 5 writes 8 and then raises three events, all of which see 8. An amount of zero
// raises none.
void CurrencyVo::AddCurrency(CurrencyType currencyType, int amount, TransformVo source, CurrencySource currencySource) {
    SetCurrency(currencyType, GetCurrency(currencyType) + amount);
    for (int i = 0; i < amount; ++i) OnCurrencyAdd(*this, currencyType, source, currencySource);
}

void CurrencyVo::AddCurrency(CurrencyType currencyType, int amount, CurrencySource currencySource) {
    AddCurrency(currencyType, amount, TransformVo::Empty, currencySource);
}

// Nothing stops at zero here: spending 5 out of 2 leaves -3, so ask `HasEnoughCurrency` first.
void CurrencyVo::SpendCurrency(CurrencyType currencyType, int amount, CurrencySource currencySource) {
    SetCurrency(currencyType, GetCurrency(currencyType) - amount);
    for (int i = 0; i < amount; ++i) OnCurrencySpend(*this, currencyType, currencySource);
}

// An empty price passes.
bool CurrencyVo::HasEnoughCurrency(const Price& price) const {
    return std::ranges::all_of(price,
                               [this](CurrencyItemVo line) { return GetCurrency(line.currencyType) >= line.amount; });
}

// A purse without a capacity is never full. The test is `>=` because yellow tags may still come in
// at the limit: 100 grey and 52 yellow exceed 150.
bool CurrencyVo::IsCapacityFull() const {
    return hasCapacity &&
           GetCurrency(CurrencyType::DOG_TAG_GREY) + GetCurrency(CurrencyType::DOG_TAG_YELLOW) >= totalCapacity;
}

bool CurrencyVo::HasRoomFor(CurrencyType currencyType) const {
    return currencyType == CurrencyType::DOG_TAG_YELLOW || !IsCapacityFull();
}

void CurrencyVo::Clear() { currencies.clear(); }

// `hasCapacity` stays false in the copy, so the copy never counts as full.
std::shared_ptr<CurrencyVo> CurrencyVo::Clone() const {
    auto copy = std::make_shared<CurrencyVo>();
    copy->currencies = currencies;
    return copy;
}

void CurrencyVo::ListFields(Fields& fields) {
    fields("currencies", currencies)("hasCapacity", hasCapacity)("totalCapacity", totalCapacity)
        .Within(0, kLargestCount);
    // A stored capacity is the one that the version which wrote it gave: the purse holds today's.
    fields.Check([this] {
        // A stored 100 becomes 150 when the purse has a capacity, and 0 when it has none.
        totalCapacity = hasCapacity ? kPileCapacity : 0;
        return std::string();
    });
}

}  // namespace fb
