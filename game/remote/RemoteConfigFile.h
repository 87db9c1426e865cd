#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// The remote configuration's two texts: the server's answer, one JSON object of key to value
// ({"PHIEN_BAN": "1.0.2", "Hien_xen_ke": 3}), and the file that keeps the active and fetched
// values ({"active": {...}, "fetched": {...}}, every value as text).
class RemoteConfigFile {
public:
    using Values = std::map<std::string, std::string>;

    // The published values: strings as they are, anything else in its JSON form, so that 3 and
    // "3", true and "true" read the same; nulls publish nothing. Nothing (and the reason in
    // error) when the answer is not such an object.
    static std::optional<Values> ParseAnswer(const std::string& body, std::string& error);

    // The file's text. A key that is not UTF-8 (only ever from a seeded session) is written with
    // replacement characters, and replaced says so.
    static std::string Text(const Values& active, const std::optional<Values>& fetched, bool* replaced = nullptr);
    // The length of Text(active, fetched), worked out without writing it (what an answer would
    // take stored is checked before it is kept).
    static std::size_t TextSize(const Values& active, const std::optional<Values>& fetched);
    // Why a parsed file cannot be used, or empty text when it can.
    static std::string Problem(const nlohmann::json& document);
    // One stage ("active" or "fetched") of a file Problem found nothing wrong with.
    static Values Stage(const nlohmann::json& document, const char* stage);
};

}  // namespace game
