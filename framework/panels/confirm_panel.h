#pragma once

#include <string>

#include "engine/scene/bound_event.h"
#include "framework/screens/panel.h"
#include "framework/views/mediator.h"
#include "framework/views/view.h"

namespace fb {

class Image;
class Text;

enum class ConfirmPanelEvent { Cancel = 0, Confirm = 1 };

/// A yes-or-no question, and what to do on either answer. It opens on top of what its layer already shows.
struct ConfirmPanelVO : IPanelVO {
    std::string Title;
    std::string Description;
    std::string ButtonLabel;
    std::string CancelButtonLabel;
    std::string Icon;
    PanelCallback OnConfirm;
};

/// A panel that asks a yes-or-no question.
class IConfirmPanel : public IPanel {
public:
    virtual void SetTitle(std::string text) = 0;
    virtual void SetDescription(std::string text) = 0;
    virtual void SetConfirmButtonLabel(std::string text) = 0;
    virtual void SetCancelButtonLabel(std::string text) = 0;
    /// Shows the picture "GUI/Sprites/<name>" at its own size.
    virtual void SetIconName(const std::string& name) = 0;

    Event<> onConfirm;
    Event<> onCancel;
};

/// The standard one. Its template may leave out any label and the icon.
class ConfirmPanel : public MVCView, public IConfirmPanel, public MethodSource {
public:
    void SetTitle(std::string text) override;
    void SetDescription(std::string text) override;
    void SetConfirmButtonLabel(std::string text) override;
    void SetCancelButtonLabel(std::string text) override;
    void SetIconName(const std::string& name) override;

    void OnConfirmClick() { onConfirm(); }
    void OnCancelClick() { onCancel(); }

    bool autoRegisterWithContext() const override { return false; }
    SceneObject* PanelObject() const override { return Object(); }
    void ListFields(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    Handle<Text> TitleLabel;
    Handle<Text> DescriptionLabel;
    Handle<Text> CancelButtonText;
    Handle<Text> ConfirmButtonText;
    Handle<Image> Icon;
};

/// Sets the icon, and on an answer calls the `ConfirmPanelVO` back and destroys the panel. The texts stay as the
/// template has them.
///     mediationBinder->Bind<ConfirmPanel>().ToAbstraction<IConfirmPanel>().To<ConfirmPanelMediator>();
class ConfirmPanelMediator : public Mediator<IConfirmPanel> {
    void OnRegister() override;
    void OnConfirm();
    void OnCancel();

    /// Null when the panel was opened with anything else.
    std::shared_ptr<ConfirmPanelVO> Vo() const;
};

}  // namespace fb
