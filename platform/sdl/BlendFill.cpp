#include "platform/sdl/BlendFill.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/sdl/SdlLibraries.h"

namespace platform {

namespace {

using Bytes = std::array<std::uint8_t, 4>;

// value * by / 255 rounded down, exactly for both up to 255, in 16-bit steps (SDL divides).
std::uint8_t Scaled(std::uint8_t value, std::uint16_t by) {
    const auto product = static_cast<std::uint16_t>(value * by);
    return static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
}

// A pixel's four bytes in memory order, whatever the machine's byte order.
Bytes InMemory(std::uint32_t pixel) {
    Bytes bytes{};
    std::memcpy(bytes.data(), &pixel, bytes.size());
    return bytes;
}

// Every byte of the row is scaled by what the colour lets through, then the premultiplied colour
// is added (no byte can carry: the two parts sum to at most 255) and the unused byte cleared.
void BlendRow(std::uint8_t* row, int pixels, std::uint16_t through, const Bytes& add, const Bytes& keep) {
    for (int at = 0; at < pixels * 4; at += 4) {
        for (int byte = 0; byte < 4; ++byte) {
            row[at + byte] = static_cast<std::uint8_t>((Scaled(row[at + byte], through) + add[byte]) & keep[byte]);
        }
    }
}

SDL_Rect Clipped(const SDL_Rect& r, const SDL_Rect& clip) {
    // SDL draws a rectangle with an empty side as one pixel wide on that side.
    const int x = std::max(r.x, clip.x);
    const int y = std::max(r.y, clip.y);
    const int right = std::min(r.x + std::max(r.w, 1), clip.x + clip.w);
    const int bottom = std::min(r.y + std::max(r.h, 1), clip.y + clip.h);
    return {x, y, right - x, bottom - y};
}

// SDL passes a rectangle through floats on its way to the surface.
bool ExactInFloat(int value) {
    constexpr int kExact = 1 << 24;
    return value >= -kExact && value <= kExact;
}

}  // namespace

bool CanBlendFill(const SDL_Surface& surface, const std::vector<SDL_Rect>& rectangles) {
    const Uint32 format = surface.format->format;
    const bool layout = (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888) && !SDL_MUSTLOCK(&surface);
    return layout && std::all_of(rectangles.begin(), rectangles.end(), [](const SDL_Rect& r) {
               return ExactInFloat(r.x) && ExactInFloat(r.y) && ExactInFloat(r.w) && ExactInFloat(r.h);
           });
}

void BlendFill(SDL_Surface& surface, const SDL_Color& color, const std::vector<SDL_Rect>& rectangles) {
    const unsigned alpha = color.a;
    const auto premultiplied = [alpha](unsigned channel) { return channel * alpha / 255; };
    const bool hasAlpha = surface.format->format == SDL_PIXELFORMAT_ARGB8888;
    const Bytes add = InMemory((hasAlpha ? alpha << 24 : 0U) | premultiplied(color.r) << 16 |
                               premultiplied(color.g) << 8 | premultiplied(color.b));
    const Bytes keep = InMemory(hasAlpha ? 0xffffffffU : 0x00ffffffU);
    const auto through = static_cast<std::uint16_t>(255 - alpha);
    auto* pixels = static_cast<std::uint8_t*>(surface.pixels);
    for (const SDL_Rect& rectangle : rectangles) {
        // Not the surface's clip rectangle: SDL sets that only as it draws, so after a clip
        // rectangle is taken away it still holds the old one until SDL's next drawing.
        const SDL_Rect area = Clipped(rectangle, SDL_Rect{0, 0, surface.w, surface.h});
        if (area.w <= 0 || area.h <= 0) continue;
        for (int y = area.y; y < area.y + area.h; ++y) {
            BlendRow(pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch + static_cast<std::ptrdiff_t>(area.x) * 4, area.w,
                     through, add, keep);
        }
    }
}

}  // namespace platform
