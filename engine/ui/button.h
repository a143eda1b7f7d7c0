#pragma once

#include "engine/scene/bound_event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"

namespace fb {

/// Clicks when it is pressed and released. It dips while held, without touching its object's scale.
class Button : public PointerTarget {
public:
    BoundEvent onClick;
    /// When false it is greyed and does not click.
    bool interactable = true;
    /// How small it looks while held. A backdrop wants 1.
    float pressScale = 0.92f;

    /// The image on the same object; throws when there is none.
    Image* GetImage() const { return Object()->Require<Image>(); }
    float ShownScale() const { return _shownScale; }
    /// Presses that begin within this many real seconds from now click nothing, however they end.
    void RefusePressesFor(float seconds);

    void OnPress(Vec2 point) override;
    void OnClick() override;
    void OnPressEnded() override;
    void ListFields(Fields& fields) override;

protected:
    /// Whether the press that has just ended may click.
    bool IsClickable() const { return interactable && _isPressAccepted; }

private:
    void OnUpdate() override;

    bool _isHeld = false;
    bool _isPressAccepted = false;
    float _refusesPressesUntil = 0;
    float _shownScale = 1;
};

/// A button that is on or off, and changes with each click.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;
    /// Active while it is on.
    Handle<SceneObject> checkmark;

    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool isOn);

    void OnClick() override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override { ShowState(); }

private:
    void ShowState();

    bool _isOn = false;
};

}  // namespace fb
