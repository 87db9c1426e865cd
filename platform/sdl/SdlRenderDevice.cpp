#include "platform/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

void SdlRenderDevice::BeginFrame(const engine::Color& clear) {
    ++frame_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderClear(renderer_);
    // Untextured geometry blends with the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::EndFrame() {
    SDL_RenderPresent(renderer_);
    ReleaseUnused();
}

void SdlRenderDevice::ReleaseUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > kKeepUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            ids_.erase(it->second.key);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

engine::TextureId SdlRenderDevice::Cached(const Key& key) {
    auto found = ids_.find(key);
    if (found == ids_.end()) return engine::kNoTexture;
    textures_[found->second].lastUsedFrame = frame_;
    return found->second;
}

engine::TextureId SdlRenderDevice::Keep(Key key, SDL_Surface* surface) {
    if (surface == nullptr) return engine::kNoTexture;
    SDL_Texture* texture = surface->w > 0 && surface->h > 0 ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) return engine::kNoTexture;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const engine::TextureId id = nextId_++;
    ids_.emplace(key, id);
    textures_.emplace(id, Entry{texture, frame_, std::move(key), width, height});
    return id;
}

engine::TextureId SdlRenderDevice::LoadSvg(const std::string& path, int widthPx, int heightPx) {
    Key key{Source::Svg, path, widthPx, heightPx};
    if (const engine::TextureId id = Cached(key)) return id;
    if (unreadable_.contains(path)) return engine::kNoTexture;
    const engine::TextureId id = Keep(key, rasterizer_.Rasterize(path, widthPx, heightPx));
    if (id == engine::kNoTexture) {
        // Said once per file: a missing picture should not flood the log every frame.
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot rasterise %s: %s", path.c_str(), SDL_GetError());
        unreadable_.insert(path);
    }
    return id;
}

engine::TextImage SdlRenderDevice::LoadText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) {
    if (text.empty() || pixelSize <= 0) return {};
    Key key{Source::Text, text, pixelSize, (bold ? 1 : 0) + 2 * static_cast<int>(face)};
    engine::TextureId id = Cached(key);
    if (id == engine::kNoTexture) id = Keep(key, textRasterizer_.Rasterize(text, pixelSize, bold, face));
    if (id == engine::kNoTexture) return {};
    const Entry& entry = textures_.at(id);
    return {id, entry.width, entry.height};
}

void SdlRenderDevice::DrawGeometry(engine::TextureId texture, const std::vector<engine::Vertex>& vertices,
                                   const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture != engine::kNoTexture) {
        auto found = textures_.find(texture);
        if (found == textures_.end()) return;
        sdlTexture = found->second.texture;
    }
    std::vector<SDL_Vertex> out(vertices.size());
    // The engine's screen points grow upwards; SDL's rows grow downwards.
    const float flip = static_cast<float>(height());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const engine::Vertex& v = vertices[i];
        out[i] = SDL_Vertex{{v.position.x, flip - v.position.y},
                            {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                            {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, sdlTexture, out.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

int SdlRenderDevice::width() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

}  // namespace platform
