#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace fb::content {

/// Collects the breaches of one rule, each as "file: rule: what was found".
class Findings {
public:
    explicit Findings(std::string_view rule) : _rule(rule) {}

    /// Notes a breach in the asset at `path` unless `holds`.
    template <class... Args>
    void Expect(bool holds, std::string_view path, fmt::format_string<Args...> found, Args&&... args) {
        if (!holds) Add(path, fmt::vformat(found, fmt::make_format_args(args...)));
    }

    std::vector<std::string> messages;

private:
    void Add(std::string_view path, std::string_view found);

    std::string_view _rule;
};

/// Something that the game relies on without testing it: data that breaks it loads, and then stalls the game.
struct Rule {
    std::string_view text;
    void (*check)(Findings&);
};

// The tables, each in the file of its name.
std::span<const Rule> SceneRules();
std::span<const Rule> LevelRules();
std::span<const Rule> CampaignRules();
std::span<const Rule> BaseRules();
std::span<const Rule> DropRules();
std::span<const Rule> BuildingRules();
std::span<const Rule> UnitRules();
std::span<const Rule> ArtRules();

std::vector<Rule> AllRules();

// These need an engine that knows the game's components. Each returns one line for each problem.

/// A rule that cannot be applied, because something that it is about is missing, counts as broken.
std::vector<std::string> Apply(const Rule& rule);
/// Reads every asset and, if all can be read, applies every rule.
std::vector<std::string> CheckAll();

}  // namespace fb::content
