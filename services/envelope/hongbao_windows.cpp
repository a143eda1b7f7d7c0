/*
 * Runs the red envelope's windows, which share one canvas that is made at first use. Callers go
 * through `HongbaoUIs::inst()`, which prepares the canvas before handing it out, and pass a
 * callback that the window keeps until it is hidden. Claiming the new player's envelope adds to
 * the saved balance and hands the same callback on to the cash-out window.
 */
#include "services/envelope/hongbao_windows.h"

#include <fmt/core.h>
#include <algorithm>
#include <utility>

#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "services/envelope/hongbao_widgets.h"
#include "services/sdk/porting_sdk.h"
#include "services/sdk/sdk_settings.h"

namespace fb::HongbaoStarter {

namespace {

std::string Yuan(float amount) { return fmt::format("{:.2f}元", amount); }

// `{:g}` drops trailing zeros, so 30 reads 30元 here, where `Yuan` gives 30.00元.
std::string Threshold() { return fmt::format("{:g}元", HongbaoData::TIXIAN_CASH); }

bool IsShown(const Handle<HongbaoUI>& ui) { return ui->Object()->IsActiveInHierarchy(); }

}  // namespace

void HongbaoUI::Show(Callback callback) {
    handlerBack = std::move(callback);
    Object()->SetActive(true);
}

void HongbaoUI::Hide(bool invokeCallback) {
    Object()->SetActive(false);
    // The member is emptied before the call, so a callback that shows this window again can store
    // a new one without losing it. A second `Hide` finds nothing to call.
    const Callback callback = std::exchange(handlerBack, nullptr);
    if (invokeCallback && callback) callback();
}

void HongbaoWin::Show(Callback callback) {
    HongbaoUI::Show(std::move(callback));
    txtAmount->text = Yuan(HongbaoData::NEW_USER_HONGBAO);
}

void HongbaoWin::OnClaimClick() {
    HongbaoData& data = HongbaoData::inst();
    data.hongbaoAmount += HongbaoData::NEW_USER_HONGBAO;
    data.gotNewUserHongbao = true;
    data.Save();

    // Copied first, because `Hide` empties `handlerBack`. Passing `false` keeps the caller waiting
    // until the cash-out window closes.
    const Callback callback = handlerBack;
    Hide(false);
    HongbaoUIs::inst()->Show<TixianWin>(callback);
}

void HongbaoWin::ListFields(Fields& fields) { fields("txtAmount", txtAmount); }

void HongbaoWin::ListMethods(Methods& methods) { methods("OnClaimClick", this, &HongbaoWin::OnClaimClick); }

void TixianWin::Show(Callback callback) {
    HongbaoUI::Show(std::move(callback));
    txtAmount->text = Yuan(HongbaoData::inst().hongbaoAmount);
    txtUserId->text = "用户ID：" + Ky::CoreManager::GetLsn();
    btnJine->SetOn(true);
    txtTixianJine->text = Threshold();
    txtDesc->text = "余额满" + Threshold() + "即可提现";
}

void TixianWin::OnFeedbackClick() { Ky::CoreManager::OpenFeedback(); }

void TixianWin::OnDescriptionClick() {
    const std::string& page = SdkSettings::Current().addresses.cashOutHelp;
    // The query is appended as it stands, so the configured address must not bring a query of its
    // own.
    Ky::CoreManager::OpenActivityWeb(page + "?appid=" + Ky::CoreManager::GetAppid(), "提现说明");
}

void TixianWin::OnWithdrawClick() {
    constexpr float kTipSeconds = 2;
    HongbaoFloatTips::Show("余额不足" + Threshold(), kTipSeconds);
}

void TixianWin::ListFields(Fields& fields) {
    fields("txtAmount", txtAmount)("txtUserId", txtUserId)("txtTixianJine", txtTixianJine)("txtDesc", txtDesc);
    fields("btnJine", btnJine);
}

void TixianWin::ListMethods(Methods& methods) {
    methods("OnCloseClick", this, &TixianWin::OnCloseClick)("OnFeedbackClick", this, &TixianWin::OnFeedbackClick);
    methods("OnDescriptionClick", this, &TixianWin::OnDescriptionClick);
    methods("OnWithdrawClick", this, &TixianWin::OnWithdrawClick);
}

HongbaoUIs* HongbaoUIs::inst() {
    if (!_live) Templates::Load("Edition/HongbaoStarterCanvas")->Instantiate();
    // Relies on `OnCreate` having set `_live` during `Instantiate`. Waiting for `OnStart` to do
    // this would be too late: its hiding loop would close a window that the caller had just
    // opened.
    _live->init();
    return _live;
}

int HongbaoUIs::HighestSortingOrder() {
    // Starting from the constant gives 1000 when no counted canvas is higher, and `OnStart` then
    // takes 1001. Canvases at or above the overlay's order are not counted.
    int highest = sortingOrder;
    for (const Canvas* canvas : World::FindComponents<Canvas>())
        if (canvas->sortingOrder < Ky::AndroidBridge::kOverlaySortingOrder)
            highest = std::max(highest, canvas->sortingOrder);
    return highest;
}

void HongbaoUIs::OnCreate() {
    // The first canvas keeps the place; a later one destroys itself and leaves `_live` alone.
    if (_live)
        Object()->Destroy();
    else
        _live = this;
}

void HongbaoUIs::OnStart() {
    init();
    _canvas->sortingOrder = HighestSortingOrder() + 1;
}

void HongbaoUIs::init() {
    // The flag is set before the loop, so a callback that comes back through `inst()` does not
    // start the hiding again.
    if (std::exchange(_inited, true)) return;
    _canvas = Object()->Require<Canvas>();
    for (HongbaoUI* ui : uis) ui->Hide(true);
}

void HongbaoUIs::HideAll() const {
    for (HongbaoUI* ui : uis)
        if (IsShown(ui)) ui->Hide(true);
}

bool HongbaoUIs::isShowingAny() const { return std::ranges::any_of(uis, IsShown); }

void HongbaoUIs::ListFields(Fields& fields) { fields("uis", uis); }

}  // namespace fb::HongbaoStarter
