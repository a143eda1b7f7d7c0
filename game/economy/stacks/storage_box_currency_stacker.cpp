/*
 * Shows the grey count as the y scale of one object and keeps a marker at its top, which is also
 * where arriving tags fly.
 */
#include "game/economy/stacks/storage_box_currency_stacker.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "game/economy/stacks/stackable_currency.h"

namespace fb {

void StorageBoxCurrencyStacker::OnCurrencyVisualReceived(StackableCurrency* tag) {
    constexpr float kFlightSeconds = 0.1f;

    if (!PlaceAtSource(tag)) {
        HandBack(tag);
        return Refresh();
    }
    BeginFlight(tag);
    // The goal is the marker's position at take-off; a refresh during the flight does not redirect
    // the tag.
    tween::Move(this, tag->Object(), nextCurrencySource->Position(), kFlightSeconds)
        .Eased(Ease::Linear)
        .OnComplete([this, tag] {
            Land(tag);
            Refresh();
        });
}

void StorageBoxCurrencyStacker::Refresh() {
    if (!GetCurrencyVo()) return;
    const auto held = static_cast<float>(Held(CurrencyType::DOG_TAG_GREY));
    visual->SetLocalScale({1, held, 1});
    // Ten tags give a y scale of 10 and put the marker 0.485 up.
    nextCurrencySource->SetLocalPosition(kUp * (held * kHeightPerTag));
}

void StorageBoxCurrencyStacker::ListFields(Fields& fields) {
    fields("visual", visual)("nextCurrencySource", nextCurrencySource);
}

}  // namespace fb
