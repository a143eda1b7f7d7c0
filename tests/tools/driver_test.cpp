/*
 * Tests the playtest command line inside the test process. One test gives RunPlaytest a small verb
 * whose outcome follows from its count, and checks exit code, last line and cleanup; the other
 * runs the real bench and reads the totals in its report.
 */
#include "tools/playtest/driver.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "engine/core/log.h"

namespace fb {
namespace {

/// Succeeds with a count of 1, and throws with 2.
class CountVerb : public Verb {
public:
    // Read after the run. It stays empty when bad arguments keep Run from being called, and an
    // empty path does not exist either.
    std::filesystem::path saveDir;

    std::vector<VerbArgument> Arguments() override { return {{"--count", &_count, "", true}}; }

    bool Run(const PlaytestOptions& options, Data& report) override {
        saveDir = options.saveDir;
        // Set before the throw, so the report of a failed run still has its seed.
        report["seed"] = options.seed;
        if (_count == 2) throw std::runtime_error("two");
        return _count == 1 && is_directory(saveDir) && is_directory(options.assets / "Sounds");
    }

private:
    int _count = 0;
};

TEST(Playtest, EveryOutcomeHasItsExitCodeAndEndsWithAReport) {
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string lastLine;
    } cases[] = {
        {{"count", "--count", "1", "--seed", "7"}, 0, R"({"seed":7,"errors":0})"},
        {{"count", "--count", "0"}, 1, R"({"seed":1,"errors":0})"},
        {{"count", "--count", "2"}, 1, R"({"seed":1,"failure":"two","errors":1})"},
        {{"count"}, 2, R"({"failure":"--count is required"})"},
        {{}, 2, R"({"failure":"A subcommand is required"})"},
    };
    const LogCapture log;
    for (const auto& [arguments, exitCode, lastLine] : cases) {
        // A new verb for each case, so no count or folder is left from the one before.
        const auto verb = std::make_shared<CountVerb>();
        std::ostringstream out;
        EXPECT_EQ(RunPlaytest(arguments, {{"count", "", verb}}, out), exitCode) << lastLine;
        // The newline in front makes this match a whole line, even if it is the first.
        EXPECT_THAT("\n" + out.str(), testing::EndsWith("\n" + lastLine + "\n"));
        EXPECT_FALSE(exists(verb->saveDir));
    }
}

TEST(Playtest, TheBenchsBattleKillsATenthAndSparesHalf) {
    constexpr int kUnits = 40;
    std::ostringstream out;
    ASSERT_EQ(RunPlaytest({"bench", "--units", std::to_string(kUnits)}, AllVerbs(), out), 0) << out.str();

    std::smatch figures;
    const std::string report = out.str();
    ASSERT_TRUE(std::regex_search(report, figures, std::regex(R"("shots":(\d+),"deaths":(\d+))"))) << report;
    EXPECT_GT(std::stoi(figures[1]), kUnits);
    // With 40 units, 4 to 20 deaths pass.
    EXPECT_GE(std::stoi(figures[2]), kUnits / 10);
    EXPECT_LE(std::stoi(figures[2]), kUnits / 2);
}

}  // namespace
}  // namespace fb
