#include "game/content/GameArt.h"

#include <cstdlib>
#include <system_error>

namespace game {

namespace {
engine::Sprite Art(const std::filesystem::path& root, const char* name, float width, float height) {
    return {(root / "art" / name).string(), width, height};
}
std::string Sound(const std::filesystem::path& root, const char* name) { return (root / "sound" / name).string(); }
}  // namespace

std::filesystem::path AssetsRoot() {
    // A variable that is set but empty counts as not set, and the search goes on.
    if (const char* configured = std::getenv("LOOLINES_ASSETS_DIR"); configured != nullptr && *configured != '\0') {
        return configured;
    }
    // Installed, and in a build tree (which links share/loolines/assets to the sources), the
    // assets lie at the same place relative to the binary; no build path is kept in the binary.
    std::error_code error;
    // canonical follows symbolic links, so a link to the program still leads to the folder beside
    // the real binary.
    const auto installed = std::filesystem::canonical("/proc/self/exe", error).parent_path() / "../share/loolines/assets";
    // On a failed look-up `installed` means nothing, so the error is tested before exists() reuses
    // it. The test is for the levels folder inside, so an unrelated or half-made assets folder is
    // passed over.
    if (!error && std::filesystem::exists(installed / "levels", error)) return installed.lexically_normal();
    return "assets";
}

GameArt GameArt::Standard(const std::filesystem::path& root) {
    GameArt art;
    for (int skin = 0; skin < kSkinCount; ++skin) {
        const std::string name = "unit-" + std::to_string(skin);
        art.unitSkins.push_back(Art(root, (name + "-idle.svg").c_str(), 1.1f, 1.4f));
        art.unitControllers.push_back((root / "anim" / (name + ".json")).string());
    }
    art.lineColors = {{0.16f, 0.45f, 0.95f, 1.0f}, {0.95f, 0.30f, 0.62f, 1.0f}};
    art.toiletSigns = {Art(root, "sign-male.svg", 0.6f, 0.6f), Art(root, "sign-female.svg", 0.6f, 0.6f),
                       Art(root, "sign-universal.svg", 0.6f, 0.6f)};
    art.toiletPictures = {Art(root, "cabine.svg", 1.3f, 1.6f), Art(root, "toilet.svg", 1.3f, 1.6f)};
    art.cloud = Art(root, "cloud.svg", 1.8f, 1.5f);
    art.ground = Art(root, "ground.svg", 1.0f, 1.0f);
    art.groundColor = {0.93f, 0.95f, 0.88f, 1.0f};
    art.outOfBoundsColor = {0.47f, 0.52f, 0.45f, 1.0f};
    art.fieldEdgeColor = {0.30f, 0.36f, 0.28f, 1.0f};
    art.sightRingColor = {0.85f, 0.2f, 0.2f, 0.45f};
    art.roadColor = {0.42f, 0.43f, 0.47f, 0.45f};
    art.enemy = Art(root, "enemy.svg", 1.3f, 1.3f);
    art.enemyController = (root / "anim" / "enemy.json").string();
    art.bee = Art(root, "bee.svg", 0.8f, 0.8f);
    art.car = Art(root, "car.svg", 1.8f, 1.0f);
    art.rock = Art(root, "rock.svg", 1.0f, 1.0f);
    art.wall = Art(root, "wall.svg", 1.0f, 1.0f);
    art.blocker = Art(root, "blocker.svg", 1.0f, 1.0f);
    art.gate = Art(root, "gate.svg", 1.0f, 1.0f);
    art.leverLooks = {Art(root, "lever-blue.svg", 0.8f, 0.8f), Art(root, "lever-other.svg", 0.8f, 0.8f)};
    art.gateTints = {{0.25f, 0.5f, 0.95f, 1.0f}, {0.9f, 0.3f, 0.25f, 1.0f}};
    art.guideColors = {{0.92f, 0.26f, 0.24f, 1.0f}, {0.2f, 0.5f, 0.95f, 1.0f}, {0.98f, 0.8f, 0.15f, 1.0f}, {0.3f, 0.8f, 0.35f, 1.0f}};
    art.walkSound = Sound(root, "walk.wav");
    art.arrivalSound = Sound(root, "arrival.wav");
    art.fightSound = Sound(root, "fight.wav");
    art.roarSound = Sound(root, "roar.wav");
    art.explosionSound = Sound(root, "explosion.wav");
    art.leverSound = Sound(root, "lever.wav");
    art.music = Sound(root, "music.wav");
    return art;
}

}  // namespace game
