#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace fb {

/// Polls a rewarded place until it has an ad ready.
class AdBtnRefresh : public Component {
public:
    /// The poller on `object`, which is added when it has none.
    static AdBtnRefresh* On(SceneObject* object);

    /// Calls `onReady` once, possibly inside this call. It is dropped with its owner.
    void StartCheckADReady(std::string_view place, Owner* owner, std::function<void()> onReady);
};

}  // namespace fb
