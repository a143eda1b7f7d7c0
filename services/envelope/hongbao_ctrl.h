#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace fb {
class Fields;
}

namespace fb::HongbaoStarter {

using Callback = std::function<void()>;

/// The red envelope's balance. It is only a number in the game: it is not money, and nothing ever pays it out.
struct HongbaoData {
    static constexpr std::string_view SAVE_KEY = "HongbaoStarter.HongbaoData";
    static constexpr float NEW_USER_HONGBAO = 8.88f;
    static constexpr float TIXIAN_CASH = 30;

    /// Read from the preferences on first use. An entry that does not parse counts as absent.
    static HongbaoData& inst();
    /// Also flushes the preferences.
    void Save() const;

    void ListFields(Fields& fields);

    /// In yuan.
    float hongbaoAmount = 0;
    bool gotNewUserHongbao = false;
};

/// The porting SDK's remote configuration, with a cache.
class PlatformUtil {
public:
    static inline bool IsGameParamsGot = false;
    static inline std::map<std::string, std::string> GameConfigs;

    /// Fetches the configuration anew.
    static void GetGameConfigs(std::function<void(bool isFetched)> callback, int version);
    static void onGameParamFectched(bool isFetched);
    /// Trimmed. `fallback` stands in for a blank value, and for every value until the fetch has answered.
    static std::string GetGameParamValue(const std::string& key, const std::string& fallback);

private:
    friend void ResetStatics();

    static inline std::function<void(bool)> _cbGetGameParams;
};

/// Decides whether the red envelope works in this run, and opens its windows. A callback runs when the player comes
/// back from the windows, or at once when none opens.
struct HongbaoCtrl {
    static inline bool isEnable = false;

    /// For a caller that has fetched the configuration itself.
    static void CheckShowHongbao(bool isFetched);
    /// Fetches the configuration first.
    static void CheckShowHongbao(Callback callback);
    static void ShowHongbaoWin(Callback callback);
    static void ShowTixianWin(Callback callback);
};

/// Puts the red envelope back as at the start of the process.
void ResetStatics();

}  // namespace fb::HongbaoStarter
