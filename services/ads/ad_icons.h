#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace fb {

class Text;

/// Base of what changes with the remote switch `ZERodUvuvero::showADIcon`.
class AdIconFollower : public Component {
public:
    virtual void Refresh() = 0;

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }

    Connection _onSwitchSettled;
};

/// Its object, an ad badge, is active only while the switch is on.
class RefreshADIcon : public AdIconFollower {
public:
    void Refresh() override;
};

/// Words a label one way with the switch on, and another with it off.
class RefreshAdIconText : public AdIconFollower {
public:
    void Refresh() override;
    void ListFields(Fields& fields) override;

    Handle<Text> text;
    std::string adText;
    std::string nonadText;
};

}  // namespace fb
