#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/sdk/porting_sdk.h"

namespace fb::Ky {

/// Shows placeholders where the SDK would show ads. It is made on first use, outlives every scene, and counts real
/// time.
class LocalAds : public Component {
public:
    /// Null until the first `Instance`.
    static inline Handle<LocalAds> current;
    static LocalAds& Instance();

    bool IsFullScreenOpen() const { return _fullScreen.has_value(); }
    /// Whether a placeholder of that place is on the screen.
    bool IsShowing(std::string_view place) const;

    void OpenFullScreen(std::string_view place, ADManager::ResultAction onResult);
    void OpenBanner(ADManager::ResultAction onResult);
    void OpenNative(RectTransform* area, std::string_view place);
    void OpenNativeWhenReady(RectTransform* area, std::string_view place);
    void Close(std::string_view place);

private:
    /// An ad that owes an answer.
    struct OpenAd {
        std::string place;
        Handle<SceneObject> view;
        ADManager::ResultAction onResult;
    };
    /// It has no view while it waits to be ready.
    struct NativeAd {
        Handle<RectTransform> area;
        Handle<SceneObject> view;
    };

    void OnLateUpdate() override;

    SceneObject* Show(std::string_view name, std::string_view place);
    static void Finish(std::optional<OpenAd>& slot, ADResult result);

    std::optional<OpenAd> _fullScreen;
    std::optional<OpenAd> _banner;
    std::map<std::string, NativeAd, std::less<>> _natives;
};

}  // namespace fb::Ky
