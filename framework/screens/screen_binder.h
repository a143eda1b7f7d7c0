#pragma once

#include <string>
#include <utility>

#include "framework/screens/screen_model.h"
#include "framework/views/mediation_binder.h"

namespace fb {

/// Binds a screen's view type to its key, so that the screen model can open it by type.
class IMVCScreenBinder {
public:
    virtual ~IMVCScreenBinder() = default;

    /// `screenBinder->Bind<ShopView>("Shop").To<ShopMediator>()`
    template <class ScreenView>
    MediationBinding& Bind(std::string screenKey) {
        Screens().AddMapping(kTypeKey<ScreenView>, std::move(screenKey));
        return Mediations().Bind<ScreenView>();
    }

protected:
    virtual IScreenModel& Screens() const = 0;
    virtual IMVCMediationBinder& Mediations() const = 0;
};

/// The screen binder that all contexts share. Its mediations go to the newest UI context.
class MVCScreenBinder : public IMVCScreenBinder, public Injectable {
    IScreenModel& Screens() const override { return *_screenModel; }
    IMVCMediationBinder& Mediations() const override { return *_mediationBinder; }

    Inject<IMVCMediationBinder> _mediationBinder{this};
    Inject<IScreenModel> _screenModel{this};
};

}  // namespace fb
