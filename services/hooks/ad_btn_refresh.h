#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace fb {

/// Polls a rewarded place until it has an ad ready.
class AdBtnRefresh : public Component {
public:
    /// The poller on `object`, which is added when it has none.
    static AdBtnRefresh* On(SceneObject* object);

    /// Starts one more poll, which calls `onReady` once, possibly inside this call. Polls that are still running
    /// change over to this place and callback. The callback is dropped with its owner.
    void StartCheckADReady(std::string_view place, Owner* owner, std::function<void()> onReady);

private:
    Routine Poll();

    std::string _place;
    std::function<void()> _readyCallback;
    Handle<Owner> _callbackOwner;
};

}  // namespace fb
