#pragma once

#include <filesystem>

namespace fb {

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace fb
