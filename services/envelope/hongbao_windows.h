#pragma once

#include <vector>

#include "engine/scene/bound_event.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "services/envelope/hongbao_ctrl.h"

namespace fb::HongbaoStarter {

/// A window of the red envelope.
class HongbaoUI : public Component {
public:
    Callback handlerBack;

    virtual void Show(Callback callback);
    /// The callback is forgotten either way.
    virtual void Hide(bool invokeCallback);
};

/// The new player's envelope. Claiming it leads on to the cash-out window.
class HongbaoWin : public HongbaoUI, public MethodSource {
public:
    Handle<Text> txtAmount;

    void Show(Callback callback) override;

    void ListFields(Fields& fields) override;
    void ListMethods(Methods& methods) override;

private:
    void OnClaimClick();
};

/// Shows the balance. Its withdraw button always refuses.
class TixianWin : public HongbaoUI, public MethodSource {
public:
    Handle<Text> txtAmount, txtUserId, txtTixianJine, txtDesc;
    /// The one amount on offer.
    Handle<Toggle> btnJine;

    void Show(Callback callback) override;

    void ListFields(Fields& fields) override;
    void ListMethods(Methods& methods) override;

private:
    void OnCloseClick() { Hide(true); }
    void OnFeedbackClick();
    void OnDescriptionClick();
    void OnWithdrawClick();
};

/// The one canvas that holds the windows, over all others.
class HongbaoUIs : public Component {
public:
    static constexpr int sortingOrder = 1000;

    std::vector<Handle<HongbaoUI>> uis;

    /// Makes the canvas when there is none.
    static HongbaoUIs* inst();
    /// That of any of the game's canvases, and at least `sortingOrder`.
    static int HighestSortingOrder();

    template <class Window>
    void Show(Callback callback) const {
        if (Window* window = First<Window>()) window->Show(std::move(callback));
    }
    template <class Window>
    void Hide() const {
        if (Window* window = First<Window>()) window->Hide(true);
    }
    template <class Window>
    bool isShowing() const {
        const Window* window = First<Window>();
        return window && window->Object()->IsActiveInHierarchy();
    }
    void HideAll() const;
    bool isShowingAny() const;
    void SetVisible(bool isVisible) const { _canvas->SetEnabled(isVisible); }

    void ListFields(Fields& fields) override;

private:
    static inline Handle<HongbaoUIs> _live;

    void OnCreate() override;
    void OnStart() override;
    void init();

    template <class Window>
    Window* First() const {
        for (const Handle<HongbaoUI>& ui : uis)
            if (auto* window = ui.As<Window>()) return window;
        return nullptr;
    }

    Handle<Canvas> _canvas;
    bool _inited = false;
};

}  // namespace fb::HongbaoStarter
