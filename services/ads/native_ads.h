#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

class RectTransform;

/// The slot of the start panel's native ad.
class KYPushItem : public Component {
public:
    static constexpr std::string_view kPlace = "mini_video";

    static inline Handle<KYPushItem> currentKYPushItem;
    /// The open pop-ups that cover the current item.
    static inline int popWindowsNum = 0;

    /// A pop-up calls these as it opens and closes.
    static void HideCurrentKYPushItem();
    static void ShowCurrentKYPushItem();

    void Show();
    void Close();
    /// Brings the ad back after `Hide`.
    void CheckShow();
    /// Closes the ad, and stays the current item.
    void Hide();

    void ListFields(Fields& fields) override;

    Handle<RectTransform> content;
    bool isShowing = false;
};

/// The square in which the panels show their native ads: the largest that fits this object's rectangle.
class OriginAdsRect : public Component {
public:
    static inline bool isShowing = false;

    static void HideAds(std::string_view place);

    void Init();
    void ShowAds(std::string_view place);

    void ListFields(Fields& fields) override;

    Handle<RectTransform> rectTrans;
    /// Becomes the square. Without it nothing is shown.
    Handle<RectTransform> realTrans;
    Vec3 realTransOriginPos = kZero;

private:
    void OnStart() override;
};

}  // namespace fb
