#pragma once

#include "engine/core/math.h"
#include "game/economy/stacks/base_currency_aligner.h"
#include "game/economy/stacks/base_currency_stacker.h"

namespace fb {

/// Shows payments: each tag flies into the aligner that was enabled last, and vanishes there.
class UpgradeSlotStacker : public BaseCurrencyStacker {
public:
    /// Takes every aligner below. This happens by itself when the data names none.
    void AutoFindAlingers();

    /// Throws: nothing is ever taken out of a slot.
    SceneObject* GetNextCurrencySource(CurrencyType type) override;
    void GenerateInitial() override {}
    void OnCurrencyVisualReceived(StackableCurrency* visual) override;
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _alignerConnections.clear(); }

private:
    std::vector<Handle<BaseCurrencyAligner>> _baseCurrencyAligners;
    Handle<BaseCurrencyAligner> _currentEnabledAligner;
    std::vector<Connection> _alignerConnections;
};

/// Draws a tag into its object, which then swells.
class UpgradeSlotAligner : public BaseCurrencyAligner {
public:
    void AddCurrencyInstant(StackableCurrency*) override {}
    void AddCurrencyWithAnim(StackableCurrency* visual) override;

protected:
    void Swallow(StackableCurrency* visual, SceneObject* slot, Vec3 restingScale);
};

/// The same, with a slot for each type of the price. A tag of another type goes to its own object.
class UpgradeSlotAlignerMultiple : public UpgradeSlotAligner {
public:
    /// Where the tags of one type land.
    struct CurrencyRootMap {
        void ListFields(Fields& fields);

        CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
        Handle<SceneObject> root;
        /// The root's scale as authored.
        Vec3 onValidateScale = kOne;
    };

    std::vector<CurrencyRootMap> currencyRoot;

    void AddCurrencyWithAnim(StackableCurrency* visual) override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
};

}  // namespace fb
