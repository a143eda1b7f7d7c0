/*
 * Shows the grey and yellow tag counts and a warning when the two together reach the limit. The
 * mediator pushes both amounts once on registering, then passes on each change. Each update stores
 * its count before the shared capacity check, which needs the latest of both.
 */
#include "game/presentation/screens/player_currency_screen.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/models/player_model.h"
#include "game/core/records/currency_vo.h"

namespace fb {
namespace {

constexpr int kMaxCapacity = 150;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinkSweeps = 5;  // Odd, so that it ends visible.

}  // namespace

void PlayerCurrencyScreensView::UpdateCountGrey(int count) {
    greyTagCount->text = std::to_string(count);
    _lastGrey = count;
    CheckForMaxCapacity();
}

void PlayerCurrencyScreensView::UpdateCountYellow(int count) {
    yellowTagCount->text = std::to_string(count);
    _lastYellow = count;
    CheckForMaxCapacity();
}

void PlayerCurrencyScreensView::CheckForMaxCapacity() {
    // The limit applies to the sum: 100 grey and 50 yellow make 150 and count as full, 149 does
    // not.
    const bool isFull = _lastGrey + _lastYellow >= kMaxCapacity;
    // The text's active state serves as the memory of the last result. Without this return, each
    // tag gained while full would restart the blink.
    if (isFull == maxCapacityText->Object()->IsActive()) return;

    maxCapacityText->Object()->SetActive(isFull);
    tween::Kill(maxCapacityText);
    if (!isFull) return;
    maxCapacityText->color.a = 0;
    // Five sweeps of half a second take the alpha 0, 1, 0, 1, 0, 1, so the warning settles after
    // 2.5 seconds.
    tween::Fade(this, maxCapacityText, 1, kBlinkSeconds).Loops(kBlinkSweeps, Loop::Yoyo);
}

void PlayerCurrencyScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("greyTagCount", greyTagCount)("yellowTagCount", yellowTagCount)("maxCapacityText", maxCapacityText);
}

void PlayerCurrencyScreensView::OnCreate() {
    MVCScreenView::OnCreate();
    // Matches the starting counts of 0, so the first capacity check compares against the right
    // state.
    maxCapacityText->Object()->SetActive(false);
}

void PlayerCurrencyScreensView::OnDisable() {
    MVCScreenView::OnDisable();
    tween::Kill(maxCapacityText);
}

void PlayerCurrencyScreensMediator::OnRegister() {
    Listen(_modelSignals->OnPlayerCurrencyChanged, &PlayerCurrencyScreensMediator::OnCurrencyChanged);
    const CurrencyVo& purse = *_playerModel->PlayerCurrency();
    view->UpdateCountGrey(purse.GetCurrency(CurrencyType::DOG_TAG_GREY));
    view->UpdateCountYellow(purse.GetCurrency(CurrencyType::DOG_TAG_YELLOW));
}

// The change carries the new total, which replaces the count shown. Other currencies are ignored.
void PlayerCurrencyScreensMediator::OnCurrencyChanged(const ModelSignals::PlayerCurrencyChangeArgs& change) {
    if (change.currencyType == CurrencyType::DOG_TAG_YELLOW) view->UpdateCountYellow(change.newAmount);
    if (change.currencyType == CurrencyType::DOG_TAG_GREY) view->UpdateCountGrey(change.newAmount);
}

}  // namespace fb
