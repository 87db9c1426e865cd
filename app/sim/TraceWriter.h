#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/LogLine.h"

namespace app {

// Writes the simulator's JSON-lines trace, stamping each line with the current frame and time.
class TraceWriter {
public:
    // `out` may be null: nothing is printed, and the lines are only kept when asked.
    explicit TraceWriter(std::FILE* out) : out_(out) {}

    // Keeps every line written from now on (the checker reads them to explain a failure).
    void KeepLines() { keep_ = true; }
    const std::vector<nlohmann::ordered_json>& keptLines() const { return kept_; }

    void SetClock(long long frame, double time) {
        frame_ = frame;
        time_ = time;
    }
    double time() const { return time_; }
    long long frame() const { return frame_; }

    // Nothing is written any more: what a run's teardown may still report comes after its
    // summary and is not part of the trace.
    void Close() { closed_ = true; }

    // `fields` go after t, frame and event, in the order given.
    void Event(const std::string& name, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
    void Line(const nlohmann::ordered_json& line);
    // A development-log line as the trace gives it.
    void Log(const engine::LogLine& line);

    static double Rounded(double value, int decimals = 4);

private:
    std::FILE* out_;
    bool keep_ = false;
    bool closed_ = false;
    std::vector<nlohmann::ordered_json> kept_;
    long long frame_ = 0;
    double time_ = 0.0;
};

}  // namespace app
