#include "platform/sdl/Screenshot.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace platform {

bool SaveScreenshot(engine::Renderer& renderer, int widthPx, int heightPx, const std::string& path) {
    try {
        OffscreenRenderer target(widthPx, heightPx);
        renderer.DrawTo(target.device());
        return target.SavePng(path);
    } catch (const std::runtime_error& error) {
        // SDL itself may be what is missing, so the game's log says it.
        engine::Log::Error("screenshot {0}: {1}", path, error.what());
        return false;
    }
}

}  // namespace platform
