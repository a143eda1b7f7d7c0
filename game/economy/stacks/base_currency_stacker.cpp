/*
 * Ties a stacker to its purse and passes visuals between the purse's signals, an aligner and
 * whoever answers the two events. Binding comes first, then InitStacker starts the listening; a
 * unit added leads to a request, and a visual no longer needed leaves through HandBack.
 */
#include "game/economy/stacks/base_currency_stacker.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "game/economy/stacks/base_currency_aligner.h"
#include "game/economy/stacks/stackable_currency.h"

namespace fb {

void BaseCurrencyStacker::BindCurrencyVo(std::shared_ptr<CurrencyVo> purse) {
    _currencyVo = std::move(purse);
    if (!_currencyVo) return Log::Error("_currencyVo == null");
    // The purse points back to its stacker, which is how the stacker is found from a building's
    // data.
    _currencyVo->baseCurrencyStackerRef = this;
}

void BaseCurrencyStacker::InitStacker() {
    if (!_currencyVo) return;
    _onAdd = _currencyVo->OnCurrencyAdd.Connect(this, [this](CurrencyVo&, CurrencyType type, const TransformVo& source,
                                                             CurrencySource) { OnUnitAdded(type, source); });
    _onSpend = _currencyVo->OnCurrencySpend.Connect(
        this, [this](CurrencyVo&, CurrencyType type, CurrencySource) { OnUnitSpent(type); });
}

void BaseCurrencyStacker::ResetStacker() {
    _onAdd.Disconnect();
    _onSpend.Disconnect();
}

void BaseCurrencyStacker::OnUnitAdded(CurrencyType type, const TransformVo& source) {
    // Must be noted before the request: the answer arrives inside it, and PlaceAtSource then reads
    // this source.
    _lastAddedCurrencySource = source;
    RequestNewCurrencyVis(this, type);
}

int BaseCurrencyStacker::Held(CurrencyType type) const { return _currencyVo ? _currencyVo->GetCurrency(type) : 0; }

bool BaseCurrencyStacker::PlaceAtSource(StackableCurrency* visual) const {
    if (!_lastAddedCurrencySource.isValid) return false;
    visual->Object()->SetPose(_lastAddedCurrencySource.position, _lastAddedCurrencySource.rotation);
    return true;
}

void BaseCurrencyStacker::PileUp(StackableCurrency* visual, BaseCurrencyAligner& aligner) const {
    if (PlaceAtSource(visual))
        aligner.AddCurrencyWithAnim(visual);
    else
        aligner.AddCurrencyInstant(visual);
}

void BaseCurrencyStacker::HandBack(StackableCurrency* visual) {
    if (visual) RemoveCurrencyVis(this, visual->Object());
}

void BaseCurrencyStacker::HandBackAll(BaseCurrencyAligner& aligner) {
    for (StackableCurrency* visual : aligner.GetAll()) HandBack(visual);
    // Without this the aligner would still list visuals that have been given away.
    aligner.Clear();
}

void BaseCurrencyStacker::BeginFlight(StackableCurrency* visual) { _flying.push_back(visual); }

void BaseCurrencyStacker::Land(StackableCurrency* visual) {
    // The erase count tells whether the visual is still ours. If ReleaseVisuals took it first, the
    // count is 0 and it is not handed back a second time.
    if (std::erase(_flying, visual) > 0) HandBack(visual);
}

void BaseCurrencyStacker::ReleaseVisuals() {
    // The list is emptied before the loop, so a Land that comes in meanwhile finds nothing to hand
    // back.
    for (StackableCurrency* visual : std::exchange(_flying, {})) {
        if (!visual) continue;
        // A running tween would go on moving the visual after it has been handed back.
        tween::Kill(visual->Object());
        HandBack(visual);
    }
}

}  // namespace fb
