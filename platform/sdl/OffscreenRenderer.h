#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class SdlRenderDevice;

// A render target in memory: an SDL surface, a software renderer on it and a device that draws
// there. Needs no window or display, so tests and screenshots can render anywhere.
class OffscreenRenderer {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer.
    OffscreenRenderer(int widthPx, int heightPx);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    engine::RenderDevice& device();
    SdlRenderDevice& sdlDevice() { return *device_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The last frame drawn, as PNG; false (with SDL's reason in the log) when it cannot be written.
    bool SavePng(const std::string& path) const;
    // The last frame drawn, top row first, 4 bytes a pixel: red, green, blue, alpha.
    std::vector<std::uint8_t> Rgba() const;
    // Screen pixels with the origin at the bottom left, like the camera and the pointer.
    // Outside the surface: Color::Clear().
    engine::Color Pixel(int x, int y) const;

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
};

}  // namespace platform
