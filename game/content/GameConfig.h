#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/net/WebClient.h"
#include "game/content/JsonReader.h"

namespace game {

// Which update components the start-up scene holds.
enum class UpdateCheck { Remote, StorePage, Both };

// The game's configuration (assets/config.json, every key replaceable by a file of one's own):
// the app's version text, where the remote values, the store page and the advert feed are, the
// four ad-unit identifiers and the update check. Addresses are http://, https:// or file://; a
// file:// address with a relative path is taken relative to the folder of the file naming it.
struct GameConfig {
    struct AdUnits {
        std::string banner;
        std::string interstitial;
        std::string rewarded;
        std::string appOpen;
    };

    std::string version = LOOLINES_VERSION;
    std::string remoteConfigUrl;
    std::string storePageUrl;
    std::string adServerUrl;
    AdUnits adUnits;
    UpdateCheck updateCheck = UpdateCheck::Remote;
    // Optional "net": {"connectTimeout": s, "timeout": s, "maxBodyBytes": n}.
    engine::WebLimits limits;

    // The shipped configuration, then every key of `override` (when given) on top. Nothing, and
    // the first fault in error, when a file breaks a rule.
    static std::optional<GameConfig> Load(const std::filesystem::path& shipped,
                                          const std::optional<std::filesystem::path>& override, DataError& error);
    // The keys of one document applied on top of `base`.
    static std::optional<GameConfig> Apply(GameConfig base, const std::string& file, const nlohmann::json& document,
                                           DataError& error);
    // config.json in the assets folder.
    static std::filesystem::path ShippedPath();
};

}  // namespace game
