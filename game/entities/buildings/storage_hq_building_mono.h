/*
 * Joins a storage record to its counter text. Count and capacity are read from the record at each
 * call and not stored here, so the text and IsCapacityFull use the same numbers.
 */
#pragma once

#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class Text;

/// The storage box. It counts grey tags only.
class StorageHqBuildingMono : public BaseHqBuildingMono {
public:
    std::shared_ptr<StorageHqBuildingVo> storageHqBuildingVo;
    Handle<Text> inventoryCountText;

    // A purse holding more than the level allows, say 12 of 10, also counts as full.
    bool IsCapacityFull() const { return Held() >= Capacity(); }
    void UpdateText();

    std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const override { return storageHqBuildingVo; }
    void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) override { KeepRecord(storageHqBuildingVo, vo); }
    void OnUnitVoUpdated() override;
    void OnReturnFromPool() override;
    void ListFields(Fields& fields) override;

protected:
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

private:
    int Held() const;
    int Capacity() const;

    Connection _onAdd;
    Connection _onSpend;
};

}  // namespace fb
