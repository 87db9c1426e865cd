#pragma once

#include "engine/math/Vec3.h"

namespace engine {

// An axis-aligned rectangle by its bottom-left corner and its size, in canvas units or screen
// pixels (both with the origin at the bottom left, y up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so that two neighbours sharing an edge both claim it; the later drawn wins.
    constexpr bool Contains(const Vec2& point) const {
        return point.x >= x && point.x <= xMax() && point.y >= y && point.y <= yMax();
    }
    constexpr Rect Scaled(float factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
