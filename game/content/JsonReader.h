#pragma once

#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace game {

// The first fault found in a data file: where (a JSON pointer such as /units/2/gender) and what.
struct DataError {
    std::string file;
    std::string pointer;
    std::string message;

    // "levels/003.json: /units/2/gender: must be one of "Male", "Female""
    std::string ToString() const;
};

// Reads a JSON document field by field and stops at the first rule it breaks, remembering the
// place. Every read returns a default once an error has been recorded, so callers can read on
// without checking after every field; Ok() says whether the whole read was clean.
class JsonReader {
public:
    explicit JsonReader(std::string file) : file_(std::move(file)) {}

    // Parses text through engine::ParseJson (nesting limited); on failure records the line and
    // column of the fault.
    static std::optional<nlohmann::json> Parse(const std::string& file, const std::string& text, DataError& error);
    // Reads only a regular file of at most 4 MiB (a FIFO or a device is refused, never waited on).
    static std::optional<nlohmann::json> ParseFile(const std::string& path, DataError& error);

    bool Ok() const { return !error_; }
    const DataError& Error() const { return *error_; }
    void Fail(const std::string& pointer, std::string message);

    const nlohmann::json* Find(const nlohmann::json& object, const std::string& pointer, std::string_view key) const;
    // The object's keys must all be among `known`.
    void ExpectObject(const nlohmann::json& value, const std::string& pointer, std::initializer_list<std::string_view> known);
    double Number(const nlohmann::json& object, const std::string& pointer, std::string_view key, std::optional<double> fallback);
    int Integer(const nlohmann::json& object, const std::string& pointer, std::string_view key, std::optional<int> fallback);
    bool Boolean(const nlohmann::json& object, const std::string& pointer, std::string_view key, std::optional<bool> fallback);
    std::string Text(const nlohmann::json& object, const std::string& pointer, std::string_view key, std::optional<std::string> fallback);
    // A text that must be one of `choices`; returns its index.
    int Choice(const nlohmann::json& object, const std::string& pointer, std::string_view key,
               const std::vector<std::string>& choices, std::optional<int> fallback);
    // "#rrggbb" or "#rrggbbaa".
    engine::Color Colour(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                         std::optional<engine::Color> fallback);
    engine::Vec2 Point(const nlohmann::json& value, const std::string& pointer);
    engine::Vec2 Point(const nlohmann::json& object, const std::string& pointer, std::string_view key, std::optional<engine::Vec2> fallback);
    std::vector<engine::Vec2> Points(const nlohmann::json& object, const std::string& pointer, std::string_view key, std::size_t atLeast);
    // Calls `read(element, pointer)` for every element of an optional array of at most `most`.
    void Each(const nlohmann::json& object, const std::string& pointer, std::string_view key,
              const std::function<void(const nlohmann::json&, const std::string&)>& read,
              std::size_t most = std::numeric_limits<std::size_t>::max());
    // From now on every point's coordinates must lie within -limit..limit, and every list of
    // points hold at most `mostPoints`.
    void LimitPoints(float limit, std::size_t mostPoints) {
        pointLimit_ = limit;
        mostPoints_ = mostPoints;
    }

    static std::string Child(const std::string& pointer, std::string_view key);
    static std::string Child(const std::string& pointer, std::size_t index);

private:
    // The value under `key`; a missing one that is not optional is recorded as required.
    const nlohmann::json* Lookup(const nlohmann::json& object, const std::string& pointer, std::string_view key, bool optional);

    std::string file_;
    std::optional<DataError> error_;
    std::optional<float> pointLimit_;
    std::size_t mostPoints_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace game
