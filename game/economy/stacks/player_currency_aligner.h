#pragma once

#include <deque>
#include <map>

#include "engine/core/math.h"
#include "game/economy/stacks/base_currency_aligner.h"

namespace fb {

/// Piles tags up from its object's origin, one type above the other and the oldest of each at the bottom.
class PlayerCurrencyAligner : public BaseCurrencyAligner {
public:
    /// Bottom first. It names every type that can reach the purse.
    std::vector<CurrencyType> currencyOrder;
    /// Optional: is stretched in y by the number of tags.
    Handle<SceneObject> fakeShadowRoot;
    /// The height of the first tag, and the gap above each type. An instant add lays the pile out without them.
    float grayStartOffset = 0;
    float yellowStartOffset = 0;
    /// Optional, for a pile that would grow too high: the x and z of several columns, which take turns to get
    /// `tagsPerColumn` tags.
    std::vector<Vec2> columns;
    int tagsPerColumn = 10;

    void AddCurrencyInstant(StackableCurrency* visual) override;
    void AddCurrencyWithAnim(StackableCurrency* visual) override;
    /// Logs an error and gives null when there is none.
    StackableCurrency* RemoveCurrency(CurrencyType type) override;
    StackableCurrency* GetNextCurrency(CurrencyType type) const override;
    std::vector<StackableCurrency*> GetAll() const override;
    void Clear() override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override { RefreshShadow(); }

private:
    void Take(StackableCurrency* visual);
    /// Where the pile's tag of that index lies, without the offsets.
    Vec3 Slot(int index) const;
    void LayOutInstantly();
    void LayOutWithAnimation();
    void RefreshShadow();

    std::map<CurrencyType, std::deque<Handle<StackableCurrency>>> _currencyMap;
};

/// Flies a tag onto a pile, to a place in its parent's space. `onArrival` is optional.
void FlyOntoPile(Owner* owner, SceneObject* tag, Vec3 place, std::function<void()> onArrival = nullptr);

}  // namespace fb
