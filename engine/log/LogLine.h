#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

// The lower-case name used on standard error, in the log file and in traces.
constexpr std::string_view LevelName(LogLevel level) { return level == LogLevel::Error ? "error" : "info"; }

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

}  // namespace engine
