/*
 * Keeps an enabled sprite registered with the renderer and draws it as one textured quad. Drawing
 * takes the object's transform to world corners, measures their edges on screen, asks the device
 * for a raster of that size and submits the quad with the tint.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Larger than any phone screen; keeps a runaway scale from asking for a giant raster.
constexpr int kMaxRasterPx = 4096;

// Measures an edge by its length, not its x or y extent, so turning a sprite in the screen plane
// doesn't change its raster size: an edge of (30, 40) gives 50 pixels. The lower bound of 1 keeps
// a tiny sprite from asking for an empty raster.
int RasterSize(const Vec2& from, const Vec2& to) {
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    return std::clamp(static_cast<int>(std::lround(length)), 1, kMaxRasterPx);
}

}  // namespace

void SpriteRenderer::OnEnable() { runtime().renderer().Add(*this); }

void SpriteRenderer::OnDisable() { runtime().renderer().Remove(*this); }

float SpriteRenderer::drawDepth() const { return transform().position().z; }

void SpriteRenderer::Draw(DrawContext& context) const {
    if (sprite_.empty() || color_.a <= 0.0f) return;
    const float halfWidth = sprite_.width * 0.5f;
    const float halfHeight = sprite_.height * 0.5f;
    const Transform& t = transform();
    // Counter-clockwise from the bottom left; the size measurements below rely on corners 1 and 3
    // being the neighbours of corner 0.
    const std::array<Vec3, 4> corners{t.TransformPoint({-halfWidth, -halfHeight, 0}),
                                      t.TransformPoint({halfWidth, -halfHeight, 0}),
                                      t.TransformPoint({halfWidth, halfHeight, 0}),
                                      t.TransformPoint({-halfWidth, halfHeight, 0})};
    const Vec2 bottomLeft = context.ToScreen(corners[0]);
    const int widthPx = RasterSize(bottomLeft, context.ToScreen(corners[1]));
    const int heightPx = RasterSize(bottomLeft, context.ToScreen(corners[3]));
    const TextureId texture = context.device().LoadSvg(sprite_.path, widthPx, heightPx);
    if (texture == kNoTexture) return;
    context.SubmitQuad(texture, corners, color_);
}

}  // namespace engine
