#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/sim/PointerScript.h"
#include "game/content/JsonReader.h"
#include "game/content/ScriptedWorld.h"

namespace app {

// A session script: the outside world the game starts in, and the actions of a scripted player.
class SessionScript {
public:
    using Values = std::map<std::string, int, std::less<>>;
    using Texts = std::map<std::string, std::string>;

    struct World {
        game::ScriptedWorld outside;  // the servers, the network, the adverts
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
