/*
 * Fills a confirm panel's texts and icon, skipping any widget its template leaves out, and carries
 * the answer back to whoever opened it. The click methods are listed by name for binding; a click
 * raises `onConfirm` or `onCancel` on the view. The mediator listens to both, runs the matching
 * callback of the panel's `vo` and then destroys the panel.
 */
#include "framework/panels/confirm_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fb {
namespace {

void Write(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void ConfirmPanel::SetTitle(std::string text) { Write(TitleLabel, std::move(text)); }

void ConfirmPanel::SetDescription(std::string text) { Write(DescriptionLabel, std::move(text)); }

void ConfirmPanel::SetConfirmButtonLabel(std::string text) { Write(ConfirmButtonText, std::move(text)); }

void ConfirmPanel::SetCancelButtonLabel(std::string text) { Write(CancelButtonText, std::move(text)); }

void ConfirmPanel::SetIconName(const std::string& name) {
    if (!Icon) return;
    const Sprite sprite("GUI/Sprites/" + name);
    // A name with no sprite behind it clears the template's picture, and the image then keeps the
    // size it had.
    Icon->sprite = sprite.Exists() ? sprite : Sprite();
    if (Icon->sprite) Icon->SetNativeSize();
}

void ConfirmPanel::ListFields(Fields& fields) {
    MVCView::ListFields(fields);
    fields("TitleLabel", TitleLabel)("DescriptionLabel", DescriptionLabel)("Icon", Icon);
    fields("CancelButtonText", CancelButtonText)("ConfirmButtonText", ConfirmButtonText);
}

void ConfirmPanel::ListMethods(Methods& methods) {
    methods("OnConfirmClick", this, &ConfirmPanel::OnConfirmClick)("OnCancelClick", this, &ConfirmPanel::OnCancelClick);
}

void ConfirmPanelMediator::OnRegister() {
    Listen(view->onConfirm, &ConfirmPanelMediator::OnConfirm);
    Listen(view->onCancel, &ConfirmPanelMediator::OnCancel);
    if (const auto vo = Vo()) view->SetIconName(vo->Icon);
}

void ConfirmPanelMediator::OnConfirm() {
    // The callback runs while the panel still exists. Without a `ConfirmPanelVO` or a callback,
    // the answer just closes the panel.
    if (const auto vo = Vo(); vo && vo->OnConfirm) vo->OnConfirm();
    Object()->Destroy();
}

void ConfirmPanelMediator::OnCancel() {
    if (const auto vo = Vo(); vo && vo->OnCancel) vo->OnCancel();
    Object()->Destroy();
}

std::shared_ptr<ConfirmPanelVO> ConfirmPanelMediator::Vo() const {
    return std::dynamic_pointer_cast<ConfirmPanelVO>(view->vo);
}

}  // namespace fb
