#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/data.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

/// The studio's SDK. Here it reports to the log, and comes without a mediation service, so it never has an ad.
namespace fb::Norvik {

/// Progress and custom events. Parameters are a map, or null for none.
struct Analytics {
    static void LogLevelStarted(int levelID, Data parameters = {});
    /// `seconds` 0 stands for the real time since the last start of any id.
    static void LogLevelSucceeded(int levelID, int seconds, Data parameters = {});
    /// These two throw when the id is no whole number.
    static void LogLevelStarted(std::string_view levelID, Data parameters = {});
    static void LogLevelSucceeded(std::string_view levelID, int seconds, Data parameters = {});
    static void LogEvent(std::string_view eventName, Data parameters = {});
    static void ShowABTestPanel();
};

/// A service that supplies rewarded ads. It tells `AdManager` what becomes of each.
class IMediation {
public:
    virtual ~IMediation() = default;

    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadRewarded() = 0;
};

/// The studio's ads. Time and sound stand still under a rewarded one.
class AdManager {
public:
    enum class BannerPosition { Top, Bottom };

    /// True as the consent screen opens, and false as it closes.
    static inline Event<bool> OnConsentScreenVisibilityChanged;

    static AdManager& Instance();

    bool IsRewardedAdAvailable() const { return mediation && mediation->IsRewardedReady(); }
    /// Each callback is called at most once, and neither when no ad is available.
    void ShowRewardedAd(std::string_view source, std::function<void(bool isRewarded)> onRewarded,
                        std::function<void()> onClosed);

    void InitializeBanner(Color background, BannerPosition position);
    void ShowBanner(std::string_view levelId);
    void HideBanner();
    void ShowMediationDebugger() const;

    // The mediation service's side.

    void OnRewardEarned();
    void OnDisplayFailed();
    void OnAdClosed();

    std::unique_ptr<IMediation> mediation;

private:
    struct Banner {
        Color background;
        BannerPosition position;
        bool isShown = false;
    };

    void AnswerRewarded(bool isRewarded);
    void Resume() const;

    std::function<void(bool)> _onRewarded;
    std::function<void()> _onClosed;
    float _timeScale = 1;
    float _volume = 1;
    std::optional<Banner> _banner;
};

/// Forgets all that the SDK keeps in memory.
void Reset();

}  // namespace fb::Norvik
