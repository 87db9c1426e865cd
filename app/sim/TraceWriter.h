#pragma once

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// Writes the simulator's JSON-lines trace, stamping each line with the current frame and time.
class TraceWriter {
public:
    explicit TraceWriter(std::FILE* out) : out_(out) {}

    void SetClock(long long frame, double time) {
        frame_ = frame;
        time_ = time;
    }
    double time() const { return time_; }
    long long frame() const { return frame_; }

    // `fields` go after t, frame and event, in the order given.
    void Event(const std::string& name, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
    void Line(const nlohmann::ordered_json& line);

    static double Rounded(double value, double step = 1e-4);

private:
    std::FILE* out_;
    long long frame_ = 0;
    double time_ = 0.0;
};

}  // namespace app
