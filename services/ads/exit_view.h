#pragma once

#include "engine/scene/component.h"

namespace fb {

class Button;

/// Asks whether the player wants to leave the game. Its object is inactive while it is closed.
class ExitView : public Component {
public:
    static inline bool IsShowing = false;

    void Show();
    void Close();

    void ListFields(Fields& fields) override;

    Handle<Button> exitBtn;
    Handle<Button> cancelBtn;
    /// May be absent.
    Handle<Button> closeBtn;

private:
    void OnStart() override;

    void OnExitBtnClick();
    void OnCanelBtnClick() { Close(); }
};

/// Answers the back key with the store's exit dialog or, where there is none, with ours.
class ExitDetector : public Component {
public:
    void ListFields(Fields& fields) override;

    /// May be absent.
    Handle<ExitView> exitPopup;

private:
    void OnUpdate() override;

    void OnBackKey();
};

}  // namespace fb
