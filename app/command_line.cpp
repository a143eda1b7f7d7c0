/*
 * Turns the arguments into engine options with CLI11, whose bindings write straight into the
 * options being built. It ends either with an exit code, when help, the version or an error has
 * been printed, or with options whose two folders are filled in if they were left empty. The
 * folders are looked up only after parsing, so --help works even where no assets can be found.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <random>
#include <regex>

#include "app/assets_folder.h"
#include "engine/platform/application.h"

namespace fb {

namespace {

constexpr int kUsageExitCode = 2;

glm::ivec2 ParseSize(const std::string& text) {
    std::smatch sides;
    // The whole text must match, and each side has two to four digits with no leading zero:
    // 10x9999 passes, while 0x960 and 9x16 are refused. std::stoi therefore cannot overflow below.
    if (!std::regex_match(text, sides, std::regex("([1-9][0-9]{1,3})x([1-9][0-9]{1,3})")))
        throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 540x960");
    return {std::stoi(sides[1]), std::stoi(sides[2])};
}

}  // namespace

std::variant<EngineOptions, int> ParseCommandLine(int argc, const char* const* argv) {
    EngineOptions options{.seed = std::random_device()()};
    options.window = {.mode = WindowMode::Visible, .title = "Forward Base"};

    CLI::App parser("Forward Base: collect dog tags, raise an army, take the flag.", "forwardbase");
    parser.footer("Drag with the mouse, or use the arrow keys or WASD, to move. Escape goes back.");
    parser.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("forwardbase: ") + error.what() + " (see --help)\n";
    });
    parser.set_version_flag("--version", std::string("Forward Base ") + Application::Version());
    parser.add_option("--save-dir", options.dataFolder, "Where progress is kept (default: the user's data folder)")
        ->option_text("DIR");
    parser.add_option("--assets", options.assetsFolder, "The game's data (default: found beside the program)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    // The ValidationError that ParseSize throws is a ParseError, so it reaches the catch below
    // like any other bad argument.
    const auto setSize = [&](const std::string& text) { options.window.size = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size (default: portrait, to fit)")
        ->option_text("WxH");
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the display");
    parser.add_option("--seed", options.seed, "Seeds all randomness (default: a new one each run)")->option_text("N");
    parser.add_option("--settings", options.settingsFile, "Settings of the local ads and store services")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    parser.add_flag("--debug", options.isDebug, "Allow the debug panel and the developers' keys");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 returns 0 here for help and the version; its various error codes are folded into
        // one.
        return parser.exit(error) == 0 ? 0 : kUsageExitCode;
    }
    if (options.assetsFolder.empty()) options.assetsFolder = FindAssetsFolder();
    if (options.dataFolder.empty()) options.dataFolder = Application::UserDataFolder();
    return options;
}

}  // namespace fb
