#include "app/sim/TraceWriter.h"

#include <cmath>

namespace app {

double TraceWriter::Rounded(double value, int decimals) {
    // Dividing by an exact power of ten gives the nearest double to the decimal, which prints
    // short; multiplying by 0.0001 would not.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

void TraceWriter::Event(const std::string& name, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["t"] = Rounded(time_);
    line["frame"] = frame_;
    line["event"] = name;
    for (const auto& [key, value] : fields.items()) line[key] = value;
    Line(line);
}

void TraceWriter::Log(const engine::LogLine& line) {
    Event("log", {{"level", std::string(engine::LevelName(line.level))}, {"text", line.text}});
}

void TraceWriter::Line(const nlohmann::ordered_json& line) {
    if (closed_) return;
    if (keep_) kept_.push_back(line);
    if (out_ == nullptr) return;
    const std::string text = line.dump();
    std::fputs(text.c_str(), out_);
    std::fputc('\n', out_);
}

}  // namespace app
