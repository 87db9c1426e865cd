#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/LogSink.h"

namespace engine {

// Collects the development log while it lives: it adds itself to the log when made and removes
// itself when destroyed. Lines logged on any thread are kept in the order they were written.
class LogCapture : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogLine& line) override;

    std::vector<LogLine> lines() const;
    // The texts of the lines at one level, for assertions such as "one error naming the file".
    std::vector<std::string> texts(LogLevel level) const;
    void Clear();

    // Called with each line as it is written, for a caller that interleaves the log with its own
    // output. Set it before other threads log.
    std::function<void(const LogLine&)> onLine;

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
