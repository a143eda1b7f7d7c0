#pragma once

#include <memory>

#include "framework/context/context_root.h"

namespace fb {

class IMVCScreenBinder;
class IScreenModel;
struct ScreenSignals;

/// A context that runs the screen system for the `ScreenManager` below its root.
class BaseUIContext : public MVCContext {
public:
    BaseUIContext() = default;
    explicit BaseUIContext(SceneObject* root);

    std::shared_ptr<IMVCScreenBinder> screenBinder;
    std::shared_ptr<IScreenModel> screenModel;
    std::shared_ptr<ScreenSignals> screenSignals;

protected:
    void mapBindings() override;
};

/// The root of a canvas that needs no bindings of its own. It launches its context as soon as it has made it.
class DefaultUICanvasRoot : public MVCContextRootBase {
    void InitializeContext() override;
};

}  // namespace fb
