/*
 * Keeps the "held / capacity" text current. Setting a record connects UpdateText to the purse's
 * add and spend signals, and the return to the pool cuts both, so a pooled box no longer follows
 * its old record.
 */
#include "game/entities/buildings/storage_hq_building_mono.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/core/records/clamped.h"

namespace fb {

int StorageHqBuildingMono::Held() const {
    return storageHqBuildingVo->currencyVo->GetCurrency(CurrencyType::DOG_TAG_GREY);
}

int StorageHqBuildingMono::Capacity() const { return ClampedAt(storageHqBuildingVo->maxCapacity, Level()); }

void StorageHqBuildingMono::UpdateText() { inventoryCountText->text = fmt::format("{} / {}", Held(), Capacity()); }

void StorageHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    CurrencyVo& purse = *storageHqBuildingVo->currencyVo;
    _onAdd = purse.OnCurrencyAdd.Connect(this, &StorageHqBuildingMono::UpdateText);
    _onSpend = purse.OnCurrencySpend.Connect(this, &StorageHqBuildingMono::UpdateText);
    // The signals report later changes only, so the present count is written once here.
    UpdateText();
}

void StorageHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    // A new level can change the capacity without any signal from the purse.
    UpdateText();
}

void StorageHqBuildingMono::OnReturnFromPool() {
    _onAdd.Disconnect();
    _onSpend.Disconnect();
}

void StorageHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("inventoryCountText", inventoryCountText);
}

}  // namespace fb
