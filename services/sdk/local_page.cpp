/*
 * Shows one page at a time, built from a template that must carry this component. `current` tracks
 * the open page, and `Close` and `Confirm` are offered by name through `ListMethods`.
 */
#include "services/sdk/local_page.h"

#include <fmt/core.h>

#include "engine/scene/templates.h"
#include "engine/ui/text.h"

namespace fb {

LocalPage* LocalPage::Open(std::string_view name) {
    if (current) current->Close();
    SceneObject* object = Templates::Load(fmt::format("Edition/Pages/{}", name))->Instantiate();
    object->KeepAcrossScenes();
    return current = object->Require<LocalPage>();
}

void LocalPage::SetTitle(std::string_view title) { _title->text = title; }

void LocalPage::AddText(std::string_view text) {
    // A line break goes only between two texts that are not empty: "a" and then "b" give two
    // lines.
    if (!_body->text.empty() && !text.empty()) _body->text += '\n';
    _body->text += text;
}

void LocalPage::Close() {
    // A page that is no longer the current one must not clear the handle of its successor.
    if (current == this) current = nullptr;
    Object()->SetActive(false);
    Object()->Destroy();
}

void LocalPage::Confirm() {
    // Closing comes first, so a listener may open another page without it being closed here.
    Close();
    onConfirmed();
}

void LocalPage::ListFields(Fields& fields) { fields("title", _title)("body", _body); }

void LocalPage::ListMethods(Methods& methods) {
    methods("Close", this, &LocalPage::Close)("Confirm", this, &LocalPage::Confirm);
}

}  // namespace fb
