#pragma once

#include <memory>

#include "engine/engine.h"

namespace fb {

/// An engine that knows the game's components and has the boot scene loaded: its first frames start the game.
/// Any earlier engine must be gone. Throws one line when the data or the settings are bad.
std::unique_ptr<Engine> BootGame(EngineOptions options);

}  // namespace fb
