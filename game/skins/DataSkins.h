#pragma once

#include <string>
#include <vector>

#include "engine/core/Prefab.h"

namespace game {

// The catalogue: skin-panel templates in the order the new-skin award offers them, each with the
// save-file key of the owned mark its panel writes (so the award can pass over skins the player
// already owns without building them).
class DataSkins {
public:
    DataSkins() = default;
    DataSkins(std::vector<engine::Prefab> skinPanels, std::vector<std::string> buyedNames)
        : _skinPanels(std::move(skinPanels)), _buyedNames(std::move(buyedNames)) {}

    int CountSkins() const { return static_cast<int>(_skinPanels.size()); }
    // Null, and logged, for a position outside the catalogue.
    const engine::Prefab* GetSkin(int index) const;
    // Whether the save file marks the skin at that position owned; false outside the catalogue.
    bool IsOwned(int index) const;

private:
    std::vector<engine::Prefab> _skinPanels;
    std::vector<std::string> _buyedNames;  // as _skinPanels
};

}  // namespace game
