/*
 * Puts one picture of a list on a renderer, once both exist and the index fits.
 */
#include "game/characters/ShowPicture.h"

#include "engine/log/Log.h"

namespace game {

void ShowPicture(engine::SpriteRenderer* renderer, const std::vector<engine::Sprite>& pictures, int index,
                 std::string_view what) {
    if (renderer == nullptr || pictures.empty()) return;
    // With 3 pictures, 0 to 2 pass; -1 is caught before the cast would make it huge.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
        engine::Log::Error("No {0} for index {1}: {2} pictures", what, index, pictures.size());
        return;
    }
    renderer->SetSprite(pictures[static_cast<std::size_t>(index)]);
}

}  // namespace game
