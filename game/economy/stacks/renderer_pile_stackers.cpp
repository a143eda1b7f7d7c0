/*
 * Draws the purse as two piles by writing the held count of each type into its renderer's
 * material. One stacker flies every tag to its pile and lets the drawn height grow after the
 * landing. The other lets tags gather in an aligner, then sets the heights at once and hands the
 * gathered tags back. In both, the yellow pile has to be moved whenever the height of the grey one
 * changes.
 */
#include "game/economy/stacks/renderer_pile_stackers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "game/economy/stacks/player_currency_aligner.h"
#include "game/economy/stacks/stackable_currency.h"

namespace fb {
namespace {

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;
constexpr CurrencyType kYellow = CurrencyType::DOG_TAG_YELLOW;
// PileOf has a renderer for each of these, so loops over them need no null check.
constexpr CurrencyType kPiled[] = {kGrey, kYellow};

}  // namespace

MeshRenderer* RendererPileStacker::PileOf(CurrencyType type) const {
    if (type == kGrey) return currencyGrey;
    return type == kYellow ? currencyYellow.Get() : nullptr;
}

SceneObject* RendererPileStacker::GetNextCurrencySource(CurrencyType type) {
    const MeshRenderer* pile = PileOf(type);
    return pile ? pile->Object() : nullptr;
}

float RendererPileStacker::HeightOf(CurrencyType type) const { return ITagVisual::kThickness * Held(type); }

void RendererPileStacker::EnablePiles() {
    for (CurrencyType type : kPiled) PileOf(type)->SetEnabled(Held(type) != 0);
    // The yellow pile is left to the caller, since one stacker slides it and the other sets it at
    // once.
    currencyGrey->Object()->SetLocalPosition(kZero);
}

void RendererPileStacker::ListFields(Fields& fields) {
    fields("currencyGrey", currencyGrey)("currencyYellow", currencyYellow);
    fields.Check([this] { return currencyGrey && currencyYellow ? "" : "both piles are needed"; });
}

void PlayerCurrencyStacker_2::OnCurrencyVisualReceived(StackableCurrency* visual) {
    // Without a flight there is no landing to wait for, so the piles are brought up to date here.
    if (!PlaceAtSource(visual)) {
        HandBack(visual);
        return Refresh();
    }

    const CurrencyType type = visual->currencyType;
    const MeshRenderer* pile = PileOf(type);
    // With 4 tags held, the tag aims 5 thicknesses above the pile's own position. A type without a
    // pile flies to the origin.
    const Vec3 top = pile ? pile->Object()->LocalPosition() + kUp * (HeightOf(type) + ITagVisual::kThickness) : kZero;
    visual->Object()->SetParent(Object());
    BeginFlight(visual);
    FlyOntoPile(this, visual->Object(), top, [this, visual] {
        Land(visual);
        Refresh();
    });
}

void PlayerCurrencyStacker_2::Refresh() {
    constexpr float kGrowSeconds = 0.5f;
    constexpr float kShiftSeconds = 0.1f;

    if (!GetCurrencyVo()) return;
    EnablePiles();
    for (CurrencyType type : kPiled) {
        MeshRenderer* pile = PileOf(type);
        // A negative stored value counts as zero, so growth never starts below the ground.
        const auto get = [pile] { return std::max(pile->material.collected, 0.f); };
        const auto set = [pile](float layers) { pile->material.collected = layers; };
        // A refresh during the growth replaces it and goes on from the height reached, for example
        // from 2.4 to a new count of 4.
        tween::Kill(pile);
        tween::To(this, pile, get, set, static_cast<float>(Held(type)), kGrowSeconds);
    }
    // This targets the object and the growth targets the renderer, so killing one leaves the other
    // running.
    tween::Kill(currencyYellow->Object());
    tween::LocalMove(this, currencyYellow->Object(), kUp * HeightOf(kGrey), kShiftSeconds);
}

void PlayerCurrencyStacker_3::OnUnitAdded(CurrencyType type, const TransformVo& source) {
    if (auto* aligner = baseCurrencyAligner.As<PlayerCurrencyAligner>()) {
        // Only the first add of a batch measures the folded piles; later tags stack on the same
        // base. With 3 grey and 2 yellow held at that moment, and grey first in the order, new
        // grey tags start 3 thicknesses up and new yellow ones 5, plus the new grey tags below
        // them.
        if (!_hasChanged) {
            aligner->grayStartOffset = HeightOf(kGrey);
            aligner->yellowStartOffset = HeightOf(kYellow);
        }
        RestYellowOnGrey();
    }
    _hasChanged = true;
    _lastChangeTime = Time::Now();
    BaseCurrencyStacker::OnUnitAdded(type, source);
    UpdateCapacityTint();
}

void PlayerCurrencyStacker_3::OnCurrencyVisualReceived(StackableCurrency* visual) {
    PileUp(visual, *baseCurrencyAligner);
}

void PlayerCurrencyStacker_3::OnUnitSpent(CurrencyType) {
    // The time of the last add stays as it is, so a spend does not prolong the wait: if that add
    // is long past, the next update folds.
    _hasChanged = true;
    Refresh();
    UpdateCapacityTint();
}

void PlayerCurrencyStacker_3::OnUpdate() {
    constexpr float kQuietSeconds = 0.3f;

    // Each add restarts the wait: after adds at 1.0 and 1.2 seconds, the fold comes in the first
    // update past 1.5.
    if (!_hasChanged || Time::Now() - _lastChangeTime <= kQuietSeconds) return;
    _hasChanged = false;
    Fold();
}

void PlayerCurrencyStacker_3::Fold() {
    Refresh();
    ReleaseVisuals();
}

void PlayerCurrencyStacker_3::ReleaseVisuals() { HandBackAll(*baseCurrencyAligner); }

void PlayerCurrencyStacker_3::Refresh() {
    if (!GetCurrencyVo()) return;
    EnablePiles();
    RestYellowOnGrey();
    for (CurrencyType type : kPiled) PileOf(type)->material.collected = static_cast<float>(Held(type));
}

void PlayerCurrencyStacker_3::RestYellowOnGrey() { currencyYellow->Object()->SetLocalPosition(kUp * HeightOf(kGrey)); }

void PlayerCurrencyStacker_3::UpdateCapacityTint() {
    constexpr Color kFullTint{1, 0, 0, 1};
    constexpr float kPulseSeconds = 1;

    const bool isFull = GetCurrencyVo()->IsCapacityFull();
    // Runs for each unit, so it acts only when the state flips; otherwise every add to a full
    // purse would restart the pulse.
    if (std::exchange(_isCapacityFullAnimPlaying, isFull) == isFull) return;
    for (CurrencyType type : kPiled) {
        MeshRenderer* pile = PileOf(type);
        const auto get = [pile] { return pile->material.emission; };
        const auto set = [pile](Color tint) { pile->material.emission = tint; };
        // The pulse loops forever, so only this ends it once the purse has room again.
        tween::Kill(pile);
        if (isFull)
            tween::To(this, pile, get, set, kFullTint, kPulseSeconds).Loops(Tween::kForever, Loop::Yoyo);
        else
            set(kBlack);
    }
}

void PlayerCurrencyStacker_3::ListFields(Fields& fields) {
    RendererPileStacker::ListFields(fields);
    fields("baseCurrencyAligner", baseCurrencyAligner);
}

}  // namespace fb
