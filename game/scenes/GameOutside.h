#pragma once

#include <filesystem>
#include <memory>

#include "game/ads/HouseAdService.h"
#include "game/content/GameConfig.h"
#include "game/remote/RemoteConfigService.h"

namespace engine {
class Runtime;
}

namespace game {

// The game's services for the outside world, over the runtime's network back ends (desktop or
// scripted, whichever are installed): the advertising service and the remote-configuration
// service. Shared, so that whoever goes last (the app or the objects holding them) frees them.
struct GameOutside {
    std::shared_ptr<HouseAdService> ads;
    std::shared_ptr<RemoteConfigService> remote;

    // activeFile: where the remote configuration keeps its values; empty keeps them in memory.
    static GameOutside Create(engine::Runtime& runtime, const GameConfig& config,
                              const std::filesystem::path& activeFile);
    // The data folder's file for the remote configuration's values.
    static std::filesystem::path DefaultActiveFile();
};

}  // namespace game
