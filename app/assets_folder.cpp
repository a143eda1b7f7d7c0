/*
 * Looks for the assets folder relative to the running executable, not the working directory,
 * trying three places in order and returning the first that is a directory.
 */
#include "app/assets_folder.h"

#include <stdexcept>

namespace fb {

std::filesystem::path FindAssetsFolder() {
    const std::filesystem::path home = std::filesystem::canonical("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/forwardbase/assets", "../assets"}) {
        if (std::filesystem::is_directory(home / place)) return (home / place).lexically_normal();
    }
    throw std::runtime_error("There is no assets folder near " + home.string() + ": name one with --assets");
}

}  // namespace fb
