#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "services/ads/main_scene_ad.h"

namespace fb {

class Button;
class Image;
class Text;

/// A panel that offers tags of one colour.
class TagRewardPanel : public Component {
public:
    Handle<Image> tagImage;
    Sprite tagImage_Yellow;
    Sprite tagImage_White;
    bool isYellow = false;
    bool isShowing = false;

    void ListFields(Fields& fields) override;

protected:
    void Open(bool offersYellow);
    void Close();
    /// Whatever the purse's capacity.
    void GiveTags(int amount) const;
};

/// Offers tags for an ad to a player who has run out of them on an upgrade pad. Time goes on.
class CoinRewardPanel : public TagRewardPanel {
public:
    Handle<Button> rvBtn;
    Handle<Button> thanksBtn;
    Handle<Text> numText;

    void Show(bool offersYellow);
    void Hide();

    void ListFields(Fields& fields) override;

private:
    static constexpr int kYellowTags = 30;
    static constexpr int kGreyTags = 50;

    void OnStart() override;
    void TakeForAd();
    int Amount() const { return isYellow ? kYellowTags : kGreyTags; }
};

/// The Oppo channels' periodic gift of tags. It freezes time, and an interstitial comes with its button.
class OppoRewardPanel : public TagRewardPanel, public IFreeRewardPanel {
public:
    Handle<Button> maskBtn;
    Handle<Button> getBtn;

    void Show(bool offersYellow) override;
    bool IsOpen() const override { return isShowing; }
    void Hide();
    void GetReward();

    void ListFields(Fields& fields) override;

private:
    void OnStart() override;
};

}  // namespace fb
