#pragma once

#include <algorithm>

#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"
#include "game/core/signals/ui_signals.h"

namespace fb {

class CanvasGroup;

/// A screen that can be hidden without being closed. A hidden screen takes no taps, but goes on working.
class BaseMVCScreenView : public MVCScreenView {
public:
    void Show();
    void Hide();

    void ListFields(Fields& fields) override;

    bool startHidden = false;

private:
    Handle<CanvasGroup> _canvasGroup;
};

/// Shows and hides its `BaseMVCScreenView` when asked to by key. A subclass's `OnRegister` calls this one's first.
template <class View>
class BaseMVCScreenMediator : public Mediator<View> {
protected:
    void OnRegister() override {
        if (this->view->startHidden) this->view->Hide();
        this->Listen(uiSignals->ShowScreens, &BaseMVCScreenMediator::ShowScreens);
        this->Listen(uiSignals->HideScreens, &BaseMVCScreenMediator::HideScreens);
    }

    Inject<UISignals> uiSignals{this};

private:
    void ShowScreens(const std::vector<std::string>& keys) {
        if (IsAmong(keys)) this->view->Show();
    }
    void HideScreens(const std::vector<std::string>& keys) {
        if (IsAmong(keys)) this->view->Hide();
    }
    bool IsAmong(const std::vector<std::string>& keys) const {
        return std::ranges::find(keys, this->view->vo->Name) != keys.end();
    }
};

}  // namespace fb
