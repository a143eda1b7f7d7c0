/*
 * Makes a new folder under the system's temporary path and removes it with its contents on
 * destruction.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fb {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "forwardbase-XXXXXX";
    // `mkdtemp` replaces the six X's in place.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make the folder " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace fb
