#pragma once

#include <string>

namespace engine {

// A picture drawn on a quad: an SVG file (rasterised at its on-screen pixel size) and the size
// of the quad in world units. An empty path draws nothing.
struct Sprite {
    std::string path;
    float width = 1.0f;
    float height = 1.0f;

    bool empty() const { return path.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
