#pragma once

#include "engine/log/LogLine.h"

namespace engine {

// Receives every line of the development log once it is added with Log::AddSink. Lines may come
// from any thread, one at a time. A line logged from inside Write goes to standard error and the
// log file only, so a sink cannot feed itself.
class LogSink {
public:
    virtual ~LogSink();
    virtual void Write(const LogLine& line) = 0;
};

}  // namespace engine
