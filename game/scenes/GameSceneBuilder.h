#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/JsonReader.h"
#include "game/content/SceneLayout.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace game {

class GameStateHandler;
class LevelHandler;
class LevelTemplate;

class GameSceneBuilder;

// What GameSceneBuilder::Load gives: the builder, or (when it is null) the error.
struct GameSceneLoad {
    std::shared_ptr<const GameSceneBuilder> builder;
    DataError error;
};

struct GameSceneSettings {
    std::filesystem::path assets;  // the assets folder: ui/, art/, levels/, skins.json
    std::string levelIndex;        // the level index to play; empty: assets/levels/index.json
    std::string storePageUrl;      // opened by the main menu's rate button
};

// Load's result, begun earlier (GameSceneBuilder::LoadAhead) so that the files are read while
// the window opens.
using GameSceneReadAhead = std::shared_future<GameSceneLoad>;

// The game scene (build index 1): the play scene's parts (camera, pointer, lines, play
// controller), the level progression over the level index, and the interface: the windows of
// assets/ui/ with their behaviours attached and wired, the skins' windows, the sound settings
// and the pause.
class GameSceneBuilder {
public:
    // Reads and checks the scene's windows and every level of the index, so that a bad file is
    // refused before anything runs.
    static std::shared_ptr<const GameSceneBuilder> Load(const GameSceneSettings& settings, DataError& error);
    // Load begun on a thread of its own where there are threads (else when first asked for).
    static GameSceneReadAhead LoadAhead(const GameSceneSettings& settings);
    // Builds the scene from what Load read; the skins' files are read here (a fault in them is
    // the error, and the scene then has no skins' windows).
    std::optional<DataError> Build(engine::Runtime& runtime) const;
    // Load and Build in one.
    static std::optional<DataError> Build(engine::Runtime& runtime, const GameSceneSettings& settings);

    // The windows this scene lays out from assets/ui/, in drawing order.
    static const std::vector<std::string>& WindowNames();

    GameSceneBuilder(const GameSceneBuilder&) = delete;
    GameSceneBuilder& operator=(const GameSceneBuilder&) = delete;

private:
    explicit GameSceneBuilder(GameSceneSettings settings) : settings_(std::move(settings)) {}

    void Assemble(engine::GameObject& root, engine::Runtime& runtime, std::optional<DataError>& fault) const;
    LevelHandler& AddLevelHandler(engine::GameObject& root, GameStateHandler* game) const;

    GameSceneSettings settings_;
    std::map<std::string, SceneLayout> windows_;
    std::vector<std::shared_ptr<const LevelTemplate>> levels_;
};

}  // namespace game
