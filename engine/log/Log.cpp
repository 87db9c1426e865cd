#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct LogState {
    // Recursive, so that a sink may add or remove sinks (or a capture end) inside its Write.
    std::recursive_mutex mutex;
    std::vector<LogSink*> sinks;
    bool standardError = true;
    std::FILE* file = nullptr;
};

// Never destroyed: objects torn down at exit may still log.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// Set while this thread hands a line to the sinks.
thread_local bool insideSinks = false;

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text.data(), length);
}

void WriteOutputs(LogState& state, const LogLine& line) {
    const std::string tagged = Format("[{0}] {1}\n", LevelName(line.level), line.text);
    if (state.standardError) std::fwrite(tagged.data(), 1, tagged.size(), stderr);
    if (state.file != nullptr) {
        const std::string stamped = UtcTimestamp() + " " + tagged;
        std::fwrite(stamped.data(), 1, stamped.size(), state.file);
        std::fflush(state.file);   // the lines before a crash are the ones that matter
    }
}

void WriteSinks(LogState& state, const LogLine& line) {
    // Restored however Write ends, so a sink that throws does not cut this thread off for good.
    struct InsideSinks {
        InsideSinks() { insideSinks = true; }
        ~InsideSinks() { insideSinks = false; }
    } inside;
    const std::vector<LogSink*> snapshot = state.sinks;
    for (LogSink* sink : snapshot) {
        // A sink removed by an earlier one during this walk may already be gone.
        if (std::find(state.sinks.begin(), state.sinks.end(), sink) != state.sinks.end()) sink->Write(line);
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const LogLine line{level, std::string(text)};
    WriteOutputs(state, line);
    if (!insideSinks) WriteSinks(state, line);
}

void Log::AddSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (sink != nullptr && std::find(state.sinks.begin(), state.sinks.end(), sink) == state.sinks.end()) {
        state.sinks.push_back(sink);
    }
}

void Log::RemoveSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, sink);
}

void Log::SetStandardErrorEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.standardError = enabled;
}

bool Log::OpenFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseFile();
    state.file = std::fopen(path.c_str(), "ae");
    if (state.file == nullptr) {
        Error("cannot open the log file {0}: {1}", path, std::strerror(errno));
        return false;
    }
    return true;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file != nullptr) std::fclose(state.file);
    state.file = nullptr;
}

}  // namespace engine
