#pragma once

#include "engine/scene/component.h"

namespace fb {

/// What `MainSceneAd` needs of the `OppoRewardPanel`.
class IFreeRewardPanel {
public:
    virtual void Show(bool isYellow) = 0;
    virtual bool IsOpen() const = 0;

protected:
    ~IFreeRewardPanel() = default;
};

/// Shows an interstitial every so often or, on the Oppo channels, an offer of free tags. It counts real time.
class MainSceneAd : public Component {
public:
    static constexpr int kDefaultWaitTime = 10;

    static inline bool canShowAd = false;
    /// Seconds between two turns.
    static inline int waitTime = kDefaultWaitTime;
    static inline Handle<MainSceneAd> instance;

    /// True until the first offer has been shown. Kept in the preferences.
    static bool IsFirstTimeInGame();
    static void SetIsFirstTimeInGame(bool isFirstTime);
    static void ResetStatics();

    /// Starts the loop, which ends only with this component.
    void ShowAD() { StartRoutine(ShowAd()); }

    void ListFields(Fields& fields) override;

    Handle<IFreeRewardPanel> oppoRewardPanel;

private:
    void OnCreate() override { instance = this; }

    Routine ShowAd();
    Routine ShowInterstitials();
    Routine ShowOffers();
};

}  // namespace fb
