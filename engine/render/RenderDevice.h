#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Vertex.h"

namespace engine {

// A texture the device made; kNoTexture draws plain coloured triangles. Ids are never reused, so
// an id the device has since let go of simply draws nothing.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

// The typefaces a text can ask for: Plain is DejaVu Sans; Rounded is the interface's friendly
// rounded face (Comfortaa where installed, else Plain).
enum class FontFace { Rounded, Plain };

// A line of text the device rasterised, and its size in pixels (the height is the font's line
// height, so lines stack by it).
struct TextImage {
    TextureId texture = kNoTexture;
    int width = 0;
    int height = 0;
};

// How much room a line of text takes, in pixels, as LoadText would draw it.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// Where frames are drawn: the SDL renderer of a window or of an offscreen surface, or nothing.
class RenderDevice {
public:
    virtual ~RenderDevice();

    virtual void BeginFrame(const Color& clear) = 0;
    virtual void EndFrame() = 0;
    // The picture rasterised at exactly this many pixels, cached by (path, size); kNoTexture when
    // the file cannot be read or parsed.
    virtual TextureId LoadSvg(const std::string& path, int widthPx, int heightPx) = 0;
    // One line of UTF-8 text in white on clear (tint it through the vertex colour), with an em
    // of pixelSize pixels, cached by (text, size, bold, face); no texture for empty text or when
    // no font can be found.
    virtual TextImage LoadText(const std::string& text, int pixelSize, bool bold, FontFace face) = 0;
    // The extent of that line; a device that can tell it without rasterising says so by
    // overriding this (by default the line is loaded and its image measured).
    virtual TextExtent MeasureText(const std::string& text, int pixelSize, bool bold, FontFace face);
    // Screen-space vertices (see Vertex); three indices per triangle.
    virtual void DrawGeometry(TextureId texture, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace engine
