#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/math/Rect.h"

namespace app {

// One rectangle of another device, seen as a whole screen: what a runtime draws on it lands in
// that rectangle, clipped to it (a level's ground reaches well past its view), and a new frame
// clears the rectangle only. Pictures and text come from the outer device, so every region
// shares its cache. The outer device's own frame is begun and ended by its owner.
class RegionDevice : public engine::RenderDevice {
public:
    // `area` is in the outer device's pixels, origin at the bottom left, as vertices are.
    RegionDevice(engine::RenderDevice& outer, const engine::Rect& area) : outer_(outer), area_(area) {}

    void BeginFrame(const engine::Color& clear) override;
    void EndFrame() override {}
    engine::TextureId LoadSvg(const std::string& path, int widthPx, int heightPx) override;
    engine::TextImage LoadText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) override;
    void DrawGeometry(engine::TextureId texture, const std::vector<engine::Vertex>& vertices,
                      const std::vector<int>& indices) override;
    int width() const override;
    int height() const override;

    // The part of the triangle inside the rectangle from (0, 0) to `size`, as a convex polygon
    // (no corners when it lies outside), colours and texture coordinates carried along.
    static std::vector<engine::Vertex> Clipped(const engine::Vertex& a, const engine::Vertex& b, const engine::Vertex& c,
                                               const engine::Vec2& size);

private:
    engine::RenderDevice& outer_;
    engine::Rect area_;
};

}  // namespace app
