/*
 * Opens and closes native ads in their slots. The start panel's item gives way while pop-ups cover
 * it; the panels' square slot is sized once from its rectangle.
 */
#include "services/ads/native_ads.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "services/sdk/porting_sdk.h"

namespace fb {

void KYPushItem::ListFields(Fields& fields) { fields("content", content); }

void KYPushItem::HideCurrentKYPushItem() {
    if (!currentKYPushItem) return;
    ++popWindowsNum;
    currentKYPushItem->Hide();
}

void KYPushItem::ShowCurrentKYPushItem() {
    // With two pop-ups open, the first to close leaves 1 and the second reaches 0, which brings
    // the ad back.
    if (currentKYPushItem && --popWindowsNum <= 0) currentKYPushItem->CheckShow();
}

void KYPushItem::Show() {
    if (isShowing) return;
    // Must come before the flag is set, since CheckShow returns early when `isShowing` is true.
    CheckShow();
    isShowing = true;
    currentKYPushItem = this;
}

void KYPushItem::Close() {
    // With no current item, a pop-up that closes later cannot reopen this ad.
    currentKYPushItem = nullptr;
    Hide();
}

void KYPushItem::CheckShow() {
    if (isShowing) return;
    Log::Info("open mini_video");
    Ky::ADManager::OpenYsAdWhenReady(content, kPlace);
}

void KYPushItem::Hide() {
    isShowing = false;
    Ky::ADManager::CloseAd(kPlace);
}

void OriginAdsRect::ListFields(Fields& fields) {
    fields("realTrans", realTrans)("realTransOriginPos", realTransOriginPos);
}

void OriginAdsRect::OnStart() {
    if (!rectTrans) Init();
}

void OriginAdsRect::Init() {
    rectTrans = Object()->Require<RectTransform>();
    const Vec2 size = rectTrans->LocalRect().Size();
    // Halves round to the even neighbour.
    if (realTrans) realTrans->size = Vec2(std::nearbyint(std::min(size.x, size.y)));
}

void OriginAdsRect::ShowAds(std::string_view place) {
    // ShowAds may come before OnStart, so the square is sized on first need.
    if (!rectTrans) Init();
    if (!realTrans) return;
    Ky::ADManager::OpenYsAd(realTrans, place);
    isShowing = true;
}

void OriginAdsRect::HideAds(std::string_view place) {
    Ky::ADManager::CloseAd(place);
    isShowing = false;
}

}  // namespace fb
