#include "platform/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Screen positions closer than this are the same edge.
constexpr float kSameEdge = 1e-3f;
// A picture drawn at most this far from its own pixel size looks the same copied one to one (the
// rasteriser may round a side up by a pixel).
constexpr float kPictureFits = 1.5f;

bool Same(float a, float b) { return std::fabs(a - b) <= kSameEdge; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The quad a, b, c, d (triangles a b c and a c d) as it comes from the draw context: a at the
// bottom left, b bottom right, c top right, d top left (SDL's rows grow downwards), one colour,
// and texture coordinates that grow to the right and downwards, as the picture does.
struct Rectangle {
    SDL_FRect area;
    SDL_FPoint uvLow;
    SDL_FPoint uvHigh;
    SDL_Color color;
};

std::optional<Rectangle> AxisAligned(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
    const bool edges = Same(a.position.y, b.position.y) && Same(c.position.y, d.position.y) &&
                       Same(a.position.x, d.position.x) && Same(b.position.x, c.position.x);
    const bool upright = a.position.x < b.position.x && d.position.y < a.position.y;
    const bool uvFollows = a.tex_coord.x == d.tex_coord.x && b.tex_coord.x == c.tex_coord.x &&
                           a.tex_coord.y == b.tex_coord.y && c.tex_coord.y == d.tex_coord.y &&
                           a.tex_coord.x < b.tex_coord.x && d.tex_coord.y < a.tex_coord.y;
    const bool oneColor = SameColor(a.color, b.color) && SameColor(a.color, c.color) && SameColor(a.color, d.color);
    const bool uvInside = d.tex_coord.x >= 0.0f && d.tex_coord.y >= 0.0f && b.tex_coord.x <= 1.0f && b.tex_coord.y <= 1.0f;
    if (!edges || !upright || !uvFollows || !uvInside || !oneColor) return std::nullopt;
    return Rectangle{{d.position.x, d.position.y, b.position.x - d.position.x, b.position.y - d.position.y},
                     d.tex_coord, b.tex_coord, a.color};
}

int Pixel(float value) { return static_cast<int>(std::lround(value)); }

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

engine::TextExtent SdlRenderDevice::MeasureText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) {
    return textRasterizer_.Measure(text, pixelSize, bold, face);
}

void SdlRenderDevice::DrawGeometry(engine::TextureId texture, const std::vector<engine::Vertex>& vertices,
                                   const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    const Entry* entry = nullptr;
    if (texture != engine::kNoTexture) {
        auto found = textures_.find(texture);
        if (found == textures_.end()) return;
        entry = &found->second;
    }
    SDL_Texture* sdlTexture = entry != nullptr ? entry->texture : nullptr;
    vertices_.resize(vertices.size());
    // The engine's screen points grow upwards; SDL's rows grow downwards.
    const float flip = static_cast<float>(height());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const engine::Vertex& v = vertices[i];
        vertices_[i] = SDL_Vertex{{v.position.x, flip - v.position.y},
                                  {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                                  {v.uv.x, v.uv.y}};
    }
    // Triangles go out in runs between rectangles, so everything keeps its order.
    triangles_.clear();
    for (std::size_t i = 0; i < indices.size();) {
        if (DrawnAsRectangle(entry, vertices_, indices, i)) {
            i += 6;
            continue;
        }
        triangles_.push_back(indices[i++]);
        if (triangles_.size() % 3 == 0) continue;
        // Finishes the triangle started, so that the next look for a rectangle is on a boundary.
        while (i < indices.size() && triangles_.size() % 3 != 0) triangles_.push_back(indices[i++]);
    }
    DrawTriangles(sdlTexture, vertices_, triangles_);
}

void SdlRenderDevice::DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                    const std::vector<int>& indices) {
    if (indices.empty()) return;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    triangles_.clear();
}

bool SdlRenderDevice::DrawnAsRectangle(const Entry* texture, const std::vector<SDL_Vertex>& vertices,
                                       const std::vector<int>& indices, std::size_t first) {
    if (first + 6 > indices.size()) return false;
    const int* at = indices.data() + first;
    if (at[3] != at[0] || at[4] != at[2]) return false;
    const auto count = static_cast<int>(vertices.size());
    if (std::any_of(at, at + 6, [count](int index) { return index < 0 || index >= count; })) return false;
    const auto rectangle = AxisAligned(vertices[static_cast<std::size_t>(at[0])], vertices[static_cast<std::size_t>(at[1])],
                                       vertices[static_cast<std::size_t>(at[2])], vertices[static_cast<std::size_t>(at[5])]);
    if (!rectangle) return false;
    const SDL_FRect& area = rectangle->area;
    if (texture == nullptr) {
        DrawTriangles(nullptr, vertices, triangles_);
        const SDL_Color& c = rectangle->color;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_Rect fill{Pixel(area.x), Pixel(area.y), Pixel(area.x + area.w) - Pixel(area.x),
                            Pixel(area.y + area.h) - Pixel(area.y)};
        SDL_RenderFillRect(renderer_, &fill);
        ++rectangleCount_;
        return true;
    }
    const float sourceWidth = (rectangle->uvHigh.x - rectangle->uvLow.x) * static_cast<float>(texture->width);
    const float sourceHeight = (rectangle->uvHigh.y - rectangle->uvLow.y) * static_cast<float>(texture->height);
    if (std::fabs(sourceWidth - area.w) > kPictureFits || std::fabs(sourceHeight - area.h) > kPictureFits) return false;
    DrawTriangles(texture->texture, vertices, triangles_);
    const SDL_Rect source{Pixel(rectangle->uvLow.x * static_cast<float>(texture->width)),
                          Pixel(rectangle->uvLow.y * static_cast<float>(texture->height)), Pixel(sourceWidth),
                          Pixel(sourceHeight)};
    const SDL_Rect target{Pixel(area.x), Pixel(area.y), source.w, source.h};
    const SDL_Color& c = rectangle->color;
    SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture->texture, c.a);
    SDL_RenderCopy(renderer_, texture->texture, &source, &target);
    // Triangles take their tint from the vertices alone.
    SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture->texture, 255);
    ++rectangleCount_;
    return true;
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
