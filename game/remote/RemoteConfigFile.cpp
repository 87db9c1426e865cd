#include "game/remote/RemoteConfigFile.h"

#include "engine/log/Format.h"
#include "engine/storage/JsonText.h"

namespace game {

namespace {

using Json = nlohmann::json;

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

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
