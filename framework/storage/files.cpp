/*
 * Reads a whole file into a buffer sized beforehand, in binary mode so that line endings stay
 * untouched; a read that comes up short throws too.
 */
#include "framework/storage/files.h"

#include <fstream>

namespace fb {

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::filesystem::filesystem_error("cannot read", path, std::make_error_code(std::errc::io_error));
    return bytes;
}

}  // namespace fb
