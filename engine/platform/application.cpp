/*
 * Supplies the version from the FB_VERSION macro and the user's data folder from SDL, whose string
 * is freed with SDL_free once copied.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace fb {

const char* Application::Version() { return FB_VERSION; }

std::filesystem::path Application::UserDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "forwardbase"), SDL_free);
    if (!folder) throw std::runtime_error("There is no folder for the user's data: name one with --save-dir");
    return folder.get();
}

}  // namespace fb
