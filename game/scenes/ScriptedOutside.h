#pragma once

#include <filesystem>

#include "game/content/GameConfig.h"
#include "game/scenes/GameOutside.h"
#include "game/content/ScriptedWorld.h"

namespace engine {
class Runtime;
}

namespace game {

// The outside world of a session: a scripted web client answering the configuration's
// addresses as the script's world says (the remote values, the store page, the advert feed:
// the bundled feed with only the kinds that fill), the world's version, and services that keep
// nothing in the data folder. Deterministic: fetch times come from a fixed clock that follows
// the frame clock.
class ScriptedOutside {
public:
    // Adjusts config to the world (version, updateCheck; the advert feed is the bundled feed's
    // address) and returns the services.
    static GameOutside Install(engine::Runtime& runtime, GameConfig& config, const ScriptedWorld& world,
                               const std::filesystem::path& assets);
};

}  // namespace game
