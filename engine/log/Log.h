#pragma once

#include <string>
#include <string_view>

#include "engine/log/Format.h"
#include "engine/log/LogLine.h"
#include "engine/log/LogSink.h"

namespace engine {

// The development log: one process-wide list of lines at two levels, safe to use from any
// thread. Every line goes to standard error as "[info] text" or "[error] text" (unless turned
// off), to the log file when one is open, and to every sink, in that order.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Positional placeholders, as in Format: Log::Info("level {0} of {1}", index, count).
    template <class... A>
        requires(sizeof...(A) > 0)
    static void Info(std::string_view format, const A&... args) {
        Write(LogLevel::Info, Format(format, args...));
    }
    template <class... A>
        requires(sizeof...(A) > 0)
    static void Error(std::string_view format, const A&... args) {
        Write(LogLevel::Error, Format(format, args...));
    }

    static void Write(LogLevel level, std::string_view text);

    // The sink must stay alive until it is removed.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

    static void SetStandardErrorEnabled(bool enabled);

    // Appends every following line, with its UTC time, to this file until CloseFile or the next
    // OpenFile. A file that cannot be opened is reported as an error and nothing is written.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
};

}  // namespace engine
