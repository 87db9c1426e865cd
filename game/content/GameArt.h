#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace game {

// Where the game's pictures and sounds are, and the sizes they are drawn at. Paths are absolute
// (resolved against the assets folder) so that content never depends on the working folder.
struct GameArt {
    static constexpr int kSkinCount = 8;

    std::vector<engine::Sprite> unitSkins;        // by skin index: 0 default male, 1 default female
    std::vector<std::string> unitControllers;     // animator controller files, as unitSkins
    std::vector<engine::Color> lineColors;        // by Gender value
    std::vector<engine::Sprite> toiletSigns;      // by ToiletGender value
    std::vector<engine::Sprite> toiletPictures;   // by ToiletType value
    engine::Sprite cloud;
    engine::Sprite ground;          // drawn over the level's field
    engine::Color groundColor;
    engine::Color outOfBoundsColor;  // the screen beyond the field
    engine::Color fieldEdgeColor;    // the border round the field
    engine::Color sightRingColor;  // an enemy's detection radius, faint
    engine::Color roadColor;       // the strip a car drives along
    engine::Sprite enemy;
    std::string enemyController;
    engine::Sprite bee;
    engine::Sprite car;
    engine::Sprite rock;
    engine::Sprite wall;
    engine::Sprite blocker;
    engine::Sprite gate;
    std::vector<engine::Sprite> leverLooks;   // 0 blue, 1 every other colour
    std::vector<engine::Color> gateTints;     // 0 blue, 1 every other colour
    std::vector<engine::Color> guideColors;   // by ColorType value
    std::string walkSound, arrivalSound, fightSound, roarSound, explosionSound, leverSound, music;

    static GameArt Standard(const std::filesystem::path& assetsRoot);
};

// The assets folder: $LOOLINES_ASSETS_DIR, else ../share/loolines/assets from the executable's
// folder (installed, or in a build tree), else ./assets.
std::filesystem::path AssetsRoot();

}  // namespace game
