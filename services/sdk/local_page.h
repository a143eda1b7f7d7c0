#pragma once

#include <string_view>

#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"

namespace fb {

class Text;

/// Closable text, shown where an SDK would open a web page or a dialog of its own.
class LocalPage : public Component, public MethodSource {
public:
    /// The page that is open, if any.
    static inline Handle<LocalPage> current;

    /// Shows the template "Edition/Pages/<name>" in place of the page that is open.
    static LocalPage* Open(std::string_view name);

    void SetTitle(std::string_view title);
    void AddText(std::string_view text);
    void Close();

    void ListFields(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    /// The player pressed the page's big button, which also closes it.
    Event<> onConfirmed;

private:
    void Confirm();

    Handle<Text> _title;
    Handle<Text> _body;
};

}  // namespace fb
