/*
 * Turns a command line into one run of one verb, closed by a line of JSON. Each row of the verb
 * table becomes a subcommand whose values the parser writes straight into the verb's own fields
 * and one shared options object. The chosen row is then found again by name and run, with empty
 * folders filled in first. Exceptions derived from std::exception become a "failure" entry, so the
 * report is still printed.
 */
#include "tools/playtest/driver.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <optional>

#include "app/assets_folder.h"
#include "app/component_types.h"
#include "engine/core/log.h"
#include "engine/storage/temporary_folder.h"

namespace fb {
namespace {

constexpr int kBadCommandLine = 2;

// The visit hands the lambda a typed pointer, and each branch yields an option that can then be
// marked as required.
void Declare(CLI::App& command, const VerbArgument& argument) {
    const auto add = [&]<class Target>(Target* target) {
        // This test must come first, as bool is arithmetic too and would otherwise become an
        // option that wants a number.
        if constexpr (std::is_same_v<Target, bool>) {
            return command.add_flag(argument.name, *target, argument.help);
        } else if constexpr (std::is_arithmetic_v<Target>) {
            return command.add_option(argument.name, *target, argument.help)->check(CLI::NonNegativeNumber);
        } else {
            return command.add_option(argument.name, *target, argument.help);
        }
    };
    std::visit(add, argument.target)->required(argument.isRequired);
}

void Declare(CLI::App& program, const VerbRow& row, PlaytestOptions& options) {
    CLI::App& command = *program.add_subcommand(row.name, row.help);
    // The arguments hold pointers into the verb, so the verb must outlive the parse. The row's
    // shared pointer sees to that.
    for (const VerbArgument& argument : row.verb->Arguments()) Declare(command, argument);
    command.add_option("--seed", options.seed, "The seed of all randomness")->capture_default_str();
    command.add_option("--save-dir", options.saveDir, "Where progress is kept (default: a temporary folder)");
    command.add_option("--assets", options.assets, "The assets folder")->check(CLI::ExistingDirectory);
    command.add_option("--settings", options.settings, "The SDK stand-in's settings")->check(CLI::ExistingFile);
}

bool Run(Verb& verb, PlaytestOptions options, Data& report) {
    try {
        // Declared outside the `if` so that the folder object lives until the verb has returned or
        // thrown.
        std::optional<TemporaryFolder> temporary;
        if (options.saveDir.empty()) options.saveDir = temporary.emplace().path;
        if (options.assets.empty()) options.assets = FindAssetsFolder();
        return verb.Run(options, report);
    } catch (const std::exception& error) {
        LogException(error);
        // Whatever the verb had already put into the report stays beside this entry.
        report["failure"] = error.what();
        return false;
    }
}

}  // namespace

// Passes the paths on as they stand, so an empty save or assets folder must be filled in before
// this call, as Run does.
EngineOptions PlaytestOptions::ForEngine() const {
    return {.assetsFolder = assets,
            .dataFolder = saveDir,
            .settingsFile = settings,
            .seed = seed,
            .componentTypes = GameComponentTypes()};
}

int RunPlaytest(std::vector<std::string> arguments, const std::vector<VerbRow>& verbs, std::ostream& out) {
    CLI::App program("Runs Forward Base without a window. The last line of output is a JSON report.", "playtest");
    PlaytestOptions options;
    for (const VerbRow& row : verbs) Declare(program, row, options);
    // Exactly one verb must be named, which is why front() below has an element.
    program.require_subcommand(1);

    Data report = Data::Map();
    try {
        std::ranges::reverse(arguments);  // The parser takes them from the back.
        program.parse(arguments);
    } catch (const CLI::ParseError& error) {
        if (program.exit(error, out, out) == 0) return EXIT_SUCCESS;  // It was a request for help.
        report["failure"] = error.what();
        out << report.ToJson() << std::endl;
        return kBadCommandLine;
    }

    // The find cannot miss, because the subcommands were declared from this same table.
    const VerbRow& row = *std::ranges::find(verbs, program.get_subcommands().front()->get_name(), &VerbRow::name);
    const int errorsBefore = Log::ErrorCount();
    const bool succeeded = Run(*row.verb, options, report);
    // Counts only what was logged during the run. It does not change the exit code by itself; the
    // verb's answer does.
    report["errors"] = Log::ErrorCount() - errorsBefore;
    out << report.ToJson() << std::endl;
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace fb
