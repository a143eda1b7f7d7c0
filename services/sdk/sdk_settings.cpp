/*
 * Reads the SDK settings from a file and answers lookups in them. `Load` parses the text and fills
 * the struct through the `ListFields` methods, whose checks return an empty string when all is
 * well and a message otherwise. Lookups fall back in steps: an ad place goes from its own entry to
 * `ads` and then to a fixed value, a remote value from the file to the table of defaults. `Load`
 * only returns a value and leaves `Current` as it was.
 */
#include "services/sdk/sdk_settings.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/fields.h"

namespace fb {
namespace {

constexpr float kDefaultAdSeconds = 1;

// These keys are also the only ones a settings file may give, as `ListFields` rejects the rest. A
// new remote value therefore needs an entry here, if only an empty one.
const std::map<std::string_view, std::string_view> kRemoteDefaults{
    {"jg", "10"},  {"op", "10"},   {"lt", "3"}, {"xts", "120"}, {"hd", "60"},
    {"hbsh", "0"}, {"vlogo", "0"}, {"QQ", ""},  {"Email", ""},
};

/// Over plain HTTP anybody on the way could answer, so that is only for a server on this machine.
bool IsTrustedEndpoint(const std::string& address) {
    static const std::regex local(R"(http://(localhost|127\.0\.0\.1|\[::1\])(:\d+)?)");
    const std::string origin = address.substr(0, address.find('/', std::string_view("http://").size()));
    return address.starts_with("https://") || std::regex_match(origin, local);
}

}  // namespace

// The specialization has to stand before its first use, which is the listing of `remote` below.
template <>
struct FieldCodec<SdkSettings::RemoteValue> {
    static void Read(const DataCursor& at, SdkSettings::RemoteValue& value) {
        // A number is turned into text here, so lookups deal with one type only.
        value.text = at.data.IsNumber() ? fmt::format("{}", at.data.AsNumber()) : at.Text();
    }
    static Data Write(const SdkSettings::RemoteValue& value) { return value.text; }
};

// The argument only selects the overload; its value is not used. The names are the spellings that
// a settings file uses.
const EnumNames& NamesOf(AdOutcome) {
    static const EnumNames names{
        {AdOutcome::ASK, "ASK"}, {AdOutcome::SUCCESS, "SUCCESS"}, {AdOutcome::FAILED, "FAILED"}};
    return names;
}

void SdkSettings::Place::ListFields(Fields& fields) { fields("ready", ready)("outcome", outcome)("seconds", seconds); }

void SdkSettings::Ids::ListFields(Fields& fields) {
    fields("project", project)("app", app)("user", user)("buyUser", buyUser);
}

void SdkSettings::Addresses::ListFields(Fields& fields) {
    fields("time", time)("storePage", storePage)("cashOutHelp", cashOutHelp)("publisherPages", publisherPages);
    fields.Check([this]() -> std::string {
        // An empty address passes as unset, and so does plain HTTP to this machine.
        return time.empty() || IsTrustedEndpoint(time) ? "" : "the time address must start with https://";
    });
}

void SdkSettings::Milestone::ListFields(Fields& fields) {
    fields("count", count)("attributionToken", attributionToken)("analyticsToken", analyticsToken);
}

void SdkSettings::ListFields(Fields& fields) {
    fields("channel", channel)("configFetched", configFetched)("remote", remote)("ids", ids);
    fields("hasExitDialog", hasExitDialog)("hasAnalytics", hasAnalytics)("ads", ads)("places", places);
    fields("addresses", addresses)("levelMilestones", levelMilestones)("rewardedMilestones", rewardedMilestones);
    fields.Check([this]() -> std::string {
        for (const auto& [key, value] : remote)
            if (!kRemoteDefaults.contains(key)) return fmt::format("there is no remote value \"{}\"", key);
        return "";
    });
}

// One object, made on first use and shared by all callers. Assigning through the reference changes
// the settings for all of them.
SdkSettings& SdkSettings::Current() {
    static SdkSettings current;
    return current;
}

SdkSettings SdkSettings::Load(const std::filesystem::path& file) {
    if (file.empty()) return {};
    std::ifstream stream(file);
    // On some platforms a directory opens like a file and only fails on reading, so it is tested
    // separately.
    if (!stream || std::filesystem::is_directory(file))
        throw DataError(fmt::format("{}: the settings file cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return FromData<SdkSettings>(Data::Parse(text.str(), file.string()));
}

std::string SdkSettings::Remote(std::string_view key) const {
    // A value in the file wins even if it is empty, which lets the file blank out a default.
    if (const auto given = remote.find(std::string(key)); given != remote.end()) return given->second.text;
    const auto standard = kRemoteDefaults.find(key);
    return standard == kRemoteDefaults.end() ? "" : std::string(standard->second);
}

// `field` picks the member to look up. If `ads` sets 3 seconds and a place sets only `ready`,
// `SecondsOf` gives 3 for it; if neither sets seconds, it gives the fallback of 1.
template <class T>
T SdkSettings::Lookup(std::string_view place, std::optional<T> Place::*field, T fallback) const {
    const T common = (ads.*field).value_or(fallback);
    const auto own = places.find(std::string(place));
    return own == places.end() ? common : (own->second.*field).value_or(common);
}

bool SdkSettings::IsReady(std::string_view place) const { return Lookup(place, &Place::ready, true); }

AdOutcome SdkSettings::OutcomeOf(std::string_view place) const {
    return Lookup(place, &Place::outcome, AdOutcome::ASK);
}

float SdkSettings::SecondsOf(std::string_view place) const { return Lookup(place, &Place::seconds, kDefaultAdSeconds); }

}  // namespace fb
