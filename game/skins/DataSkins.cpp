#include "game/skins/DataSkins.h"

#include "engine/log/Log.h"
#include "engine/storage/Stores.h"

namespace game {

const engine::Prefab* DataSkins::GetSkin(int index) const {
    if (index < 0 || index >= CountSkins()) {
        engine::Log::Error("No skin {0} in a catalogue of {1}", index, CountSkins());
        return nullptr;
    }
    return &_skinPanels[static_cast<std::size_t>(index)];
}

bool DataSkins::IsOwned(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _buyedNames.size()) return false;
    return engine::Saves().GetInt(_buyedNames[static_cast<std::size_t>(index)], 0) == 1;
}

}  // namespace game
