#include "game/content/JsonReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/storage/JsonText.h"

namespace game {

namespace {

// Levels, indexes and scripts are a few kilobytes; this leaves room and refuses what is not one.
constexpr std::size_t kMostFileBytes = 4u << 20;

std::string Quoted(const std::vector<std::string>& choices) {
    std::string out;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) out += ", ";
        out += "\"" + choices[i] + "\"";
    }
    return out;
}

// JSON pointer escaping: "~" -> "~0", "/" -> "~1".
std::string EscapePointerToken(std::string_view key) {
    // One pass over the key keeps an inserted "~" from being escaped again: "a/b~c" becomes
    // "a~1b~0c".
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

// The game keeps coordinates as floats: a finite double beyond a float's range (3e39) would turn
// into infinity there.
bool FitsFloat(const nlohmann::json& number) {
    // The type test must come first, because get<double>() throws on a string or an object.
    return number.is_number() && std::abs(number.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

std::string DataError::ToString() const {
    // An empty pointer means the document as a whole, as with parse and read failures, and is
    // printed as "(document)".
    return file + ": " + (pointer.empty() ? std::string("(document)") : pointer) + ": " + message;
}

std::optional<nlohmann::json> JsonReader::Parse(const std::string& file, const std::string& text, DataError& error) {
    std::string why;
    auto document = engine::ParseJson(text, why);
    if (!document) error = {file, "", why};
    return document;
}

std::optional<nlohmann::json> JsonReader::ParseFile(const std::string& path, DataError& error) {
    std::string why;
    auto document = engine::ReadJsonFile(path, kMostFileBytes, why);
    if (!document) error = {path, "", why};
    return document;
}

void JsonReader::Fail(const std::string& pointer, std::string message) {
    // The first fault wins: a later call changes nothing, so follow-on failures cannot hide the
    // original cause.
    if (!error_) error_ = DataError{file_, pointer, std::move(message)};
}

std::string JsonReader::Child(const std::string& pointer, std::string_view key) {
    // The root is the empty pointer, so paths grow from it: "" with "units" gives "/units", then
    // index 2 gives "/units/2".
    return pointer + "/" + EscapePointerToken(key);
}

std::string JsonReader::Child(const std::string& pointer, std::size_t index) { return pointer + "/" + std::to_string(index); }

const nlohmann::json* JsonReader::Find(const nlohmann::json& object, const std::string& /*pointer*/, std::string_view key) const {
    // This test is what makes reads go quiet after a failure. A value that is not an object also
    // gives null without an error, so a required field is then reported as missing; calling
    // ExpectObject first gives the clearer message. The returned pointer refers into the caller's
    // document and must not outlive it.
    if (!Ok() || !object.is_object()) return nullptr;
    auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

void JsonReader::ExpectObject(const nlohmann::json& value, const std::string& pointer,
                              std::initializer_list<std::string_view> known) {
    if (!Ok()) return;
    if (!value.is_object()) {
        Fail(pointer, "must be an object");
        return;
    }
    // Keys are visited in the library's sorted order, so with several unknown keys the one
    // reported need not be the first in the file.
    for (const auto& [key, unused] : value.items()) {
        bool isKnown = false;
        for (std::string_view k : known) isKnown = isKnown || k == key;
        if (!isKnown) {
            Fail(Child(pointer, key), "unknown key (a typo?)");
            return;
        }
    }
}

const nlohmann::json* JsonReader::Lookup(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                                         bool optional) {
    const nlohmann::json* value = Find(object, pointer, key);
    // Null can mean a missing key or an earlier error; Ok() tells them apart. A key holding JSON
    // null counts as present, so it fails the caller's type check instead of taking the fallback.
    if (value == nullptr && !optional && Ok()) Fail(Child(pointer, key), "is required");
    return value;
}

double JsonReader::Number(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                          std::optional<double> fallback) {
    // Passing a fallback is what makes a field optional. It covers a missing key only: a present
    // value of the wrong type is still an error.
    const nlohmann::json* value = Lookup(object, pointer, key, fallback.has_value());
    if (value == nullptr) return fallback.value_or(0.0);
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        Fail(Child(pointer, key), "must be a number");
        return fallback.value_or(0.0);
    }
    return value->get<double>();
}

int JsonReader::Integer(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                        std::optional<int> fallback) {
    const nlohmann::json* value = Lookup(object, pointer, key, fallback.has_value());
    if (value == nullptr) return fallback.value_or(0);
    // Wholeness is judged by value, not spelling: 3.0 is accepted as 3 and 2.5 is refused. The
    // range tests must precede the cast below, since converting an out-of-range double to int is
    // undefined.
    const bool whole = value->is_number() && std::isfinite(value->get<double>()) &&
                       std::floor(value->get<double>()) == value->get<double>() &&
                       value->get<double>() >= std::numeric_limits<int>::min() &&
                       value->get<double>() <= std::numeric_limits<int>::max();
    if (!whole) {
        Fail(Child(pointer, key), "must be a whole number");
        return fallback.value_or(0);
    }
    return static_cast<int>(value->get<double>());
}

bool JsonReader::Boolean(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                         std::optional<bool> fallback) {
    const nlohmann::json* value = Lookup(object, pointer, key, fallback.has_value());
    if (value == nullptr) return fallback.value_or(false);
    // Only the JSON literals pass; 0, 1 and "true" are refused.
    if (!value->is_boolean()) {
        Fail(Child(pointer, key), "must be true or false");
        return fallback.value_or(false);
    }
    return value->get<bool>();
}

std::string JsonReader::Text(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                             std::optional<std::string> fallback) {
    const nlohmann::json* value = Lookup(object, pointer, key, fallback.has_value());
    if (value == nullptr) return fallback.value_or("");
    if (!value->is_string()) {
        Fail(Child(pointer, key), "must be a text");
        return fallback.value_or("");
    }
    return value->get<std::string>();
}

int JsonReader::Choice(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                       const std::vector<std::string>& choices, std::optional<int> fallback) {
    // Find is used instead of Lookup so that the message for a missing key can list the allowed
    // values.
    const nlohmann::json* value = Find(object, pointer, key);
    const std::string at = Child(pointer, key);
    if (value == nullptr) {
        if (!fallback && Ok()) Fail(at, "is required (one of " + Quoted(choices) + ")");
        return fallback.value_or(0);
    }
    if (value->is_string()) {
        for (std::size_t i = 0; i < choices.size(); ++i) {
            // The match is exact, including case, and the order of choices fixes the result: with
            // "Male", "Female", the text "Female" gives 1.
            if (choices[i] == value->get<std::string>()) return static_cast<int>(i);
        }
    }
    Fail(at, "must be one of " + Quoted(choices));
    return fallback.value_or(0);
}

engine::Color JsonReader::Colour(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                                 std::optional<engine::Color> fallback) {
    const nlohmann::json* value = Lookup(object, pointer, key, fallback.has_value());
    if (value == nullptr) return fallback.value_or(engine::Color::White());
    // A value that is not a string becomes empty text, which the length test below rejects with
    // the same message.
    const std::string text = value->is_string() ? value->get<std::string>() : std::string();
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!wellFormed) {
        Fail(Child(pointer, key), "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return fallback.value_or(engine::Color::White());
    }
    // Pair i starts at 1 + 2 * i, past the "#". In "#ff8000", channel(1) reads "80", which is 128,
    // or about 0.502. The digits were checked above, so stoi cannot throw here.
    auto channel = [&](std::size_t i) { return static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
    // Without an alpha pair the colour is opaque. channel(3) may run only for nine characters, as
    // stoi would throw on the empty text.
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1.0f};
}

engine::Vec2 JsonReader::Point(const nlohmann::json& value, const std::string& pointer) {
    if (!Ok()) return {};
    if (!value.is_array() || value.size() != 2 || !FitsFloat(value[0]) || !FitsFloat(value[1])) {
        Fail(pointer, "must be a point [x, y] of two numbers");
        return {};
    }
    const engine::Vec2 point{value[0].get<float>(), value[1].get<float>()};
    // The bounds are inclusive, and no limit applies until LimitPoints has set one. A point
    // outside them is still returned, with the error recorded.
    if (pointLimit_ && !(std::abs(point.x) <= *pointLimit_ && std::abs(point.y) <= *pointLimit_)) {
        const std::string limit = std::to_string(static_cast<long>(*pointLimit_));
        Fail(pointer, "must lie within -" + limit + ".." + limit + " on both axes");
    }
    return point;
}

engine::Vec2 JsonReader::Point(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                               std::optional<engine::Vec2> fallback) {
    const nlohmann::json* value = Lookup(object, pointer, key, fallback.has_value());
    if (value == nullptr) return fallback.value_or(engine::Vec2{});
    return Point(*value, Child(pointer, key));
}

std::vector<engine::Vec2> JsonReader::Points(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                                             std::size_t atLeast) {
    std::vector<engine::Vec2> points;
    const nlohmann::json* value = Lookup(object, pointer, key, false);
    const std::string at = Child(pointer, key);
    if (value == nullptr) return points;
    if (!value->is_array() || value->size() < atLeast) {
        Fail(at, "must be a list of at least " + std::to_string(atLeast) + " points [x, y]");
        return points;
    }
    // The size is checked before any element is read, so an oversized list costs no allocation
    // here.
    if (value->size() > mostPoints_) {
        Fail(at, "must be a list of at most " + std::to_string(mostPoints_) + " points");
        return points;
    }
    // The loop ends at the first bad point, whose result has already been added, so after a
    // failure the list is partial.
    for (std::size_t i = 0; i < value->size() && Ok(); ++i) points.push_back(Point((*value)[i], Child(at, i)));
    return points;
}

void JsonReader::Each(const nlohmann::json& object, const std::string& pointer, std::string_view key,
                      const std::function<void(const nlohmann::json&, const std::string&)>& read,
                      std::size_t most) {
    const nlohmann::json* value = Find(object, pointer, key);
    // A missing key is no error: read is simply never called.
    if (value == nullptr) return;
    const std::string at = Child(pointer, key);
    if (!value->is_array()) {
        Fail(at, "must be a list");
        return;
    }
    if (value->size() > most) {
        Fail(at, "must be a list of at most " + std::to_string(most) + " entries");
        return;
    }
    // Ok() is tested again before each element, so a Fail on this reader inside read ends the
    // loop.
    for (std::size_t i = 0; i < value->size() && Ok(); ++i) read((*value)[i], Child(at, i));
}

}  // namespace game
