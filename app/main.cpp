/*
 * Parses the command line, boots the game and turns the loop until it is done; an exception from
 * any of these steps becomes one line on stderr and a failing exit code.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "app/boot.h"
#include "app/command_line.h"
#include "engine/main_loop.h"

int main(int argc, char** argv) try {
    auto parsed = fb::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    fb::MainLoop::CatchQuitSignals();
    const auto engine = fb::BootGame(std::get<fb::EngineOptions>(std::move(parsed)));
    fb::MainLoop loop(*engine);
    while (loop.Turn()) continue;
    return EXIT_SUCCESS;
} catch (const std::exception& problem) {
    fmt::print(stderr, "forwardbase: {}\n", problem.what());
    return EXIT_FAILURE;
}
