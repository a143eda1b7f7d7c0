/*
 * Polls until a rewarded ad is available at a place, then calls back once. The first check comes
 * without a wait, and later ones follow at three-second intervals.
 */
#include "services/hooks/ad_btn_refresh.h"

#include "engine/scene/scene_object.h"
#include "services/hooks/ads_manager.h"

namespace fb {
namespace {

constexpr float kPollSeconds = 3;

}  // namespace

AdBtnRefresh* AdBtnRefresh::On(SceneObject* object) {
    auto* poller = object->Get<AdBtnRefresh>();
    return poller ? poller : object->Add<AdBtnRefresh>();
}

void AdBtnRefresh::StartCheckADReady(std::string_view place, Owner* owner, std::function<void()> onReady) {
    if (place.empty()) return;
    _place = place;
    _readyCallback = std::move(onReady);
    // Without an owner the poller stands in for one, so the owner test in Poll still passes.
    _callbackOwner = owner ? owner : this;
    StartRoutine(Poll());
}

Routine AdBtnRefresh::Poll() {
    while (!ZERodUvuvero::isRewardedAvailableImmediately_event(_place)) co_await Seconds{kPollSeconds};
    // A copy, since the callback may start another poll.
    if (const auto callback = _readyCallback; callback && _callbackOwner) callback();
}

}  // namespace fb
