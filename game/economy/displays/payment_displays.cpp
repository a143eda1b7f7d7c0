/*
 * Keeps the fills and counters on a pad in step with what has been paid. PaymentDisplay does the
 * wiring once: it finds the building, listens for its record being set or updated, and connects to
 * the purse, and each of these leads to the subclass's Refresh. The subclasses differ in which
 * purse they name and in whether they turn the amounts into a ratio or into texts.
 */
#include "game/economy/displays/payment_displays.h"

#include "engine/ui/text.h"
#include "game/core/rules/building_rules.h"
#include "game/entities/animation/rectangle_progress.h"
#include "game/entities/buildings/mount_hq_building_mono.h"

namespace fb {
namespace {

Text* GetCurrencyText(const std::vector<CurrencyToTextMap>& texts, CurrencyType type) {
    const auto entry = std::ranges::find(texts, type, &CurrencyToTextMap::currencyType);
    return entry == texts.end() ? nullptr : entry->text.Get();
}

void UpdateTexts(const std::vector<CurrencyToTextMap>& texts, const Price& lines) {
    // A currency without a label is skipped, and a label whose currency is not among the lines
    // keeps its old text.
    for (const CurrencyItemVo& line : lines)
        if (Text* label = GetCurrencyText(texts, line.currencyType)) label->text = std::to_string(line.amount);
}

}  // namespace

void PaymentDisplay::AutoFind() { baseHqBuildingMono = Object()->GetInParent<BaseHqBuildingMono>(); }

void PaymentDisplay::OnEnable() {
    if (_hasInited) return;
    if (!baseHqBuildingMono) AutoFind();
    // Without a building the flag stays false, so the next enable tries again. Once it is set,
    // later enables add no second set of listeners.
    if (!baseHqBuildingMono) return;

    _hasInited = true;
    baseHqBuildingMono->OnBaseEntityVoSet.Add(this, &PaymentDisplay::Init);
    baseHqBuildingMono->OnBaseEntityVoUpdated.Add(this, [this] {
        // Refresh dereferences the record, so an update that leaves none is dropped here.
        if (baseHqBuildingMono->GetHqBuildingVo()) Refresh();
    });
    // The record may have been set before this display was enabled, and then OnBaseEntityVoSet
    // would have come too early to be heard. If there is no record yet, Init returns and the
    // signal calls it later.
    Init();
}

void PaymentDisplay::Init() {
    if (!baseHqBuildingMono->GetHqBuildingVo()) return;
    if (CurrencyVo* purse = Purse()) _onAdd = purse->OnCurrencyAdd.Connect(this, &PaymentDisplay::Refresh);
    Refresh();
}

CurrencyVo* PaymentDisplay::Purse() const { return baseHqBuildingMono->GetHqBuildingVo()->currencyVo.get(); }

void PaymentDisplay::ListFields(Fields& fields) { fields("baseHqBuildingMono", baseHqBuildingMono); }

MountHqBuildingMono& MountPaymentDisplay::GetMountHqBuildingMono() const {
    // A cast to a reference throws std::bad_cast when the building above is of another kind; it
    // does not yield null.
    return dynamic_cast<MountHqBuildingMono&>(*baseHqBuildingMono);
}

CurrencyVo* MountPaymentDisplay::Purse() const {
    return GetMountHqBuildingMono().mountBuildingVo->mountPurchaseCurrencyVo.get();
}

int MountPaymentDisplay::MountPrice() const {
    return GetMountHqBuildingMono().mountBuildingVo->GetClampedMountPriceForCurrentBuildingLevel();
}

int MountPaymentDisplay::Paid() const { return Purse()->GetCurrency(CurrencyType::DOG_TAG_GREY); }

void CurrencyToTextMap::ListFields(Fields& fields) { fields("currencyType", currencyType)("text", text); }

void HqBuildingGroundUpgradeProgress::UpdateProgress() {
    if (!rectangleProgress) return;
    rectangleProgress->Fill(BuildingVoExt::NextLevelProgressRatio(*baseHqBuildingMono->GetHqBuildingVo()));
}

void HqBuildingGroundUpgradeProgress::ListFields(Fields& fields) {
    PaymentDisplay::ListFields(fields);
    fields("rectangleProgress", rectangleProgress);
}

void HqBuildingRemainingItemCount::HandleUpdate() {
    if (const auto remaining = BuildingVoExt::NextLevelRemainingCurrency(*baseHqBuildingMono->GetHqBuildingVo()))
        UpdateTexts(currencyToTextMap, *remaining);
}

void HqBuildingRemainingItemCount::ListFields(Fields& fields) {
    PaymentDisplay::ListFields(fields);
    fields("currencyToTextMap", currencyToTextMap);
}

float MountBuildingPurchaseGroundUpgradeProgress::PurchaseProgressRatio() const {
    // A price of 0 counts as paid, which also avoids a division by zero. With 10 of 40 tags paid
    // the cast gives 0.25, where whole-number division would give 0.
    return MountPrice() > 0 ? static_cast<float>(Paid()) / MountPrice() : 1;
}

void MountBuildingPurchaseGroundUpgradeProgress::Refresh() { rectangleProgress->Fill(PurchaseProgressRatio()); }

void MountBuildingPurchaseGroundUpgradeProgress::ListFields(Fields& fields) {
    PaymentDisplay::ListFields(fields);
    fields("rectangleProgress", rectangleProgress);
}

void MountBuildingPurchaseRemainingItemCount::HandleUpdate() {
    // The price has one line, so only the grey tag's label changes: a price of 40 with 10 paid
    // shows 30.
    UpdateTexts(currencyToTextMap, {{CurrencyType::DOG_TAG_GREY, MountPrice() - Paid()}});
}

void MountBuildingPurchaseRemainingItemCount::ListFields(Fields& fields) {
    PaymentDisplay::ListFields(fields);
    fields("currencyToTextMap", currencyToTextMap);
}

}  // namespace fb
