#pragma once

#include <optional>
#include <string>

#include "framework/screens/panel.h"
#include "framework/views/view.h"

namespace fb {

/// The view on the root of a screen's template. It registers only when the screen system shows it.
class MVCScreenView : public MVCView, public IPanel {
public:
    bool autoRegisterWithContext() const override { return false; }
    SceneObject* PanelObject() const override { return Object(); }

    virtual std::string Key() const { return {}; }
};

/// A screen that is opened with a `TParam`. A parameter of any other type throws.
template <class TParam>
class MVCScreenViewWith : public MVCScreenView {
public:
    void CastParams() override {
        if (!vo->Params.IsEmpty()) screenParam = vo->Params.template As<TParam>();
    }

    std::optional<TParam> screenParam;
};

}  // namespace fb
