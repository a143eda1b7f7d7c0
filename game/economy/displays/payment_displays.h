#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/records/currency_vo.h"

// What a pad shows of a payment: a fill, and the number of tags still missing.

namespace fb {

class BaseHqBuildingMono;
class MountHqBuildingMono;
class RectangleProgress;
class Text;

/// A display that follows its building's record and one of its purses, from when it is first enabled and for good.
class PaymentDisplay : public Component {
public:
    /// By default the nearest above.
    Handle<BaseHqBuildingMono> baseHqBuildingMono;

    void AutoFind();
    void Validate() { AutoFind(); }
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;

    /// Both are called only while the building has a record.
    virtual CurrencyVo* Purse() const;
    virtual void Refresh() = 0;

private:
    void Init();

    bool _hasInited = false;
    Connection _onAdd;
};

/// The same for the price of the mount building's mount.
class MountPaymentDisplay : public PaymentDisplay {
protected:
    CurrencyVo* Purse() const override;
    int MountPrice() const;
    int Paid() const;

private:
    MountHqBuildingMono& GetMountHqBuildingMono() const;
};

/// The text that counts one type of currency.
struct CurrencyToTextMap {
    void ListFields(Fields& fields);

    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    Handle<Text> text;
};

/// Fills a rectangle as the next level is paid.
class HqBuildingGroundUpgradeProgress : public PaymentDisplay {
public:
    /// Optional.
    Handle<RectangleProgress> rectangleProgress;

    void UpdateProgress();
    void ListFields(Fields& fields) override;

protected:
    void Refresh() override { UpdateProgress(); }
};

/// Counts what is left to pay of the next level. At the top level the texts stay as they are.
class HqBuildingRemainingItemCount : public PaymentDisplay {
public:
    std::vector<CurrencyToTextMap> currencyToTextMap;

    void HandleUpdate();
    void ListFields(Fields& fields) override;

protected:
    void Refresh() override { HandleUpdate(); }
};

/// Fills a rectangle as the mount is paid.
class MountBuildingPurchaseGroundUpgradeProgress : public MountPaymentDisplay {
public:
    Handle<RectangleProgress> rectangleProgress;

    /// 1 for a mount that is free.
    float PurchaseProgressRatio() const;
    void ListFields(Fields& fields) override;

protected:
    void Refresh() override;
};

/// Counts what is left to pay of the mount.
class MountBuildingPurchaseRemainingItemCount : public MountPaymentDisplay {
public:
    std::vector<CurrencyToTextMap> currencyToTextMap;

    void HandleUpdate();
    void ListFields(Fields& fields) override;

protected:
    void Refresh() override { HandleUpdate(); }
};

}  // namespace fb
