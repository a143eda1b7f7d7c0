/*
 * Gives each aligner operation a default that throws, so a derived aligner overrides just those it
 * supports.
 */
#include "game/economy/stacks/base_currency_aligner.h"

#include <stdexcept>

namespace fb {

void BaseCurrencyAligner::NotProvided() const {
    // The dynamic type is named, so the message points to the derived aligner.
    throw std::logic_error("Not implemented by " + TypeName(typeid(*this)));
}

void BaseCurrencyAligner::AddCurrencyInstant(StackableCurrency*) { NotProvided(); }

void BaseCurrencyAligner::AddCurrencyWithAnim(StackableCurrency*) { NotProvided(); }

StackableCurrency* BaseCurrencyAligner::RemoveCurrency(CurrencyType) { NotProvided(); }

StackableCurrency* BaseCurrencyAligner::GetNextCurrency(CurrencyType) const { NotProvided(); }

void BaseCurrencyAligner::AddAllInstant(const std::vector<StackableCurrency*>& visuals) {
    // Goes through the virtual call, so overriding AddCurrencyInstant is enough to make this work.
    // An empty list does not throw.
    for (StackableCurrency* visual : visuals) AddCurrencyInstant(visual);
}

std::vector<StackableCurrency*> BaseCurrencyAligner::GetAll() const { NotProvided(); }

void BaseCurrencyAligner::Clear() { NotProvided(); }

}  // namespace fb
