#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RasterSizes.h"
#include "engine/render/RenderDevice.h"
#include "platform/sdl/FirstFramePictures.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SvgRasterizer.h"
#include "platform/sdl/TriangleSpans.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;
struct SDL_Rect;
struct SDL_Surface;

namespace platform {

// Draws through an existing SDL_Renderer (a window's, or a software one on a surface) with
// SDL_RenderGeometry; a quad that is an axis-aligned rectangle in one colour goes out as a copy
// of its picture (when the picture has the rectangle's pixel size) or as a filled rectangle,
// which the software renderer draws many times faster than two triangles, and for the software
// renderer untextured triangles in one colour (lines) go out as the rectangles they cover, and
// translucent rectangles are blended straight into its target surface (BlendFill). SVG
// textures are cached by (path, pixel size) at the sizes RasterSizes picks (a picture changing
// size shares rasters a little larger than drawn), and text textures by (text, pixel size, bold); one that no frame has used for a while is let go, so a sprite that scales
// through many sizes, or a label that counts down, does not hoard them.
class SdlRenderDevice : public engine::RenderDevice {
public:
    // Neither is owned; both must outlive the device. `target` is the surface a software renderer
    // was made on (SDL_CreateSoftwareRenderer); a window's software renderer finds its own.
    explicit SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    void BeginFrame(const engine::Color& clear) override;
    void EndFrame() override;  // presents the frame
    engine::TextureId LoadSvg(const std::string& path, int widthPx, int heightPx) override;
    engine::TextureId LoadPixels(const engine::PixelImage& image) override;
    engine::TextImage LoadText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) override;
    engine::TextExtent MeasureText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) override;
    void DrawGeometry(engine::TextureId texture, const std::vector<engine::Vertex>& vertices,
                      const std::vector<int>& indices) override;
    int width() const override;
    int height() const override;

    // The first frame takes the pictures rasterised ahead that it draws, and tells `ahead` which
    // it drew for the next start; `ahead` must outlive the device's first frame.
    void TakePicturesFrom(FirstFramePictures& ahead) { ahead_ = &ahead; }

    std::size_t textureCount() const { return textures_.size(); }
    int rasterizeCount() const { return rasterizer_.rasterizeCount(); }
    int textRasterizeCount() const { return textRasterizer_.rasterizeCount(); }
    // Quads drawn as a copy of their picture or as a filled rectangle rather than as triangles.
    int rectangleCount() const { return rectangleCount_; }

    // Frames a texture may go unused before it is released.
    static constexpr long long kKeepUnusedFrames = 120;

private:
    enum class Source { Svg, Text, Pixels };
    using Key = std::tuple<Source, std::string, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        long long lastUsedFrame = 0;
        Key key;
        int width = 0;
        int height = 0;
        bool opaque = false;  // no pixel lets anything through
    };
    // Whether the six indices from `first` make one rectangle that was drawn as a copy or a fill.
    bool DrawnAsRectangle(const Entry* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                          std::size_t first);
    void DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    void FillTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    void FillRectangles(const SDL_Color& color, const std::vector<TriangleSpans::Rectangle>& rectangles);
    void Fill(const SDL_Color& color, const std::vector<SDL_Rect>& rectangles);
    // The surface SDL would blend a fill into, when blending into it directly may give SDL's own
    // pixels: the software renderer drawing on its surface, whole, at scale 1 and unclipped.
    SDL_Surface* BlendTarget() const;
    engine::TextureId Cached(const Key& key);  // marks it used
    engine::TextureId Keep(Key key, SDL_Surface* surface);
    SDL_Surface* RasterizeSvg(const std::string& path, int widthPx, int heightPx);
    void ReleaseUnused();
    // The frame's clear, if it is still to be done: skipped when what is drawn first is opaque and
    // covers the whole target.
    void Clear(const SDL_Rect* opaqueCover = nullptr);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    SvgRasterizer rasterizer_;
    FirstFramePictures* ahead_ = nullptr;
    std::vector<FirstFramePictures::Picture> rasterizedAhead_;  // by the frame ahead_ waits for
    engine::RasterSizes sizes_;
    SdlTextRasterizer textRasterizer_;
    std::map<Key, engine::TextureId> ids_;
    std::unordered_map<engine::TextureId, Entry> textures_;
    std::unordered_set<std::string> unreadable_;
    std::vector<SDL_Vertex> vertices_;  // kept between calls for their capacity
    std::vector<int> triangles_;
    TriangleSpans spans_;
    std::vector<SDL_Rect> fills_;
    std::optional<engine::Color> clear_;
    bool software_ = false;  // SDL's software renderer, which fills rectangles far faster than triangles
    engine::TextureId nextId_ = 1;
    int rectangleCount_ = 0;
    long long frame_ = 0;
};

}  // namespace platform
