/*
 * Runs the built program from a shell and judges it by its exit code, its output and the save file
 * it leaves. Each test works in a folder of its own, with a virtual display at hand. Tests that
 * send a signal write their own script, because they need the process id and must wait for a sign
 * of life first.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"
#include "tests/support/processes.h"

namespace fb {
namespace {

using testing::HasSubstr;

/// The built game, started as a player would start it.
class Program : public testing::Test {
protected:
    // The shell enters the folder first, so `saves`, `empty` and `$PWD` in a case all refer to it.
    // The prefix stands directly before the program and may be empty.
    CommandResult Start(const std::string& prefix, const std::string& arguments = "") const {
        return RunCommand(
            fmt::format("cd '{}' && {} '{}' --save-dir saves {}", folder.path.string(), prefix, FB_PROGRAM, arguments));
    }

    TestFolder folder;
    VirtualDisplay display;
};

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay) {
    const CommandResult help = Start("env -u DISPLAY", "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--size WxH"));
    EXPECT_THAT(Start("env -u DISPLAY", "--version").output, testing::StartsWith("Forward Base "));
}

TEST_F(Program, PlaysOnWithoutASoundDeviceAndEndsInOrderOnSigterm) {
    // The assets are copied as links, so `Boot.json` is removed before it is written: writing
    // through the link would change the real file. `xdotool` waits for the window, so the signal
    // cannot come before it, and prints the size checked below. The last `wait` makes the game's
    // exit code that of the script.
    const std::string script = fmt::format(
        "cd '{}' && cp -rs '{}' assets && rm -f assets/Scenes/Boot.json && echo '{{}}' >assets/Scenes/Boot.json\n"
        "ALSOFT_DRIVERS=wave '{}' --save-dir saves --assets assets --size 300x400 & game=$!\n"
        "timeout 60 xdotool search --sync --name 'Forward Base' getwindowgeometry\n"
        "kill -TERM $game; wait $game",
        folder.path.string(), TestAssetsFolder().string(), FB_PROGRAM);
    const CommandResult result = RunCommand(script);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("300x400"));
    EXPECT_THAT(result.output, HasSubstr("sound device"));
}

TEST_F(Program, SavesTheLevelOnSigterm) {
    // A first start stores its base at once, but no units until something saves the level.
    const CommandResult result = RunCommand(
        fmt::format("cd '{}'\n"
                    "'{}' --save-dir saves --size 150x200 & game=$!\n"
                    "timeout 60 sh -c 'until grep -qs runtime_hq_model saves/save.json; do sleep 0.1; done'\n"
                    "grep -q runtime_unit_model saves/save.json && echo 'saved too early'\n"
                    "kill -TERM $game; wait $game",
                    folder.path.string(), FB_PROGRAM));
    // The exit code is again the game's own, from `wait`. An early save shows only in the output.
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, testing::Not(HasSubstr("saved too early")));
    // The file is read after the process has ended, so it holds what was written on the signal.
    EXPECT_THAT(RunCommand(fmt::format("cat '{}/saves/save.json'", folder.path.string())).output,
                HasSubstr("runtime_unit_model"));
}

TEST_F(Program, WhatStopsTheStartIsSaidInOneLine) {
    // A font configuration that names no folder leaves the program without fonts, whatever the
    // machine has installed.
    std::ofstream(folder.path / "no_fonts.conf") << "<fontconfig></fontconfig>";
    std::filesystem::create_directory(folder.path / "empty");
    const struct {
        const char* prefix;
        const char* arguments;
        const char* says;
    } kCases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR", "", "No display"},
        {"env MESA_GLES_VERSION_OVERRIDE=2.0", "", "install libegl1"},
        {"env FONTCONFIG_FILE=$PWD/no_fonts.conf", "", "install the package fonts-wqy-microhei"},
        {"", "--assets empty", ".json"},
        {"", "--size 540", "--size"},
        {"", "--settings absent.json", "absent.json"},
    };
    for (const auto& [prefix, arguments, says] : kCases) {
        // A start that hangs is killed after 60 seconds. It then ends with 137, which is neither 1
        // nor 2, and so fails the test.
        const CommandResult result = Start(fmt::format("timeout -s KILL 60 {}", prefix), arguments);
        EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << says;
        EXPECT_THAT(result.output, HasSubstr(says));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

}  // namespace
}  // namespace fb
