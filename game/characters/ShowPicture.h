#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Shows pictures[index] on the renderer. Content without pictures shows nothing; an index past
// a non-empty list is a content fault: logged, and the picture is left as it was.
void ShowPicture(engine::SpriteRenderer* renderer, const std::vector<engine::Sprite>& pictures, int index,
                 std::string_view what);

}  // namespace game
