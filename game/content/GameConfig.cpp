/*
 * Reads configuration documents and lays their keys over a starting GameConfig. Load begins with
 * the built-in defaults, then applies the shipped file and, if given, the override, each through a
 * ConfigReader of its own. The reader's steps share one JsonReader, and a recorded fault makes
 * later steps stand back. A document with a fault therefore yields no configuration at all, rather
 * than a half-changed one.
 */
#include "game/content/GameConfig.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/net/Url.h"
#include "game/content/GameArt.h"

namespace game {

namespace {

using Json = nlohmann::json;

// publisher account part, a slash, a ten-digit unit number
bool IsAdUnit(const std::string& text) {
    // "ab-1/1234567890" passes: the slash is at 4, the publisher is "ab-1" and the unit has ten
    // digits. A slash at 0 means an empty publisher and is refused. A second slash would fall into
    // the unit part and fail the digit test.
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0) return false;
    // The cast matters because isalnum and isdigit are undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    const auto publisherChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || std::string_view("~._-").find(c) != std::string_view::npos; };
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const std::string_view publisher = std::string_view(text).substr(0, slash);
    const std::string_view unit = std::string_view(text).substr(slash + 1);
    return std::all_of(publisher.begin(), publisher.end(), publisherChar) && unit.size() == 10 &&
           std::all_of(unit.begin(), unit.end(), digit);
}

class ConfigReader {
public:
    // Members are initialised in the order they are declared, so file_ must stay declared before
    // in_ and folder_, which read it. The document is held by reference and has to outlive the
    // reader.
    ConfigReader(std::string file, const Json& document)
        : file_(std::move(file)), document_(document), in_(file_), folder_(std::filesystem::path(file_).parent_path()) {}

    // `config` comes in holding the base values, and a key the document leaves out keeps the value
    // it had.
    std::optional<GameConfig> Apply(GameConfig config, DataError& error) {
        in_.ExpectObject(document_, "", {"version", "remoteConfigUrl", "storePageUrl", "adServerUrl", "adUnits",
                                         "updateCheck", "net"});
        if (in_.Ok() && document_.contains("version")) config.version = in_.Text(document_, "", "version", std::nullopt);
        Address("remoteConfigUrl", config.remoteConfigUrl);
        Address("storePageUrl", config.storePageUrl);
        Address("adServerUrl", config.adServerUrl);
        if (in_.Ok() && document_.contains("updateCheck")) {
            // The cast needs the words listed in the order of the enum: "storePage" stands second
            // here, as StorePage does in UpdateCheck.
            config.updateCheck = static_cast<UpdateCheck>(
                in_.Choice(document_, "", "updateCheck", {"remote", "storePage", "both"}, std::nullopt));
        }
        if (in_.Ok() && document_.contains("adUnits")) ReadAdUnits(config.adUnits);
        if (in_.Ok() && document_.contains("net")) ReadLimits(config.limits);
        if (!in_.Ok()) {
            error = in_.Error();
            return std::nullopt;
        }
        return config;
    }

private:
    // `into` is written on the last line alone, so an absent key or a refused address leaves the
    // earlier one in place.
    void Address(const char* key, std::string& into) {
        if (!in_.Ok() || !document_.contains(key)) return;
        std::string address = in_.Text(document_, "", key, std::nullopt);
        if (!in_.Ok()) return;
        if (engine::url::IsFile(address) && !engine::url::FilePath(address)) {
            // file://ads/feed.json: a path relative to this file's folder
            const std::filesystem::path relative = address.substr(7);
            address = engine::url::FromPath(std::filesystem::absolute(folder_ / relative).lexically_normal());
        }
        if (!engine::url::IsWeb(address) && !engine::url::FilePath(address)) {
            in_.Fail(JsonReader::Child("", key), "must be an http://, https:// or file:// address");
            return;
        }
        into = address;
    }

    void ReadAdUnits(GameConfig::AdUnits& units) {
        const Json& value = document_["adUnits"];
        const std::string at = JsonReader::Child("", "adUnits");
        in_.ExpectObject(value, at, {"banner", "interstitial", "rewarded", "appOpen"});
        // Each key is paired with a pointer to its field, so one loop reads and checks all four.
        // After a fault the remaining keys are skipped, which keeps the first fault as the one
        // reported.
        for (auto [key, field] : {std::pair{"banner", &units.banner}, std::pair{"interstitial", &units.interstitial},
                                  std::pair{"rewarded", &units.rewarded}, std::pair{"appOpen", &units.appOpen}}) {
            if (!in_.Ok() || !value.is_object() || !value.contains(key)) continue;
            const std::string unit = in_.Text(value, at, key, std::nullopt);
            if (in_.Ok() && !IsAdUnit(unit)) {
                in_.Fail(JsonReader::Child(at, key), "must be an ad unit: publisher/unit with a ten-digit unit number");
            }
            *field = unit;
        }
    }

    void ReadLimits(engine::WebLimits& limits) {
        const Json& value = document_["net"];
        const std::string at = JsonReader::Child("", "net");
        in_.ExpectObject(value, at, {"connectTimeout", "timeout", "maxBodyBytes"});
        if (!in_.Ok()) return;
        // The present limit is passed as the fallback, so a "net" object naming one key leaves the
        // other limits alone.
        limits.connectTimeoutSeconds = in_.Number(value, at, "connectTimeout", limits.connectTimeoutSeconds);
        limits.totalTimeoutSeconds = in_.Number(value, at, "timeout", limits.totalTimeoutSeconds);
        // Read as a signed number so that zero and negatives can be refused below; converted
        // straight to size_t, -1 would turn into a huge cap.
        const int cap = in_.Integer(value, at, "maxBodyBytes", static_cast<int>(limits.maxBodyBytes));
        if (!in_.Ok()) return;
        if (limits.connectTimeoutSeconds <= 0 || limits.totalTimeoutSeconds <= 0) {
            in_.Fail(at, "time-outs must be more than 0 seconds");
        } else if (cap <= 0) {
            in_.Fail(JsonReader::Child(at, "maxBodyBytes"), "must be more than 0");
        }
        limits.maxBodyBytes = static_cast<std::size_t>(cap);
    }

    std::string file_;
    const Json& document_;
    JsonReader in_;
    std::filesystem::path folder_;
};

}  // namespace

std::optional<GameConfig> GameConfig::Apply(GameConfig base, const std::string& file, const Json& document,
                                            DataError& error) {
    return ConfigReader(file, document).Apply(std::move(base), error);
}

std::optional<GameConfig> GameConfig::Load(const std::filesystem::path& shipped,
                                           const std::optional<std::filesystem::path>& override, DataError& error) {
    std::optional<GameConfig> config = GameConfig{};
    // Later files win: an override holding just "adServerUrl" replaces that address and keeps the
    // other shipped values. A missing override is a null pointer and is skipped, as is the
    // override when the shipped file has failed, so `error` still tells of the shipped one.
    for (const auto* path : {&shipped, override ? &*override : nullptr}) {
        if (path == nullptr || !config) continue;
        const auto document = JsonReader::ParseFile(path->string(), error);
        if (!document) return std::nullopt;
        config = Apply(std::move(*config), path->string(), *document, error);
    }
    return config;
}

std::filesystem::path GameConfig::ShippedPath() { return AssetsRoot() / "config.json"; }

}  // namespace game
