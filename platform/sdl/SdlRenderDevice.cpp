#include "platform/sdl/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/BlendFill.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform {

namespace {

// Clamping comes first because a value of 1.2 would give 306, which wraps to 50 in a Uint8. Halves
// round up, so 0.5 gives 128.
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

// Corners a (10, 50), b (30, 50), c (30, 20) and d (10, 20) give an area at (10, 20), 20 wide and
// 30 high. Anything rotated, mirrored, empty or shaded yields nullopt and stays triangles.
std::optional<Rectangle> AxisAligned(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
    const bool edges = Same(a.position.y, b.position.y) && Same(c.position.y, d.position.y) &&
                       Same(a.position.x, d.position.x) && Same(b.position.x, c.position.x);
    const bool upright = a.position.x < b.position.x && d.position.y < a.position.y;
    // Texture coordinates are compared exactly, without the tolerance that positions get, and must
    // grow strictly. Untextured quads have to meet this too.
    const bool uvFollows = a.tex_coord.x == d.tex_coord.x && b.tex_coord.x == c.tex_coord.x &&
                           a.tex_coord.y == b.tex_coord.y && c.tex_coord.y == d.tex_coord.y &&
                           a.tex_coord.x < b.tex_coord.x && d.tex_coord.y < a.tex_coord.y;
    const bool oneColor = SameColor(a.color, b.color) && SameColor(a.color, c.color) && SameColor(a.color, d.color);
    // Two corners are enough, since d holds the lowest coordinates and b the highest once
    // uvFollows is true.
    const bool uvInside = d.tex_coord.x >= 0.0f && d.tex_coord.y >= 0.0f && b.tex_coord.x <= 1.0f && b.tex_coord.y <= 1.0f;
    if (!edges || !upright || !uvFollows || !uvInside || !oneColor) return std::nullopt;
    return Rectangle{{d.position.x, d.position.y, b.position.x - d.position.x, b.position.y - d.position.y},
                     d.tex_coord, b.tex_coord, a.color};
}

int Pixel(float value) { return static_cast<int>(std::lround(value)); }

// Whether every pixel of a picture is fully opaque, so that copying it needs no blending.
bool Opaque(const SDL_Surface& surface) {
    const Uint32 mask = surface.format->Amask;
    if (mask == 0 || surface.format->BytesPerPixel != 4) return mask == 0 && surface.format->BytesPerPixel == 4;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & mask) != mask) return false;
        }
    }
    return true;
}

TriangleSpans::Point Corner(const SDL_Vertex& vertex) { return {vertex.position.x, vertex.position.y}; }

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(target) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

void SdlRenderDevice::BeginFrame(const engine::Color& clear) {
    ++frame_;
    sizes_.BeginFrame();
    // Cleared with the first thing drawn, unless that is an opaque picture over the whole target
    // (a level's ground), which would only paint over it.
    clear_ = clear;
}

void SdlRenderDevice::Clear(const SDL_Rect* opaqueCover) {
    if (!clear_) return;
    const engine::Color color = *clear_;
    clear_.reset();
    if (opaqueCover != nullptr && opaqueCover->x <= 0 && opaqueCover->y <= 0 &&
        opaqueCover->x + opaqueCover->w >= width() && opaqueCover->y + opaqueCover->h >= height()) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer_);
    // Untextured geometry blends with the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::EndFrame() {
    Clear();
    SDL_RenderPresent(renderer_);
    ReleaseUnused();
    if (ahead_ != nullptr) {
        ahead_->Remember(rasterizedAhead_);
        ahead_ = nullptr;
        rasterizedAhead_.clear();
    }
}

void SdlRenderDevice::ReleaseUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last used in frame 10 survives the end of frame 130, at an age of 120, and
        // goes at the end of frame 131.
        if (frame_ - it->second.lastUsedFrame > kKeepUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            // The key lives inside the entry, so ids_ is cleaned before the entry is erased. Both
            // maps must lose the texture together, or Cached would hand out an id whose texture is
            // gone.
            ids_.erase(it->second.key);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Asking for a texture again is what marks it used; DrawGeometry does not. An id held for long
// without a new load call is therefore released and then draws nothing.
engine::TextureId SdlRenderDevice::Cached(const Key& key) {
    auto found = ids_.find(key);
    if (found == ids_.end()) return engine::kNoTexture;
    textures_[found->second].lastUsedFrame = frame_;
    return found->second;
}

engine::TextureId SdlRenderDevice::Keep(Key key, SDL_Surface* surface) {
    if (surface == nullptr) return engine::kNoTexture;
    // The software renderer copies a picture in its target's layout row by row, and converts one
    // in another layout (SDL_image's is RGBA in bytes) pixel by pixel at every copy. Its targets,
    // the offscreen surface and a window's, are ARGB8888 or the same without alpha.
    if (software_ && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(surface);
            surface = converted;
        }
    }
    SDL_Texture* texture = surface->w > 0 && surface->h > 0 ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    const int width = surface->w;
    const int height = surface->h;
    const bool opaque = Opaque(*surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) return engine::kNoTexture;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The software renderer samples triangles at the nearest texel; a stretched copy does too, so
    // a picture looks the same either way (and a linear stretch would need a scratch surface).
    SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const engine::TextureId id = nextId_++;
    ids_.emplace(key, id);
    textures_.emplace(id, Entry{texture, frame_, std::move(key), width, height, opaque});
    return id;
}

