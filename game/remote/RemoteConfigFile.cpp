#include "game/remote/RemoteConfigFile.h"

#include "engine/log/Format.h"
#include "engine/storage/JsonText.h"

namespace game {

namespace {

using Json = nlohmann::json;

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// A text as Json::dump writes it, quotes included: quotes, backslashes and the usual control
// characters take two bytes, other control characters six (\u00XX), everything else as it is.
std::size_t QuotedSize(const std::string& text) {
    std::size_t size = 2;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool shortEscape = c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t';
        size += shortEscape ? 2 : byte < 0x20 ? 6 : 1;
    }
    return size;
}

// One stage as dump(2) writes it inside the file: {}, or a key and value a line at 4 spaces.
std::size_t StageSize(const RemoteConfigFile::Values& values) {
    if (values.empty()) return 2;
    std::size_t size = 2 + 1 + 2;  // "{\n" ... "  }"
    for (const auto& [key, value] : values) size += 4 + QuotedSize(key) + 2 + QuotedSize(value) + 2;  // ",\n" or "\n"
    return size - 1;  // the last line has no comma
}

}  // namespace

std::optional<RemoteConfigFile::Values> RemoteConfigFile::ParseAnswer(const std::string& body, std::string& error) {
    std::string why;
    const std::optional<Json> parsed = engine::ParseJson(body, why);
    if (!parsed) {
        error = "the answer is " + why;
        return std::nullopt;
    }
    if (!parsed->is_object()) {
        error = "the answer is not a JSON object of key to value";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : parsed->items()) {
        if (!value.is_null()) values[key] = TextOf(value);
    }
    return values;
}

std::string RemoteConfigFile::Text(const Values& active, const std::optional<Values>& fetched, bool* replaced) {
    Json document = Json::object();
    document["active"] = Json(active);
    if (fetched) document["fetched"] = Json(*fetched);
    if (replaced != nullptr) *replaced = false;
    try {
        return document.dump(2) + "\n";
    } catch (const Json::type_error&) {
        if (replaced != nullptr) *replaced = true;
        return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
}

std::size_t RemoteConfigFile::TextSize(const Values& active, const std::optional<Values>& fetched) {
    // {\n  "active": A,\n  "fetched": F\n}\n
    std::size_t size = 2 + 12 + StageSize(active) + 3;
    if (fetched) size += 2 + 13 + StageSize(*fetched);
    return size;
}

std::string RemoteConfigFile::Problem(const Json& document) {
    if (!document.is_object()) return "not a JSON object";
    for (const char* stage : {"active", "fetched"}) {
        if (!document.contains(stage)) continue;
        const Json& values = document[stage];
        if (!values.is_object()) return engine::Format("\"{0}\" is not an object", stage);
        for (const auto& [key, value] : values.items()) {
            if (!value.is_string()) return engine::Format("the {0} value of \"{1}\" is not text", stage, key);
        }
    }
    return {};
}

RemoteConfigFile::Values RemoteConfigFile::Stage(const Json& document, const char* stage) {
    Values values;
    if (document.contains(stage)) {
        for (const auto& [key, value] : document[stage].items()) values[key] = value.get<std::string>();
    }
    return values;
}

}  // namespace game
