#pragma once

#include "game/economy/stacks/base_currency_stacker.h"

// Piles that cost two renderers whatever their height: each draws as many layers of a tall mesh as there are tags.

namespace fb {

class MeshRenderer;

/// What both share: a grey pile, and a yellow one that rests on it.
class RendererPileStacker : public BaseCurrencyStacker {
public:
    Handle<MeshRenderer> currencyGrey;
    Handle<MeshRenderer> currencyYellow;

    /// The type's pile; null for ammunition.
    SceneObject* GetNextCurrencySource(CurrencyType type) override;
    void ListFields(Fields& fields) override;

protected:
    MeshRenderer* PileOf(CurrencyType type) const;
    float HeightOf(CurrencyType type) const;
    /// Switches empty piles off, and puts the grey one at the origin.
    void EnablePiles();
};

/// Each tag flies onto its pile and is handed back; the piles then grow smoothly.
class PlayerCurrencyStacker_2 : public RendererPileStacker {
public:
    void GenerateInitial() override { Refresh(); }
    void OnCurrencyVisualReceived(StackableCurrency* visual) override;

protected:
    void OnUnitSpent(CurrencyType) override { Refresh(); }

private:
    void Refresh();
};

/// New tags gather in an aligner on top, and are folded into the piles once no more come. A full purse pulses red.
class PlayerCurrencyStacker_3 : public RendererPileStacker {
public:
    Handle<BaseCurrencyAligner> baseCurrencyAligner;

    void GenerateInitial() override { Fold(); }
    void OnCurrencyVisualReceived(StackableCurrency* visual) override;
    void ReleaseVisuals() override;
    void ListFields(Fields& fields) override;

protected:
    void OnUnitAdded(CurrencyType type, const TransformVo& source) override;
    void OnUnitSpent(CurrencyType type) override;

private:
    void OnUpdate() override;

    void Fold();
    void Refresh();
    void RestYellowOnGrey();
    void UpdateCapacityTint();

    /// Game time of the last add.
    float _lastChangeTime = 0;
    bool _hasChanged = false;
    bool _isCapacityFullAnimPlaying = false;
};

}  // namespace fb
