#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {

// One corner of a triangle handed to a render device: screen pixels with the origin at the
// bottom left (as the camera and the pointer report them), a colour that tints the texture, and
// texture coordinates with (0, 0) at the picture's top left.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

}  // namespace engine
