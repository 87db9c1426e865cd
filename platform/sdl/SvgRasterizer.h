#pragma once

#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace platform {

// Turns SVG files into pixels with SDL_image. Each file is read once and kept in memory, because
// a sprite is rasterised again whenever its on-screen size changes.
class SvgRasterizer {
public:
    // A new surface (the caller frees it) with the picture scaled to fit widthPx x heightPx,
    // keeping its aspect; nullptr if the file cannot be read or parsed.
    SDL_Surface* Rasterize(const std::string& path, int widthPx, int heightPx);
    // The same from the picture's text, on any thread.
    static SDL_Surface* FromText(const std::string& svg, int widthPx, int heightPx);
    int rasterizeCount() const { return rasterizeCount_; }

private:
    const std::string* Source(const std::string& path);

    std::unordered_map<std::string, std::string> sources_;  // an empty text: the file was unreadable
    int rasterizeCount_ = 0;
};

}  // namespace platform