engine::TextureId SdlRenderDevice::LoadSvg(const std::string& path, int widthPx, int heightPx) {
    const engine::RasterSizes::Size size = sizes_.For(path, {widthPx, heightPx});
    if (const engine::TextureId id = Cached({Source::Svg, path, widthPx, heightPx})) return id;
    Key key{Source::Svg, path, size.width, size.height};
    if (const engine::TextureId id = Cached(key)) return id;
    if (unreadable_.contains(path)) return engine::kNoTexture;
    const engine::TextureId id = Keep(key, RasterizeSvg(path, size.width, size.height));
    if (id == engine::kNoTexture) {
        // Said once per file: a missing picture should not flood the log every frame.
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot rasterise %s: %s", path.c_str(), SDL_GetError());
        unreadable_.insert(path);
    }
    return id;
}

SDL_Surface* SdlRenderDevice::RasterizeSvg(const std::string& path, int widthPx, int heightPx) {
    if (ahead_ == nullptr) return rasterizer_.Rasterize(path, widthPx, heightPx);
    rasterizedAhead_.push_back({path, widthPx, heightPx});
    SDL_Surface* ready = ahead_->Take(path, widthPx, heightPx);
    return ready != nullptr ? ready : rasterizer_.Rasterize(path, widthPx, heightPx);
}

