/*
 * Appends each line it receives to a mutex-guarded list and gives readers copies, so a result can
 * be examined while other threads keep logging.
 */
#include "engine/log/LogCapture.h"

#include "engine/log/Log.h"

namespace engine {

LogCapture::LogCapture() { Log::AddSink(this); }

LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Write(const LogLine& line) {
    {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    }
    // Called after the lock is released, so the callback may itself use lines(), texts() or
    // Clear() without deadlocking.
    if (onLine) onLine(line);
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const LogLine& line : lines_) {
        if (line.level == level) result.push_back(line.text);
    }
    return result;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
