/*
 * Passes each step of a commit straight to the system, and leaves retries and error handling to
 * the caller.
 */
#include "engine/storage/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace fb {

Disk& Disk::Real() {
    static Disk disk;
    return disk;
}

int Disk::Open(const std::filesystem::path& path) {
    // A newly made file is open to its owner alone, and programs that this process executes do not
    // inherit the descriptor.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

std::ptrdiff_t Disk::Write(int descriptor, std::string_view bytes) {
    return write(descriptor, bytes.data(), bytes.size());
}

int Disk::Sync(int descriptor) { return fsync(descriptor); }

int Disk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace fb
