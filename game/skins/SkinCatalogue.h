#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/characters/Gender.h"

namespace game {

// What assets/skins.json says (see docs/skins.md): every skin by index with its gender, the
// panels' in-use and not-in-use colours, and the skins the new-skin award offers, in order.
struct SkinCatalogue {
    engine::Color usedColor;
    engine::Color unusedColor;
    std::vector<Gender> skins;  // position = skin index
    std::vector<int> award;     // skin indices, in the order they are offered

    // The save-file keys of a skin's two marks, the same on its shop panel and its award copy.
    static std::string ActiveKey(int skinIndex) { return "Skin" + std::to_string(skinIndex) + "Active"; }
    static std::string BuyedKey(int skinIndex) { return "Skin" + std::to_string(skinIndex) + "Buyed"; }
    static std::string PanelName(int skinIndex) { return "Skin" + std::to_string(skinIndex); }
};

}  // namespace game
