/*
 * Puts up placeholder ads from templates and answers whoever asked for them. The full-screen ad
 * and the banner have one slot each, which owes a callback; native ads owe none and sit in a map
 * by place, where an entry without a view is still waiting. `Finish` empties a slot, removes the
 * view and then calls back. The late update keeps native views over their areas, opens those whose
 * place has become ready and drops those whose area is gone.
 */
#include "services/sdk/local_ads.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/sdk/sdk_settings.h"

namespace fb::Ky {
namespace {

// Holds back the banner and native ads on these two channels. Full-screen ads do not ask this.
bool ChannelShowsAds() {
    const std::string& channel = SdkSettings::Current().channel;
    return channel != "common" && channel != "sucai";
}

// Null is allowed: a banner that was held back and a native ad that still waits have no view.
void Remove(SceneObject* view) {
    if (!view) return;
    view->SetActive(false);
    view->Destroy();
}

// The frame has to be the first child in the template, since it is found by position and not by
// name.
void Cover(SceneObject& view, const RectTransform& area) {
    const Rect rect = ScreenRectOf(*area.Object());
    SceneObject* frame = view.Child(0);
    frame->Require<RectTransform>()->size = rect.Size();
    frame->SetPosition(Vec3(rect.Centre(), 0));
}

}  // namespace

LocalAds& LocalAds::Instance() {
    if (!current) {
        SceneObject* object = SceneObject::Create("PortingSdk");
        object->KeepAcrossScenes();
        current = object->Add<LocalAds>();
    }
    return *current;
}

// A banner that was held back and a native ad that still waits both count as not showing, though
// they have entries.
bool LocalAds::IsShowing(std::string_view place) const {
    if (place == ADManager::kBanner) return _banner && _banner->view;
    if (_fullScreen && _fullScreen->place == place) return true;
    const auto native = _natives.find(place);
    return native != _natives.end() && native->second.view;
}

SceneObject* LocalAds::Show(std::string_view name, std::string_view place) {
    SceneObject* view = Templates::Load(fmt::format("Edition/Sdk/{}", name))->Instantiate(Object());
    view->FindDescendant("Place")->Require<Text>()->text = place;
    return view;
}

// No full-screen ad may be open here, as the slot is overwritten and the earlier callback would be
// lost. `ADManager::OpenAd` ensures this through `IsAdReady`.
void LocalAds::OpenFullScreen(std::string_view place, ADManager::ResultAction onResult) {
    SceneObject* view = Show("FullScreenAd", place);
    _fullScreen = {std::string(place), view, std::move(onResult)};

    // The view is compared because the slot may have been emptied or refilled since. A late timer
    // or a second press then does nothing, and cannot end the ad that came after.
    const auto endWith = [this, view](ADResult result) {
        return [this, view, result] {
            if (_fullScreen && _fullScreen->view == view) Finish(_fullScreen, result);
        };
    };
    const SdkSettings& settings = SdkSettings::Current();
    if (const AdOutcome outcome = settings.OutcomeOf(place); outcome == AdOutcome::ASK) {
        view->Find("Choice/Finish")->Require<Button>()->onClick.Add(view, endWith(ADResult::Success));
        view->Find("Choice/Skip")->Require<Button>()->onClick.Add(view, endWith(ADResult::Failed));
    } else {
        view->Find("Choice")->SetActive(false);
        const ADResult result = outcome == AdOutcome::SUCCESS ? ADResult::Success : ADResult::Failed;
        // Unscaled, so that the ad also ends while the game has stopped its time.
        tween::Delay(view, settings.SecondsOf(place), endWith(result)).Unscaled();
    }
}

void LocalAds::OpenBanner(ADManager::ResultAction onResult) {
    // A banner from an earlier call gets its answer here, before the new one takes the slot.
    Close(ADManager::kBanner);
    const bool isSeen = ChannelShowsAds() && SdkSettings::Current().IsReady(ADManager::kBanner);
    // A banner that may not be seen still takes the slot, without a view. Its callback then gets
    // `Failed` when the banner is closed.
    _banner = {std::string(ADManager::kBanner), isSeen ? Show("Banner", ADManager::kBanner) : nullptr,
               std::move(onResult)};
}

void LocalAds::OpenNative(RectTransform* area, std::string_view place) {
    // Whatever the place had goes first, even if no new ad can be shown.
    Close(place);
    if (!ChannelShowsAds() || !area) return;
    SceneObject* view = Show("NativeAd", place);
    Cover(*view, *area);
    _natives[std::string(place)] = {area, view};
}

void LocalAds::OpenNativeWhenReady(RectTransform* area, std::string_view place) {
    // A place that is already waiting keeps its first area. One that is showing may be asked for
    // again, and is replaced.
    if (const auto native = _natives.find(place); native != _natives.end() && !native->second.view)
        return Log::Warning("Don't open same positionName repeated!");
    if (SdkSettings::Current().IsReady(place)) return OpenNative(area, place);
    Close(place);
    // Without a view the entry means waiting, and `OnLateUpdate` tries it again on later frames.
    _natives[std::string(place)] = {area, nullptr};
}

// Closing a full-screen ad from outside counts as `Failed`, whereas a banner that was seen counts
// as `Success`.
void LocalAds::Close(std::string_view place) {
    if (const auto native = _natives.find(place); native != _natives.end()) {
        Remove(native->second.view);
        _natives.erase(native);
    }
    if (_banner && _banner->place == place) Finish(_banner, _banner->view ? ADResult::Success : ADResult::Failed);
    if (_fullScreen && _fullScreen->place == place) Finish(_fullScreen, ADResult::Failed);
}

void LocalAds::Finish(std::optional<OpenAd>& slot, ADResult result) {
    // The slot is free before the answer, which may open the next ad.
    const OpenAd ad = *std::exchange(slot, std::nullopt);
    Remove(ad.view);
    // The details live only as long as the call, so a callback must not keep the pointer.
    const ADParam details;
    if (ad.onResult) ad.onResult(result, &details);
}

void LocalAds::OnLateUpdate() {
    // The loop walks a copy, because `Close` and `OpenNative` erase and insert entries in the map.
    // `place` also refers to the copy's key, which stays valid after the erase.
    for (const auto& [place, native] : decltype(_natives)(_natives)) {
        if (!native.area)
            Close(place);
        else if (native.view)
            Cover(*native.view, *native.area);
        else if (SdkSettings::Current().IsReady(place))
            OpenNative(native.area, place);
    }
}

}  // namespace fb::Ky
