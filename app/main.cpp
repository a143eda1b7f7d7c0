#include <cstdlib>

#include <fmt/core.h>

#include "app/boot.h"
#include "app/command_line.h"
#include "app/component_types.h"
#include "engine/main_loop.h"
#include "engine/scene/scenes.h"

int main(int argc, char** argv) try {
    auto parsed = fb::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    fb::EngineOptions& options = std::get<fb::EngineOptions>(parsed);
    options.componentTypes = fb::GameComponentTypes();
    fb::MainLoop::CatchQuitSignals();
    fb::Engine engine(std::move(options));
    fb::Scenes::LoadSingle(fb::kBootScene);
    fb::MainLoop loop(engine);
    while (loop.Turn()) continue;
    return EXIT_SUCCESS;
} catch (const std::exception& problem) {
    fmt::print(stderr, "forwardbase: {}\n", problem.what());
    return EXIT_FAILURE;
}
