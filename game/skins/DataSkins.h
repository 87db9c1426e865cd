#pragma once

#include <vector>

#include "engine/core/Prefab.h"

namespace game {

// The catalogue: skin-panel templates in the order the new-skin award offers them.
class DataSkins {
public:
    DataSkins() = default;
    explicit DataSkins(std::vector<engine::Prefab> skinPanels) : _skinPanels(std::move(skinPanels)) {}

    int CountSkins() const { return static_cast<int>(_skinPanels.size()); }
    // Null, and logged, for a position outside the catalogue.
    const engine::Prefab* GetSkin(int index) const;

private:
    std::vector<engine::Prefab> _skinPanels;
};

}  // namespace game
