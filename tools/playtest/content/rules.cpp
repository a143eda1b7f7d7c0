/*
 * Runs the whole check in two stages: first each asset is read, then each rule is applied.
 * CheckAll() returns after the first stage if anything failed there, so rules meet only data that
 * loads. Reading errors pass through Attempt(), while each rule writes to a Findings of its own in
 * Apply(). Both end as text lines in one list.
 */
#include "tools/playtest/content/rules.h"

#include "app/content_files.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/palette.h"
#include "engine/render/material.h"
#include "engine/render/models.h"
#include "engine/ui/sprite.h"

namespace fb::content {
namespace {

/// All art, also what only code names or nothing uses yet.
std::vector<ContentFile> ArtFiles() {
    // The listed paths lack their ending, so sounds get ".wav" back. Meshes are asked for without
    // their folder: "Models/a" is loaded as "a".
    const struct {
        std::string_view folder;
        std::string_view ending;
        void (*read)(const std::string& path);
    } kKinds[] = {
        {"Models", ".json", [](const std::string& path) { Models::LoadMesh(path.substr(path.find('/') + 1)); }},
        {"Clips", ".json", [](const std::string& path) { AnimationClip::Load(path); }},
        {"Animators", ".json", [](const std::string& path) { AnimatorController::Load(path); }},
        {"Icons", ".json", [](const std::string& path) { Sprite(path).Load(); }},
        {"Sounds", ".wav", [](const std::string& path) { AudioClip::Load(path + ".wav"); }},
    };
    std::vector<ContentFile> files{
        {"Palette", [] { FromData<std::map<std::string, Color>>(Assets::Load("Palette")); }},
        {"Materials", [] { FromData<std::map<std::string, Material>>(Assets::Load("Materials")); }},
    };
    // The closure copies the path and the function pointer, because it runs after the loop
    // variables are gone.
    for (const auto& kind : kKinds)
        for (const std::string& path : Assets::List(kind.folder, kind.ending))
            files.push_back({path, [path, read = kind.read] { read(path); }});
    return files;
}

/// A bad piece fails in everything that uses it, and is reported once.
void Attempt(const std::function<void()>& read, std::vector<std::string>& problems) {
    // Catches only DataError; any other exception ends the run.
    try {
        read();
    } catch (const DataError& error) {
        if (std::ranges::count(problems, error.what()) == 0) problems.emplace_back(error.what());
    }
}

std::vector<std::string> ReadAll() {
    std::vector<std::string> problems;
    const auto readEach = [&](const std::vector<ContentFile>& files) {
        for (const ContentFile& file : files) Attempt(file.read, problems);
    };
    readEach(ConfigFiles());
    // Templates are read only when the configs are good. The outer Attempt() covers
    // TemplateFiles() itself, which may throw while it builds the list; the inner ones cover the
    // single files.
    if (problems.empty()) Attempt([&] { readEach(TemplateFiles()); }, problems);
    readEach(ArtFiles());
    return problems;
}

}  // namespace

// A rule often meets the same asset several times, through many units or sections, and equal
// messages are kept once.
void Findings::Add(std::string_view path, std::string_view found) {
    std::string message = fmt::format("{}.json: {}: {}", path, _rule, found);
    if (std::ranges::count(messages, message) == 0) messages.push_back(std::move(message));
}

std::vector<Rule> AllRules() {
    std::vector<Rule> rules;
    // The order here is the order of the report.
    for (const auto table :
         {SceneRules, LevelRules, CampaignRules, BaseRules, DropRules, BuildingRules, UnitRules, ArtRules})
        std::ranges::copy(table(), std::back_inserter(rules));
    return rules;
}

std::vector<std::string> Apply(const Rule& rule) {
    Findings findings(rule.text);
    // Catches more than Attempt() does, so one failing rule does not stop the others. What it
    // found before the throw is kept; what it had yet to visit goes unchecked.
    try {
        rule.check(findings);
    } catch (const std::exception& error) {
        findings.messages.push_back(fmt::format("{} (so this cannot be checked: {})", error.what(), rule.text));
    }
    return findings.messages;
}

std::vector<std::string> CheckAll() {
    std::vector<std::string> problems = ReadAll();
    if (!problems.empty()) return problems;
    for (const Rule& rule : AllRules()) std::ranges::move(Apply(rule), std::back_inserter(problems));
    return problems;
}

}  // namespace fb::content
