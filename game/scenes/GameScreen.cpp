#include "game/scenes/GameScreen.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace game {

namespace {
// The interface's darkest purple, so the bands read as a frame and not as part of the level.
constexpr engine::Color kSides{0.078f, 0.059f, 0.125f, 1.0f};
}  // namespace

void GameScreen::Shape(engine::Runtime& runtime) {
    engine::ScreenColumn& column = runtime.renderer().column();
    column.widestAspect = kWidestAspect;
    column.sides = kSides;
}

}  // namespace game
