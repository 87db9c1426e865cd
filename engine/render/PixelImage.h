#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

// A picture already rasterised, to be drawn as it is: rows from the top, four bytes a pixel
// (red, green, blue, alpha, not premultiplied). Its id is its own for the life of the process,
// so a device keeps one texture for it.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = NextId();

    bool empty() const { return width <= 0 || height <= 0; }

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
};

}  // namespace engine
