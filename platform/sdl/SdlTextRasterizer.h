#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/RenderDevice.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Turns a line of text into pixels with SDL_ttf and the face's font file (see FontLocator). A font
// is opened once per (pixel size, bold, face) and kept, because the same labels are drawn every frame.
// Without a font file every request fails, and the log says so once, naming the places tried.
class SdlTextRasterizer {
public:
    SdlTextRasterizer() = default;
    ~SdlTextRasterizer();
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    // A new surface (the caller frees it): the text in white on clear, anti-aliased, one line,
    // as tall as the font's line height; nullptr for empty text or when there is no font.
    SDL_Surface* Rasterize(const std::string& text, int pixelSize, bool bold, engine::FontFace face);
    // The size Rasterize would give, without making the pixels; nothing when there is no font.
    engine::TextExtent Measure(const std::string& text, int pixelSize, bool bold, engine::FontFace face);
    int rasterizeCount() const { return rasterizeCount_; }

private:
    TTF_Font* Font(int pixelSize, bool bold, engine::FontFace face);
    const std::string& FontPath(bool bold, engine::FontFace face);
    bool Start();

    std::map<std::tuple<int, bool, engine::FontFace>, TTF_Font*> fonts_;
    std::map<std::pair<bool, engine::FontFace>, std::string> paths_;  // an empty path: looked for and not found
    bool started_ = false;
    bool failed_ = false;
    int rasterizeCount_ = 0;
};

}  // namespace platform
