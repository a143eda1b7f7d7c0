/*
 * Fits pieces of UI to the store channel as they start. A widget that does not belong to the
 * channel, or lacks the remote value it needs, destroys its object; the 4399 label is only
 * reworded.
 */
#include "services/ads/channel_widgets.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/delayed_calls.h"
#include "services/hooks/ads_manager.h"
#include "services/sdk/porting_sdk.h"

namespace fb {

void CommonChannelSetting::OnStart() { DelayedCalls::InvokeNextFrame(this, &Work); }

void OppoChannelSetting::ListFields(Fields& fields) { fields("text", text); }

void OppoChannelSetting::OnStart() {
    // The "QQ" value is asked for only on an Oppo channel, as the channel test comes first.
    if (ZERodUvuvero::IsOppoChannel() && !Ky::CoreManager::getConfigTesselValue("QQ").empty())
        Log::Info("QQ text:{}", text->text);
    else
        Object()->Destroy();
}

void Channel4399Setting::OnStart() {
    if (!ZERodUvuvero::Is4399Channel()) return;
    if (auto* label = Object()->Get<Text>()) label->text = "放弃";
}

void VivoEmailAddressText::ListFields(Fields& fields) { fields("text", text); }

void VivoEmailAddressText::OnStart() {
    if (!ZERodUvuvero::IsVivoChannel()) return Object()->Destroy();
    const std::string email = Ky::CoreManager::getConfigTesselValue("Email");
    Log::Info("邮箱：{}", email);
    if (email.empty()) return Object()->Destroy();
    // The address is captured by copy, because the local is gone by the next frame. If this
    // component goes first, the routine is dropped with it, so `this` stays valid.
    DelayedCalls::InvokeNextFrame(this, [this, email] { text->text = "反馈邮箱:" + email; });
}

void MoreGameBtn::OnStart() {
    if (!ZERodUvuvero::IsOppoChannel()) return Object()->Destroy();
    // An object without a button stays visible but opens nothing.
    if (auto* button = Object()->Get<Button>()) button->onClick.Add(this, &MoreGameBtn::OpebMoreGame);
}

void MoreGameBtn::OpebMoreGame() { Ky::PayManager::OpenMoreGame(); }

void VadoDoraDebugButton::OpenDebug() {
    Log::Info("打开调试");
    Ky::AndroidBridge::CallActivityFun("screenDebugDialog");
}

void VadoDoraDebugButton::ListMethods(Methods& methods) { methods("OpenDebug", this, &VadoDoraDebugButton::OpenDebug); }

}  // namespace fb