engine::TextureId SdlRenderDevice::LoadPixels(const engine::PixelImage& image) {
    if (image.empty()) return engine::kNoTexture;
    Key key{Source::Pixels, std::to_string(image.id), image.width, image.height};
    if (const engine::TextureId id = Cached(key)) return id;
    // SDL only reads the pixels, which the surface borrows for the copy into a texture.
    auto* pixels = const_cast<std::uint8_t*>(image.rgba.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return Keep(std::move(key), SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                                    image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

engine::TextImage SdlRenderDevice::LoadText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) {
    if (text.empty() || pixelSize <= 0) return {};
    // Weight and face share the last number of the key: face value 1 gives 2 when regular and 3
    // when bold, so they cannot collide.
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
        // An id that was released or never given out draws nothing, rather than falling back to
        // untextured shapes.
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
    // Each pass starts on a triangle boundary. With one loose triangle followed by a quad, the
    // test at 0 fails, three indices join the run, and the test at 3 finds the quad.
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
    Clear();
    if (software_ && texture == nullptr) {
        FillTriangles(vertices, indices);
    } else {
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    triangles_.clear();
}

// Untextured triangles for the software renderer: each run of triangles in one colour goes out as
// the rectangles of pixels it covers (TriangleSpans), the others, in order, as geometry. A
// triangle with an index out of range is left out, as SDL would refuse it.
void SdlRenderDevice::FillTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    const auto count = static_cast<int>(vertices.size());
    const auto corner = [&](std::size_t at) -> const SDL_Vertex& { return vertices[static_cast<std::size_t>(indices[at])]; };
    const auto valid = [&](std::size_t t) {
        return std::all_of(&indices[t], &indices[t] + 3, [count](int index) { return index >= 0 && index < count; });
    };
    const auto oneColor = [&](std::size_t t) {
        return SameColor(corner(t).color, corner(t + 1).color) && SameColor(corner(t).color, corner(t + 2).color);
    };
    const std::size_t total = indices.size() / 3 * 3;
    for (std::size_t t = 0; t < total;) {
        if (!valid(t)) {
            t += 3;
            continue;
        }
        const std::size_t first = t;
        if (!oneColor(t)) {
            do t += 3;
            while (t < total && valid(t) && !oneColor(t));
            SDL_RenderGeometry(renderer_, nullptr, vertices.data(), count, &indices[first], static_cast<int>(t - first));
            continue;
        }
        const SDL_Color color = corner(t).color;
        spans_.Begin(width(), height());
        do {
            spans_.Add(Corner(corner(t)), Corner(corner(t + 1)), Corner(corner(t + 2)));
            t += 3;
        } while (t < total && valid(t) && oneColor(t) && SameColor(corner(t).color, color));
        FillRectangles(color, spans_.Rectangles());
    }
}

void SdlRenderDevice::FillRectangles(const SDL_Color& color, const std::vector<TriangleSpans::Rectangle>& rectangles) {
    fills_.clear();
    for (const auto& r : rectangles) fills_.push_back({r.x, r.y, r.width, r.height});
    Fill(color, fills_);
}

void SdlRenderDevice::Fill(const SDL_Color& color, const std::vector<SDL_Rect>& rectangles) {
    if (rectangles.empty() || color.a == 0) return;
    const bool opaque = color.a == 255;
    Clear(opaque && rectangles.size() == 1 ? &rectangles.front() : nullptr);
    SDL_Surface* target = opaque ? nullptr : BlendTarget();
    if (target != nullptr && CanBlendFill(*target, rectangles)) {
        SDL_RenderFlush(renderer_);  // what was drawn before lies below
        BlendFill(*target, color, rectangles);
        return;
    }
    // Opaque, blending gives the colour itself; without it SDL fills at memory speed.
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRects(renderer_, rectangles.data(), static_cast<int>(rectangles.size()));
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Surface* SdlRenderDevice::BlendTarget() const {
    if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr || SDL_RenderIsClipEnabled(renderer_)) return nullptr;
    SDL_Surface* surface = target_;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
        // SDL may skip drawing into a window that cannot be seen: there it decides.
        if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) return nullptr;
        surface = SDL_GetWindowSurface(window);
    }
    if (surface == nullptr) return nullptr;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool whole = viewport.x == 0 && viewport.y == 0 && viewport.w == surface->w && viewport.h == surface->h;
    return whole && scaleX == 1.0f && scaleY == 1.0f ? surface : nullptr;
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
        fills_.assign({SDL_Rect{Pixel(area.x), Pixel(area.y), Pixel(area.x + area.w) - Pixel(area.x),
                                Pixel(area.y + area.h) - Pixel(area.y)}});
        Fill(rectangle->color, fills_);
        ++rectangleCount_;
        return true;
    }
    const float sourceWidth = (rectangle->uvHigh.x - rectangle->uvLow.x) * static_cast<float>(texture->width);
    const float sourceHeight = (rectangle->uvHigh.y - rectangle->uvLow.y) * static_cast<float>(texture->height);
    // A picture at another size is stretched by the copy: the software renderer does that far
    // faster than it draws two triangles; a GPU draws either as fast and filters triangles better.
    const bool fits = std::fabs(sourceWidth - area.w) <= kPictureFits && std::fabs(sourceHeight - area.h) <= kPictureFits;
    if (!fits && !software_) return false;
    DrawTriangles(texture->texture, vertices, triangles_);
    const SDL_Rect source{Pixel(rectangle->uvLow.x * static_cast<float>(texture->width)),
                          Pixel(rectangle->uvLow.y * static_cast<float>(texture->height)), Pixel(sourceWidth),
                          Pixel(sourceHeight)};
    const SDL_Rect target = fits ? SDL_Rect{Pixel(area.x), Pixel(area.y), source.w, source.h}
                                 : SDL_Rect{Pixel(area.x), Pixel(area.y), Pixel(area.x + area.w) - Pixel(area.x),
                                            Pixel(area.y + area.h) - Pixel(area.y)};
    const SDL_Color& c = rectangle->color;
    const bool opaque = texture->opaque && c.a == 255;
    Clear(opaque ? &target : nullptr);
    SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture->texture, c.a);
    // An opaque picture covers what is below it: blending would only cost time.
    if (opaque) SDL_SetTextureBlendMode(texture->texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture->texture, &source, &target);
    // Triangles take their tint from the vertices alone, and blend.
    SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture->texture, 255);
    if (opaque) SDL_SetTextureBlendMode(texture->texture, SDL_BLENDMODE_BLEND);
    ++rectangleCount_;
    return true;
}

int SdlRenderDevice::width() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

// Asked of SDL at every call, so a changed output size takes effect in the next DrawGeometry,
// which flips y by it.
int SdlRenderDevice::height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

}  // namespace platform
