/*
 * Formats each log line and sends it either to the newest LogCapture or, if there is none, to
 * standard error through one lazily made spdlog logger. The print level, current capture and error
 * count are plain globals without locking, and the sink is the single-threaded kind, so logging
 * belongs on one thread.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace fb {
namespace {

LogLevel printLevel = LogLevel::Warning;
LogCapture* capture = nullptr;
int errorCount = 0;

spdlog::logger& Printer() {
    static spdlog::logger printer = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return printer;
}

}  // namespace

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

int Log::ErrorCount() { return errorCount; }

void Log::Write(LogLevel level, fmt::string_view text, fmt::format_args args) {
    const auto index = static_cast<size_t>(level);
    // Counted before the routing, so captured and unprinted errors count too.
    if (level == LogLevel::Error) ++errorCount;
    if (capture) {
        // The order here and in kLevels must follow LogLevel, whose value is the index.
        std::array{&capture->infos, &capture->warnings, &capture->errors}.at(index)->push_back(
            fmt::vformat(text, args));
    } else if (level >= printLevel) {
        constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        // The finished text goes in as an argument, so braces in it are not parsed as a format
        // again.
        Printer().log(kLevels.at(index), "{}", fmt::vformat(text, args));
    }
}

// Captures form a stack through _outer, so they must be destroyed in reverse order of creation.
LogCapture::LogCapture() : _outer(std::exchange(capture, this)) {}

LogCapture::~LogCapture() { capture = _outer; }

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto* lines : {&infos, &warnings, &errors})
        for (const std::string& line : *lines) count += line.find(text) != std::string::npos;
    return count;
}

void LogException(const std::exception& exception) { Log::Error("{}", exception.what()); }

}  // namespace fb
