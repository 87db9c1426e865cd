/*
 * Prepares the configuration and scene settings for a game, turning data errors into UsageError
 * before anything starts. The level index is loaded here just to prove it usable; the settings
 * carry its path, not the list.
 */
#include "app/GameLaunch.h"

#include "app/UsageError.h"
#include "game/content/GameArt.h"
#include "game/content/LevelFile.h"

namespace app {

std::string GameLaunch::ShippedIndex() { return (game::AssetsRoot() / "levels" / "index.json").string(); }

game::GameConfig GameLaunch::Config(const std::optional<std::string>& overridePath) {
    game::DataError error;
    std::optional<std::filesystem::path> own;
    if (overridePath) own = *overridePath;
    auto config = game::GameConfig::Load(game::GameConfig::ShippedPath(), own, error);
    if (!config) throw UsageError(error.ToString());
    return *config;
}

game::GameSceneSettings GameLaunch::SceneSettings(const game::GameConfig& config, const std::optional<std::string>& levels) {
    const std::string index = levels.value_or(ShippedIndex());
    game::DataError error;
    auto listed = game::LevelFile::LoadIndex(index, error);
    // An index that loads but lists nothing comes with no error text, so one is filled in for the
    // throw below.
    if (listed && listed->empty()) error = {index, "/levels", "lists no level"};
    if (!listed || listed->empty()) throw UsageError("no levels to play: " + error.ToString());
    game::GameSceneSettings settings;
    settings.assets = game::AssetsRoot();
    settings.levelIndex = index;
    settings.storePageUrl = config.storePageUrl;
    return settings;
}

}  // namespace app
