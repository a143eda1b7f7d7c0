#pragma once

#include <variant>

#include "engine/engine.h"

namespace fb {

/// The options to run the game with or, when the command line has been answered or refused, the exit code.
std::variant<EngineOptions, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace fb
