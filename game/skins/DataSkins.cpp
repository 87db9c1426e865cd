/*
 * Looks up a skin template by position; the returned pointer refers into the catalogue's own
 * vector, so it must not outlive the catalogue.
 */
#include "game/skins/DataSkins.h"

#include "engine/log/Log.h"

namespace game {

const engine::Prefab* DataSkins::GetSkin(int index) const {
    if (index < 0 || index >= CountSkins()) {
        engine::Log::Error("No skin {0} in a catalogue of {1}", index, CountSkins());
        return nullptr;
    }
    return &_skinPanels[static_cast<std::size_t>(index)];
}

}  // namespace game
