#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/render/RenderDevice.h"

namespace platform {

// A device that draws nothing, for headless runs that still want the full render path (the
// camera's screen size, texture requests, geometry) exercised and counted, e.g. in benchmarks.
// Textures are ids only; no file is read, and text is measured by a rough rule (0.6 em per
// byte, a line of 1.17 em) so that layouts still get sizes.
class NullRenderDevice : public engine::RenderDevice {
public:
    explicit NullRenderDevice(int widthPx = 1080, int heightPx = 1920) : width_(widthPx), height_(heightPx) {}

    void SetSize(int widthPx, int heightPx);

    void BeginFrame(const engine::Color& clear) override;
    void EndFrame() override {}
    engine::TextureId LoadSvg(const std::string& path, int widthPx, int heightPx) override;
    engine::TextureId LoadPixels(const engine::PixelImage& image) override;
    engine::TextImage LoadText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) override;
    void DrawGeometry(engine::TextureId texture, const std::vector<engine::Vertex>& vertices,
                      const std::vector<int>& indices) override;
    int width() const override { return width_; }
    int height() const override { return height_; }

    long long frames() const { return frames_; }
    // Of the last frame begun.
    int drawCalls() const { return drawCalls_; }
    long long triangles() const { return triangles_; }
    const engine::Color& lastClear() const { return lastClear_; }

private:
    int width_;
    int height_;
    std::map<std::pair<std::string, std::pair<int, int>>, engine::TextureId> textures_;
    std::map<std::tuple<std::string, int, bool, engine::FontFace>, engine::TextImage> texts_;
    std::map<std::uint64_t, engine::TextureId> pixels_;
    engine::TextureId nextId_ = 1;
    long long frames_ = 0;
    int drawCalls_ = 0;
    long long triangles_ = 0;
    engine::Color lastClear_;
};

}  // namespace platform
