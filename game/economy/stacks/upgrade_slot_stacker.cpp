/*
 * Animates payments into upgrade slots. The stacker picks the aligner that reported last, which
 * pulls the tag into its slot and makes the slot swell. The aligner does not report the arrival; a
 * timer in the stacker lands the tag instead, so both sides share one flight duration.
 */
#include "game/economy/stacks/upgrade_slot_stacker.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "game/economy/stacks/stackable_currency.h"

namespace fb {
namespace {

constexpr float kFlightSeconds = 0.2f;
constexpr float kPunch = 0.3f;
constexpr float kPunchSeconds = 0.4f;

}  // namespace

void UpgradeSlotStacker::AutoFindAlingers() {
    // Inactive aligners are included because they may be enabled later and then become the target.
    const auto found = Object()->GetAllInChildren<BaseCurrencyAligner>(Inactive::Include);
    _baseCurrencyAligners.assign(found.begin(), found.end());
}

void UpgradeSlotStacker::OnEnable() {
    if (_baseCurrencyAligners.empty()) AutoFindAlingers();
    for (const auto& aligner : _baseCurrencyAligners)
        _alignerConnections.push_back(aligner->OnAlignerEnabled.Connect(
            this, [this](BaseCurrencyAligner* enabled) { _currentEnabledAligner = enabled; }));
    // The first aligner is the target until another reports. With none at all, this throws.
    _currentEnabledAligner = _baseCurrencyAligners.at(0);
}

SceneObject* UpgradeSlotStacker::GetNextCurrencySource(CurrencyType) {
    throw std::logic_error("Not implemented: an upgrade slot gives no tags back");
}

void UpgradeSlotStacker::OnCurrencyVisualReceived(StackableCurrency* visual) {
    if (!PlaceAtSource(visual)) return HandBack(visual);

    BeginFlight(visual);
    _currentEnabledAligner->AddCurrencyWithAnim(visual);
    // The call has the tag as its target, so that it ends if the tag is released and used again before then.
    const auto idle = [] { return 0.f; };
    // Moves nothing and only measures the flight time. Being unscaled, it lands the tag even while
    // game time stands still.
    tween::To(
        this, visual->Object(), idle, [](float) {}, 0, kFlightSeconds)
        .Unscaled()
        .OnComplete([this, visual] {
            // The payment that completes a level hides its pad while tags are still flying into it.
            visual->Object()->SetParent(Object());
            Land(visual);
        });
}

void UpgradeSlotStacker::ListFields(Fields& fields) { fields("baseCurrencyAligners", _baseCurrencyAligners); }

// The aligner's own object is taken to rest at scale one, whatever it was authored with.
void UpgradeSlotAligner::AddCurrencyWithAnim(StackableCurrency* visual) { Swallow(visual, Object(), kOne); }

void UpgradeSlotAligner::Swallow(StackableCurrency* visual, SceneObject* slot, Vec3 restingScale) {
    SceneObject* tag = visual->Object();
    tag->SetParent(slot);
    tween::LocalMove(this, tag, kZero, kFlightSeconds).Eased(Ease::Linear);
    tween::LocalRotate(this, tag, kNoRotation, kFlightSeconds).Eased(Ease::Linear).OnComplete([=, this] {
        // Tags can land faster than a punch of 0.4 seconds fades. Without the kill and the reset,
        // a slot caught at 1.2 would take that as its base for the next punch and slowly drift
        // from its size.
        tween::Kill(slot);
        slot->SetLocalScale(restingScale);
        tween::PunchScale(this, slot, Vec3(kPunch), kPunchSeconds, 1, 1);
    });
}

void UpgradeSlotAlignerMultiple::OnCreate() {
    // Read at creation, before a punch can have changed it; Swallow returns the slot to this
    // value.
    for (CurrencyRootMap& entry : currencyRoot) entry.onValidateScale = entry.root->LocalScale();
}

void UpgradeSlotAlignerMultiple::AddCurrencyWithAnim(StackableCurrency* visual) {
    // The first entry of a type wins, so a second one for the same type gets no tags.
    const auto entry = std::ranges::find(currencyRoot, visual->currencyType, &CurrencyRootMap::currencyType);
    if (entry == currencyRoot.end()) return UpgradeSlotAligner::AddCurrencyWithAnim(visual);

    Swallow(visual, entry->root, entry->onValidateScale);
    // Lasts as long as the flight, so the tag reaches the slot's own scale on arrival.
    tween::Scale(this, visual->Object(), kOne, kFlightSeconds).Eased(Ease::Linear);
}

void UpgradeSlotAlignerMultiple::CurrencyRootMap::ListFields(Fields& fields) {
    // The resting scale is not listed, since OnCreate takes it from the root.
    fields("currencyType", currencyType)("root", root);
}

void UpgradeSlotAlignerMultiple::ListFields(Fields& fields) { fields("currencyRoot", currencyRoot); }

}  // namespace fb
