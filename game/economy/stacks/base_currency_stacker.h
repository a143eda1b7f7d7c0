#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/entities/buildings/economy_links.h"

namespace fb {

class BaseCurrencyAligner;
class StackableCurrency;

/// Shows one purse. It makes no visuals itself: for each unit that arrives it asks the visual manager for one, who
/// answers inside the request, and it hands each one back exactly once.
class BaseCurrencyStacker : public Component, public IBindableStacker {
public:
    Event<BaseCurrencyStacker*, CurrencyType> RequestNewCurrencyVis;
    Event<BaseCurrencyStacker*, SceneObject*> RemoveCurrencyVis;

    const std::shared_ptr<CurrencyVo>& GetCurrencyVo() const { return _currencyVo; }
    /// Null is logged as an error.
    void BindCurrencyVo(std::shared_ptr<CurrencyVo> purse) override;

    /// Starts and stops listening to the purse.
    void InitStacker();
    void ResetStacker();
    /// Shows what the purse holds now, without animation.
    virtual void GenerateInitial() = 0;
    /// The answer to one `RequestNewCurrencyVis`.
    virtual void OnCurrencyVisualReceived(StackableCurrency* visual) = 0;
    /// Hands back every visual that it holds, also those in flight.
    virtual void ReleaseVisuals();

protected:
    /// Notes where the unit comes from and asks for its visual.
    virtual void OnUnitAdded(CurrencyType type, const TransformVo& source);
    virtual void OnUnitSpent(CurrencyType /*type*/) {}

    /// What the purse holds; 0 without one.
    int Held(CurrencyType type) const;
    /// Puts the visual where its unit comes from. False when that is nowhere.
    bool PlaceAtSource(StackableCurrency* visual) const;
    /// Gives the aligner the visual, flying in if its unit comes from somewhere.
    void PileUp(StackableCurrency* visual, BaseCurrencyAligner& aligner) const;
    void HandBack(StackableCurrency* visual);
    void HandBackAll(BaseCurrencyAligner& aligner);

    /// For a visual that is kept only while it flies: `Land` hands it back, unless it has been released since.
    void BeginFlight(StackableCurrency* visual);
    void Land(StackableCurrency* visual);

private:
    std::shared_ptr<CurrencyVo> _currencyVo;
    TransformVo _lastAddedCurrencySource;
    Connection _onAdd;
    Connection _onSpend;
    std::vector<Handle<StackableCurrency>> _flying;
};

}  // namespace fb
