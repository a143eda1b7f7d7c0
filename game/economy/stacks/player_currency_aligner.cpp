/*
 * Keeps one queue of tags for each currency type and works out places afresh from currencyOrder
 * whenever a tag comes or goes. Both layout passes run a single index through the queues in that
 * order, so a tag's place depends on how many lie before it. An instant add sets the places at
 * once, while an animated add or a removal sends the tags there in short flights. Clearing only
 * forgets the tags; it neither moves them nor changes their parent.
 */
#include "game/economy/stacks/player_currency_aligner.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "game/economy/stacks/stackable_currency.h"

namespace fb {

void FlyOntoPile(Owner* owner, SceneObject* tag, Vec3 place, std::function<void()> onArrival) {
    constexpr float kSeconds = 0.1f;

    // It rises first and comes in sideways at the last moment, so that it does not cut through the pile.
    tween::Kill(tag);
    tween::LocalMoveY(owner, tag, place.y, kSeconds).Eased(Ease::Linear);
    tween::LocalMoveX(owner, tag, place.x, kSeconds).Eased(Ease::InQuart);
    tween::LocalMoveZ(owner, tag, place.z, kSeconds).Eased(Ease::InQuart);
    // All four tweens last equally long, so the callback on this one stands for the whole flight.
    tween::LocalRotate(owner, tag, kNoRotation, kSeconds).Eased(Ease::Linear).OnComplete(std::move(onArrival));
}

void PlayerCurrencyAligner::Take(StackableCurrency* visual) {
    // A type outside currencyOrder would count towards the shadow but never be laid out or listed,
    // so it is refused before anything changes.
    if (std::ranges::find(currencyOrder, visual->currencyType) == currencyOrder.end())
        throw std::out_of_range("The currencyOrder of " + Object()->Path() + " lacks a type that its purse holds");
    _currencyMap[visual->currencyType].push_back(visual);
    visual->Object()->SetParent(Object());
}

void PlayerCurrencyAligner::AddCurrencyInstant(StackableCurrency* visual) {
    Take(visual);
    // The pile's object may be shrunk or grown just now, which the tag must not keep.
    visual->Object()->SetLocalScale(kOne);
    LayOutInstantly();
}

void PlayerCurrencyAligner::AddCurrencyWithAnim(StackableCurrency* visual) {
    Take(visual);
    LayOutWithAnimation();
}

StackableCurrency* PlayerCurrencyAligner::RemoveCurrency(CurrencyType type) {
    StackableCurrency* oldest = GetNextCurrency(type);
    if (!oldest) {
        Log::Error("This should not happen ");
        return nullptr;
    }
    // The tag leaves the queue before the layout, so it gets no new flight while the others close
    // the gap. It is still a child of the pile's object when the caller receives it.
    _currencyMap[type].pop_front();
    LayOutWithAnimation();
    return oldest;
}

StackableCurrency* PlayerCurrencyAligner::GetNextCurrency(CurrencyType type) const {
    const auto queue = _currencyMap.find(type);
    return queue == _currencyMap.end() || queue->second.empty() ? nullptr : queue->second.front().Get();
}

std::vector<StackableCurrency*> PlayerCurrencyAligner::GetAll() const {
    std::vector<StackableCurrency*> all;
    for (CurrencyType type : currencyOrder)
        if (const auto queue = _currencyMap.find(type); queue != _currencyMap.end())
            all.insert(all.end(), queue->second.begin(), queue->second.end());
    return all;
}

void PlayerCurrencyAligner::Clear() {
    _currencyMap.clear();
    RefreshShadow();
}

Vec3 PlayerCurrencyAligner::Slot(int index) const {
    if (columns.empty()) return kUp * (ITagVisual::kThickness * index);

    // With two columns and 10 tags per column, index 25 is in turn 2, which is column 0 again, at
    // layer 2 / 2 * 10 + 5 = 15.
    const int turn = index / tagsPerColumn;
    const int columnCount = static_cast<int>(columns.size());
    const int layer = turn / columnCount * tagsPerColumn + index % tagsPerColumn;
    const Vec2 column = columns[turn % columnCount];
    return {column.x, ITagVisual::kThickness * layer, column.y};
}

void PlayerCurrencyAligner::LayOutInstantly() {
    int index = 0;
    for (CurrencyType type : currencyOrder) {
        for (const auto& visual : _currencyMap[type]) {
            SceneObject* tag = visual->Object();
            // A flight still running would overwrite the position set next.
            tween::Kill(tag);
            tag->SetLocalPosition(Slot(index++));
            tag->SetLocalRotation(kNoRotation);
        }
    }
    RefreshShadow();
}

void PlayerCurrencyAligner::LayOutWithAnimation() {
    int index = 0;
    // The lift adds up from type to type: offsets of 1 and 0.5 raise the first type by 1, the
    // second by 1.5 and the third by 2. An empty type still adds its gap.
    float lift = grayStartOffset;
    for (CurrencyType type : currencyOrder) {
        for (const auto& visual : _currencyMap[type]) FlyOntoPile(this, visual->Object(), Slot(index++) + kUp * lift);
        lift += yellowStartOffset;
    }
    RefreshShadow();
}

void PlayerCurrencyAligner::RefreshShadow() {
    if (!fakeShadowRoot) return;
    size_t total = 0;
    for (const auto& [type, queue] : _currencyMap) total += queue.size();
    fakeShadowRoot->SetActive(total != 0);
    fakeShadowRoot->SetLocalScale(WithY(fakeShadowRoot->LocalScale(), static_cast<float>(total)));
}

void PlayerCurrencyAligner::ListFields(Fields& fields) {
    fields("currencyOrder", currencyOrder)("fakeShadowRoot", fakeShadowRoot);
    fields("grayStartOffset", grayStartOffset)("yellowStartOffset", yellowStartOffset);
    fields("columns", columns)("tagsPerColumn", tagsPerColumn);
    // Slot divides by this number, so zero must not get through.
    fields.Check([this] { return tagsPerColumn >= 1 ? "" : "tagsPerColumn must be at least 1"; });
}

}  // namespace fb
