/*
 * Handles leaving the game. The detector turns the back key into the store's exit dialog or the
 * exit view, and the view swaps the start panel's native ad for its own while it is open.
 */
#include "services/ads/exit_view.h"

#include "engine/platform/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "services/ads/native_ads.h"
#include "services/envelope/hongbao_windows.h"
#include "services/hooks/ads_manager.h"
#include "services/sdk/porting_sdk.h"

namespace fb {

void ExitView::ListFields(Fields& fields) { fields("exitBtn", exitBtn)("cancelBtn", cancelBtn)("closeBtn", closeBtn); }

void ExitView::OnStart() {
    exitBtn->onClick.Add(this, &ExitView::OnExitBtnClick);
    cancelBtn->onClick.Add(this, &ExitView::OnCanelBtnClick);
    // Closing and cancelling do the same thing.
    if (closeBtn) closeBtn->onClick.Add(this, &ExitView::OnCanelBtnClick);
}

void ExitView::Show() {
    // A second Show would count another pop-up in KYPushItem with no Close to match it, and the
    // covered ad would not come back.
    if (IsShowing) return;
    IsShowing = true;
    Object()->SetActive(true);
    ZERodUvuvero::showInterstitial(ZERodUvuvero::exit_game);
    KYPushItem::HideCurrentKYPushItem();
    ZERodUvuvero::instance->showOriginAds(ZERodUvuvero::kPanelPlace);
}

void ExitView::Close() {
    IsShowing = false;
    Object()->SetActive(false);
    KYPushItem::ShowCurrentKYPushItem();
    ZERodUvuvero::hideOriginAds(ZERodUvuvero::kPanelPlace);
}

void ExitView::OnExitBtnClick() {
    // Closing first restores the covered ad and clears `IsShowing` before the exit is asked for.
    Close();
    Ky::ToolManager::ApplicationExit();
}

void ExitDetector::ListFields(Fields& fields) { fields("exitPopup", exitPopup); }

void ExitDetector::OnUpdate() {
    // TakeBackKey is asked only after a press, and a true answer keeps the key from opening an
    // exit dialog.
    if (Input::WentDown(Key::Back) && !Ky::AndroidBridge::TakeBackKey()) OnBackKey();
    if (Input::WentDown(Key::M)) ZERodUvuvero::isInternetReady = !ZERodUvuvero::isInternetReady;
}

void ExitDetector::OnBackKey() {
    using namespace HongbaoStarter;
    if (HongbaoUIs::inst()->isShowing<HongbaoWin>() || HongbaoUIs::inst()->isShowing<TixianWin>()) return;

    // Saved before a dialog opens, because the game may end from there.
    Preferences::Save();
    if (Ky::PayManager::IsSupportExit())
        Ky::PayManager::OpenExitGame();
    else if (exitPopup)
        exitPopup->Show();
}

}  // namespace fb
