#pragma once

#include <string_view>

#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"

// Pieces of UI that belong to certain store channels. Each decides once, when it starts.

namespace fb {

class Text;

/// Where what holds for every channel is set up, a frame after the start. Nothing does.
class CommonChannelSetting : public Component {
public:
    static constexpr std::string_view CommonChannelSettingStr = "CommonChannelSettingStr";

    static void Work() {}

private:
    void OnStart() override;
};

/// The customer-service contact. It stays only on an Oppo channel that has a "QQ" value.
class OppoChannelSetting : public Component {
public:
    void ListFields(Fields& fields) override;

    Handle<Text> text;

private:
    void OnStart() override;
};

/// Words the label on its object as "give up" on the 4399 channel.
class Channel4399Setting : public Component {
    void OnStart() override;
};

/// The address for feedback. It stays only on a Vivo channel that has an "Email" value.
class VivoEmailAddressText : public Component {
public:
    void ListFields(Fields& fields) override;

    Handle<Text> text;

private:
    void OnStart() override;
};

/// The button that leads to the store's other games. It stays only on the Oppo channels.
class MoreGameBtn : public Component {
public:
    void OpebMoreGame();

private:
    void OnStart() override;
};

/// Lets a button open the porting SDK's debug dialog.
class VadoDoraDebugButton : public Component, public MethodSource {
public:
    void OpenDebug();
    void ListMethods(Methods& methods) override;
};

}  // namespace fb
