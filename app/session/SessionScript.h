#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/sim/PointerScript.h"
#include "game/content/JsonReader.h"

namespace app {

// A session script: the outside world the game starts in, and the actions of a scripted player.
class SessionScript {
public:
    using Values = std::map<std::string, int, std::less<>>;
    using Texts = std::map<std::string, std::string>;

    struct World {
        std::optional<std::string> version;  // none: the configuration's
        bool network = true;
        std::optional<Texts> remote = Texts{};  // none: every fetch fails
        Texts activeRemote;
        std::optional<std::string> storePage;  // none: the download fails
        std::map<std::string, bool> ads{{"appOpen", true}, {"interstitial", true}, {"rewarded", true}, {"banner", true}};
        double remoteDelay = 0.2;
        double storePageDelay = 0.2;
        double adsDelay = 0.3;
        std::optional<std::string> updateCheck;  // "remote", "storePage" or "both"; none: the configuration's
        Values save;
        Values prefs;
        std::optional<std::string> levels;  // a level index, made relative to the working folder
    };

    static std::optional<SessionScript> Load(const std::string& path, game::DataError& error);
    static std::optional<SessionScript> Read(const std::string& file, const nlohmann::json& document, game::DataError& error);

    World world;
    std::vector<PointerScript::Action> actions;

private:
    static World ReadWorld(game::JsonReader& r, const nlohmann::json& world, const std::string& file);
    static Texts ReadTexts(game::JsonReader& r, const nlohmann::json& object, const std::string& pointer);
    static Values ReadValues(game::JsonReader& r, const nlohmann::json& object, const std::string& pointer);
};

}  // namespace app
