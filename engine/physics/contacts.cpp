/*
 * Turns the overlaps and touches of a step into messages for components. Trigger contacts are kept
 * in the proxies themselves, as partner lists that mirror each other and stay ordered by age, so a
 * change on one side must be made on the other too. Updates and touches only queue their news.
 * `SendMessages` later sorts the queue and calls the listeners, checking each time that both sides
 * are still there.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace fb {
namespace {

/// A trigger contact takes a trigger on one side and a body on one side.
unsigned TriggerPartnerKinds(const Proxy& proxy) {
    switch (proxy.GetKind()) {
        case Proxy::kFixedSolid: return Proxy::kBodyTrigger;
        case Proxy::kFixedTrigger: return Proxy::kBodySolid | Proxy::kBodyTrigger;
        case Proxy::kBodySolid: return Proxy::kFixedTrigger | Proxy::kBodyTrigger;
        default: return Proxy::kAnyKind;
    }
}

bool Contains(const std::vector<Proxy*>& sorted, const Proxy* proxy) {
    return std::binary_search(sorted.begin(), sorted.end(), proxy, Proxy::IsOlder);
}

void AddPartner(Proxy& proxy, Proxy& partner) {
    std::vector<Proxy*>& partners = proxy.triggerPartners;
    partners.insert(std::upper_bound(partners.begin(), partners.end(), &partner, Proxy::IsOlder), &partner);
}

template <class Listener, class Call>
void Tell(const SceneObject& object, Call call) {
    // By index, since a listener may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        Listener* listener = component->IsActiveAndEnabled() ? dynamic_cast<Listener*>(component) : nullptr;
        if (listener) Guarded([&] { call(*listener); });
    }
}

}  // namespace

Contacts::Party::Party(Proxy* proxy) : collider(proxy->collider), proxy(proxy), id(proxy->id) {}

// The ground has id 0 and no collider, so it is let through first. For others the handle is tested
// before `proxy` is read, and an id other than the one noted at posting drops the message.
bool Contacts::Party::IsStillThere() const { return id == 0 || (collider && proxy->id == id); }

void Contacts::UpdateTriggers(Proxy& proxy) {
    if (proxy.isHidden) return;
    _grid.Find(proxy.bounds, TriggerPartnerKinds(proxy), Layers::Get().MetBy(proxy.layer), _found);
    std::erase_if(_found, [&](const Proxy* other) {
        // The test for a null body comes first, or all colliders without a body would count as
        // parts of one.
        if (other == &proxy || (proxy.body && other->body == proxy.body)) return true;
        // Always asked the same way round, so that the two cannot disagree on a near miss.
        return proxy.id < other->id ? !proxy.shape.Overlaps(other->shape) : !other->shape.Overlaps(proxy.shape);
    });
    if (_found == proxy.triggerPartners) return;

    std::erase_if(proxy.triggerPartners, [&](Proxy* partner) {
        // A hidden partner stays in the list though it may not be found, so hiding it sends no
        // exit.
        if (partner->isHidden || Contains(_found, partner)) return false;
        // Only the partner's list may be changed here, for `erase_if` is walking this proxy's own.
        std::erase(partner->triggerPartners, &proxy);
        Post(News::Exit, ProxyPair::Of(proxy, *partner));
        return true;
    });
    for (Proxy* other : _found) {
        if (Contains(proxy.triggerPartners, other)) continue;
        AddPartner(proxy, *other);
        AddPartner(*other, proxy);
        Post(News::Enter, ProxyPair::Of(proxy, *other));
    }
}

void Contacts::Touch(Proxy& proxy, Proxy* other) {
    if (!other) other = &_ground;
    // Pairs without a listener leave no trace, so one that gains a listener while touching counts
    // as a new touch.
    if (proxy.hasCollisionListener || other->hasCollisionListener) _touches.push_back(ProxyPair::Of(proxy, *other));
}

void Contacts::Forget(Proxy& proxy) {
    for (Proxy* partner : proxy.triggerPartners) std::erase(partner->triggerPartners, &proxy);
    proxy.triggerPartners.clear();
    std::erase_if(_formerTouches, [&](ProxyPair pair) { return pair.first == &proxy || pair.second == &proxy; });
}

void Contacts::SendMessages() {
    // The same pair may be noted several times in a step. Sorting serves `unique` here and the
    // binary search in the next step, when this list is the former one.
    std::sort(_touches.begin(), _touches.end());
    _touches.erase(std::unique(_touches.begin(), _touches.end()), _touches.end());
    for (const ProxyPair pair : _touches)
        if (!std::binary_search(_formerTouches.begin(), _formerTouches.end(), pair)) Post(News::Collision, pair);
    std::swap(_touches, _formerTouches);
    _touches.clear();

    std::ranges::sort(_messages, {}, [](const Message& m) { return std::tuple(m.news, m.older.id, m.newer.id); });
    for (const auto& [news, older, newer] : _messages) {
        if (!older.IsStillThere() || !newer.IsStillThere()) continue;
        Deliver(news, older, newer);
        // The first delivery may have destroyed the older collider, and then the newer one hears
        // nothing. The ground never has a collider, so it is told apart by its id.
        if (older.id == 0 || older.collider) Deliver(news, newer, older);
    }
    _messages.clear();
}

void Contacts::Post(News news, ProxyPair pair) { _messages.push_back({news, Party(pair.first), Party(pair.second)}); }

void Contacts::Deliver(News news, const Party& to, const Party& about) {
    if (!to.collider) return;
    const SceneObject& object = *to.collider->Object();
    Collider* other = about.collider;

    if (news != News::Collision) {
        const auto hook = news == News::Enter ? &ITriggerListener::OnTriggerEnter : &ITriggerListener::OnTriggerExit;
        return Tell<ITriggerListener>(object, [&](ITriggerListener& listener) { (listener.*hook)(other); });
    }
    // Triggers are heard only on the collider's own object, collisions on the body's object as
    // well, but once if the two are the same.
    const SceneObject* bodyObject = to.proxy->body ? to.proxy->body->object : &object;
    const auto collide = [&](ICollisionListener& listener) { listener.OnCollisionEnter(other); };
    Tell<ICollisionListener>(object, collide);
    if (bodyObject != &object) Tell<ICollisionListener>(*bodyObject, collide);
}

}  // namespace fb
