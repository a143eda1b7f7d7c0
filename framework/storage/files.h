#pragma once

#include <filesystem>
#include <string>

namespace fb {

/// Throws when the file is missing or cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace fb
