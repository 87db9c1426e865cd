/*
 * Makes drawing meant for a whole screen land in one rectangle of another device. Triangles arrive
 * in coordinates local to the rectangle, are clipped there against its four sides, then shifted by
 * the rectangle's origin and passed on in one call. BeginFrame takes the same path, which keeps
 * the clearing within the rectangle, while pictures and text are loaded straight from the outer
 * device.
 */
#include "app/RegionDevice.h"

#include <cmath>
#include <functional>

namespace app {

namespace {

engine::Vertex Between(const engine::Vertex& a, const engine::Vertex& b, float t) {
    return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
            engine::Lerp(a.color, b.color, t),
            {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
}

// One step of Sutherland-Hodgman: keeps the part of the polygon where `inside` (a signed
// distance) is at least 0.
std::vector<engine::Vertex> KeepInside(const std::vector<engine::Vertex>& polygon,
                                       const std::function<float(const engine::Vec2&)>& inside) {
    std::vector<engine::Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const engine::Vertex& from = polygon[i];
        const engine::Vertex& to = polygon[(i + 1) % polygon.size()];
        const float dFrom = inside(from.position);
        const float dTo = inside(to.position);
        if (dFrom >= 0.0f) kept.push_back(from);
        // An edge crosses the border only when the signs differ, so the divisor is not 0.
        // Distances 3 and -1 give t = 3 / 4: the new corner lies three quarters of the way to
        // `to`.
        if ((dFrom >= 0.0f) != (dTo >= 0.0f)) kept.push_back(Between(from, to, dFrom / (dFrom - dTo)));
    }
    return kept;
}

}  // namespace

std::vector<engine::Vertex> RegionDevice::Clipped(const engine::Vertex& a, const engine::Vertex& b, const engine::Vertex& c,
                                                  const engine::Vec2& size) {
    // Each pass cuts along one side and feeds the next. A cut adds at most one corner to a convex
    // polygon, so a triangle ends with at most 7.
    std::vector<engine::Vertex> polygon{a, b, c};
    polygon = KeepInside(polygon, [](const engine::Vec2& p) { return p.x; });
    polygon = KeepInside(polygon, [&size](const engine::Vec2& p) { return size.x - p.x; });
    polygon = KeepInside(polygon, [](const engine::Vec2& p) { return p.y; });
    polygon = KeepInside(polygon, [&size](const engine::Vec2& p) { return size.y - p.y; });
    return polygon.size() >= 3 ? polygon : std::vector<engine::Vertex>{};
}

void RegionDevice::BeginFrame(const engine::Color& clear) {
    const engine::Vec2 size{area_.width, area_.height};
    const std::vector<engine::Vertex> corners{
        {{0, 0}, clear, {0, 1}}, {{size.x, 0}, clear, {1, 1}}, {{size.x, size.y}, clear, {1, 0}}, {{0, size.y}, clear, {0, 0}}};
    DrawGeometry(engine::kNoTexture, corners, {0, 1, 2, 0, 2, 3});
}

engine::TextureId RegionDevice::LoadSvg(const std::string& path, int widthPx, int heightPx) {
    return outer_.LoadSvg(path, widthPx, heightPx);
}

engine::TextImage RegionDevice::LoadText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) {
    return outer_.LoadText(text, pixelSize, bold, face);
}

void RegionDevice::DrawGeometry(engine::TextureId texture, const std::vector<engine::Vertex>& vertices,
                                const std::vector<int>& indices) {
    const engine::Vec2 size{area_.width, area_.height};
    std::vector<engine::Vertex> out;
    std::vector<int> fan;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto at = [&](std::size_t k) { return vertices[static_cast<std::size_t>(indices[i + k])]; };
        const std::vector<engine::Vertex> polygon = Clipped(at(0), at(1), at(2), size);
        const int first = static_cast<int>(out.size());
        // A convex polygon splits into a fan around its first corner: 5 corners starting at index
        // 3 give 3-4-5, 3-5-6 and 3-6-7. Testing k + 1 < size, not k < size - 1, keeps the
        // unsigned size of an empty polygon from wrapping round.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            fan.insert(fan.end(), {first, first + static_cast<int>(k), first + static_cast<int>(k) + 1});
        }
        // Each corner is copied and shifted only now, since the clipping works on a rectangle that
        // starts at (0, 0).
        for (engine::Vertex corner : polygon) {
            corner.position.x += area_.x;
            corner.position.y += area_.y;
            out.push_back(corner);
        }
    }
    if (!fan.empty()) outer_.DrawGeometry(texture, out, fan);
}

// Rounded rather than cut off: a width of 269.6 is reported as 270.
int RegionDevice::width() const { return static_cast<int>(std::lround(area_.width)); }

int RegionDevice::height() const { return static_cast<int>(std::lround(area_.height)); }

}  // namespace app
