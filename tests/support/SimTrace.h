#pragma once

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"

namespace testing_support {

// A `loolines sim` trace, one JSON object a line.
inline std::vector<nlohmann::json> Lines(const std::string& trace) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

inline std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& lines, const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const auto& line : lines) {
        if (line["event"] == name) found.push_back(line);
    }
    return found;
}

}  // namespace testing_support
