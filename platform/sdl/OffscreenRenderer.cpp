#include "platform/sdl/OffscreenRenderer.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderDevice.h"

namespace platform {

OffscreenRenderer::OffscreenRenderer(int widthPx, int heightPx) : width_(widthPx), height_(heightPx) {
    if (!RequireSdl(SdlLibrary::Core)) throw std::runtime_error("offscreen surface: SDL cannot be opened");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    }
    device_ = std::make_unique<SdlRenderDevice>(renderer_, surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
    device_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

engine::RenderDevice& OffscreenRenderer::device() { return *device_; }

bool OffscreenRenderer::SavePng(const std::string& path) const {
    SDL_RenderFlush(renderer_);
    if (!RequireSdl(SdlLibrary::Image)) return false;
    if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
    SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
}

std::vector<std::uint8_t> OffscreenRenderer::Rgba() const {
    SDL_RenderFlush(renderer_);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    if (SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch, SDL_PIXELFORMAT_RGBA32,
                          rgba.data(), width_ * 4) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot read the picture: %s", SDL_GetError());
        rgba.clear();
    }
    return rgba;
}

engine::Color OffscreenRenderer::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return engine::Color::Clear();
    SDL_RenderFlush(renderer_);
    const int row = height_ - 1 - y;
    const auto* bytes = static_cast<const Uint8*>(surface_->pixels);
    Uint32 value = 0;
    std::memcpy(&value, bytes + row * surface_->pitch + x * 4, sizeof value);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace platform
