#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Tessellates a thick polyline in screen pixels into triangles. Joins meet without overlap (the
// inner side shares one corner, the outer side is a round or bevelled wedge), so a translucent
// stroke blends evenly; only very sharp turns on segments shorter than the width fall back to
// overlapping corners.
class Stroke {
public:
    struct Point {
        Vec2 position;
        float halfWidth = 1.0f;
        Color color;
    };
    struct Style {
        bool roundJoins = true;
        bool roundCaps = true;
    };

    // Needs two distinct points; draws nothing otherwise.
    static void Append(Mesh& mesh, const std::vector<Point>& points, const Style& style);
};

}  // namespace engine
