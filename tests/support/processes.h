#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace fb {

struct CommandResult {
    int exitCode = 0;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a shell command to its end.
CommandResult RunCommand(const std::string& command);

/// An X server of the test's own, which this process and its children use for as long as it exists.
class VirtualDisplay {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;

private:
    FILE* _server = nullptr;
    int _processId = 0;
    std::optional<std::string> _outerDisplay;
};

}  // namespace fb
