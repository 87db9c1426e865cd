/*
 * Draws the frame once more into a temporary offscreen target and saves that, reporting failure as
 * false instead of an exception.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/Renderer.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace platform {

bool SaveScreenshot(engine::Renderer& renderer, int widthPx, int heightPx, const std::string& path) {
    try {
        OffscreenRenderer target(widthPx, heightPx);
        renderer.DrawTo(target.device());
        return target.SavePng(path);
    } catch (const std::runtime_error& error) {
        // Reached when the target cannot be made; a failed write is logged by SavePng itself.
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "screenshot %s: %s", path.c_str(), error.what());
        return false;
    }
}

}  // namespace platform
