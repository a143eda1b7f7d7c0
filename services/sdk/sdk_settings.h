#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace fb {

class Fields;

/// How a full-screen ad ends: by the player's choice, or by itself.
enum class AdOutcome { ASK, SUCCESS, FAILED };
const EnumNames& NamesOf(AdOutcome);

/// What the stand-ins of the two SDKs answer. See docs/settings.md.
struct SdkSettings {
    /// The behaviour of an ad place. What it leaves out comes from `ads`.
    struct Place {
        void ListFields(Fields& fields);

        std::optional<bool> ready;
        std::optional<AdOutcome> outcome;
        /// Real seconds until an ad that does not ask ends.
        std::optional<float> seconds;
    };

    /// A value of the publisher's server. The file may give it as a number.
    struct RemoteValue {
        std::string text;
    };

    struct Ids {
        void ListFields(Fields& fields);

        std::string project = "local";
        std::string app = "local";
        std::string user = "00000000";
        std::string buyUser = "local";
    };

    /// Empty means unset.
    struct Addresses {
        void ListFields(Fields& fields);

        std::string time;
        std::string storePage;
        std::string cashOutHelp;
        /// By name: "home", "facebook", "twitter", "instagram" and "youtube".
        std::map<std::string, std::string> publisherPages;
    };

    /// Tokens that the studio's SDK reports when a counter reaches `count`.
    struct Milestone {
        void ListFields(Fields& fields);

        int count = 0;
        std::string attributionToken;
        std::string analyticsToken;
    };

    /// Those of the running game.
    static SdkSettings& Current();
    /// An empty path gives the defaults. Anything wrong with the file throws `DataError`.
    static SdkSettings Load(const std::filesystem::path& file);

    /// Empty for a key that the server does not know.
    std::string Remote(std::string_view key) const;
    bool IsReady(std::string_view place) const;
    AdOutcome OutcomeOf(std::string_view place) const;
    float SecondsOf(std::string_view place) const;

    void ListFields(Fields& fields);

    std::string channel = "common";
    bool configFetched = true;
    /// Only those that differ from their defaults.
    std::map<std::string, RemoteValue> remote;
    Ids ids;
    bool hasExitDialog = false;
    bool hasAnalytics = true;
    Place ads;
    std::map<std::string, Place> places;
    Addresses addresses;
    std::vector<Milestone> levelMilestones;
    std::vector<Milestone> rewardedMilestones;

private:
    template <class T>
    T Lookup(std::string_view place, std::optional<T> Place::*field, T fallback) const;
};

}  // namespace fb
