#pragma once

#include <filesystem>
#include <optional>

#include "game/characters/Gender.h"
#include "game/content/JsonReader.h"

namespace engine {
class GameObject;
}

namespace game {

class AdvertisingInterstitial;
class CompleteLevelPanel;
class CounterLevels;
class NewSkinPanel;
class RewardAdvertising;
class ShopPanel;
class UIHandler;

// What the game scene's builder gives the skins: where the windows go and whom they talk to.
struct SkinSceneParts {
    engine::GameObject& canvas;  // the game canvas, not live yet (inside the scene's prefab builder)
    UIHandler& ui;
    CompleteLevelPanel& completePanel;
    RewardAdvertising& reward;
    std::filesystem::path assets;  // the assets folder: skins.json, ui/, art/
    AdvertisingInterstitial* interstitial = nullptr;  // none: the skins bring their own
};

struct SkinSceneWindows {
    ShopPanel* shopPanel = nullptr;
    NewSkinPanel* newSkinPanel = nullptr;
    CounterLevels* counterLevels = nullptr;
};

// Adds the skins to the game scene: the shop window (one panel per skin, from assets/skins.json
// and the layouts ShopPanel.json and SkinPanel.json), the new-skin award window
// (NewSkinPanel.json) with the catalogue's award order, and the counter that offers the award
// after every won level. A catalogue or layout file that breaks a rule is the one error.
class SkinScene {
public:
    static std::optional<SkinSceneWindows> Add(const SkinSceneParts& parts, DataError& error);
    // Reads and checks the same files without building anything: false, with the error Add would
    // give, when one breaks a rule.
    static bool Check(const std::filesystem::path& assets, DataError& error);

    // Makes `picture` (an object with an Image) show the skin chosen for `gender`, and show it
    // again whenever the shop or the award stores a new choice.
    static void ShowChosenSkin(engine::GameObject& picture, Gender gender, ShopPanel& shop,
                               const std::filesystem::path& assets);
};

}  // namespace game
