#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace fb {

enum class LogLevel { Info, Warning, Error, Off };

/// The process-wide log, on standard error.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Info, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Warning, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Error, text, fmt::make_format_args(args...));
    }

    /// Lines below this level are not printed. They are still counted and captured.
    static void SetPrintLevel(LogLevel level);
    /// The error lines written since the process started.
    static int ErrorCount();

private:
    static void Write(LogLevel level, fmt::string_view text, fmt::format_args args);
};

/// Collects the log's lines in place of printing them, for as long as it exists. The newest capture gets them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    /// The lines, of any level, that contain `text`.
    int Count(std::string_view text) const;

    std::vector<std::string> infos, warnings, errors;

private:
    LogCapture* _outer;
};

void LogException(const std::exception& exception);

/// Runs one callback of the frame. An exception is logged and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

}  // namespace fb
