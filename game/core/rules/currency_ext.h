#pragma once

#include "game/core/records/currency_vo.h"

namespace fb {

struct GameplaySignals;

/// Transfers that also move the tags which show the purses.
namespace CurrencyExt {

/// Adds one unit to `destination`, flying in from the pile of `source`, and then spends `amount` from `source`.
/// Answers whether both purses have a stacker; the unit moves either way.
bool VisualTransaction(CurrencyVo& source, CurrencyVo& destination, CurrencyType currencyType, int amount,
                       CurrencySource currencySource);

/// Turns one yellow tag into a grey one. The yellow flies to `exchangePointDest` and the grey comes from
/// `exchangePointSource`. Throws when the purse has no stacker.
void ExchangeTransaction(CurrencyVo& source, const TransformVo& exchangePointDest,
                         const TransformVo& exchangePointSource, GameplaySignals& gameplaySignals);

}  // namespace CurrencyExt

}  // namespace fb
