#pragma once

#include <string>

namespace engine {
class Renderer;
}

namespace platform {

// Writes the current frame of a running game as a PNG, drawn again offscreen at the given size
// (the software renderer), so it works in windowed and headless runs alike and changes nothing
// in the game. False when the picture cannot be made or written.
bool SaveScreenshot(engine::Renderer& renderer, int widthPx, int heightPx, const std::string& path);

}  // namespace platform
