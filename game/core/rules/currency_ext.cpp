/*
 * Moves currency between purses, or between types within one purse, and supplies the poses that
 * the moving tags start from. In both transfers the pose of the source's next tag is taken before
 * the source spends.
 */
#include "game/core/rules/currency_ext.h"

#include "game/core/signals/gameplay_signals.h"

namespace fb::CurrencyExt {
namespace {

constexpr float kExchangeFlightSeconds = 0.2f;

// Uses the stacker unchecked, so `VisualTransaction` tests for it first. A stacker with no next
// tag gives the empty pose.
TransformVo PoseOfNextTag(const CurrencyVo& purse, CurrencyType currencyType) {
    const SceneObject* tag = purse.baseCurrencyStackerRef->GetNextCurrencySource(currencyType);
    return tag ? TransformVo(tag, true) : TransformVo::Empty;
}

}  // namespace

bool VisualTransaction(CurrencyVo& source, CurrencyVo& destination, CurrencyType currencyType, int amount,
                       CurrencySource currencySource) {
    const bool isVisual = source.baseCurrencyStackerRef && destination.baseCurrencyStackerRef;
    const TransformVo from = isVisual ? PoseOfNextTag(source, currencyType) : TransformVo::Empty;
    // The gain is 1 whatever `amount` is: with 5, the source is charged 5 and the destination gets
    // 1.
    destination.AddCurrency(currencyType, 1, from, currencySource);
    source.SpendCurrency(currencyType, amount, currencySource);
    return isVisual;
}

void ExchangeTransaction(CurrencyVo& source, const TransformVo& exchangePointDest,
                         const TransformVo& exchangePointSource, GameplaySignals& gameplaySignals) {
    using enum CurrencyType;
    gameplaySignals.DoCurrencyMoveAnimation.Dispatch(
        {PoseOfNextTag(source, DOG_TAG_YELLOW), exchangePointDest, kExchangeFlightSeconds, DOG_TAG_YELLOW});
    source.SpendCurrency(DOG_TAG_YELLOW, 1, CurrencySource::EXCHANGE_BUILDING);
    source.AddCurrency(DOG_TAG_GREY, 1, exchangePointSource, CurrencySource::EXCHANGE_BUILDING);
}

}  // namespace fb::CurrencyExt
