#pragma once

#include <filesystem>

namespace fb {

/// The assets that belong to this executable, in the build tree or installed. Throws when there are none.
std::filesystem::path FindAssetsFolder();

}  // namespace fb
