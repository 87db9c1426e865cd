#include "game/scenes/GameOutside.h"

#include "engine/runtime/Runtime.h"
#include "engine/storage/DataFolder.h"

namespace game {

GameOutside GameOutside::Create(engine::Runtime& runtime, const GameConfig& config,
                                const std::filesystem::path& activeFile) {
    GameOutside outside;
    outside.ads = std::make_shared<HouseAdService>(runtime.network(), runtime.mainThread(), runtime.renderer(),
                                                   config.adServerUrl);
    outside.remote = std::make_shared<RemoteConfigService>(runtime.network(), runtime.mainThread(),
                                                           config.remoteConfigUrl, activeFile, config.limits.maxBodyBytes);
    return outside;
}

std::filesystem::path GameOutside::DefaultActiveFile() { return engine::DataFolder() / "remote-config.json"; }

}  // namespace game
