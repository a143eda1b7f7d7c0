#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace fb {

/// The system calls that a commit is made of, behind a seam so that a test can make each one fail.
/// They answer as the system does: below zero, with `errno` set, on failure.
class Disk {
public:
    virtual ~Disk() = default;

    static Disk& Real();

    /// Creates or empties a file, and answers its descriptor.
    virtual int Open(const std::filesystem::path& path);
    /// Answers how many of the bytes were written.
    virtual std::ptrdiff_t Write(int descriptor, std::string_view bytes);
    virtual int Sync(int descriptor);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace fb
