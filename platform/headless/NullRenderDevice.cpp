#include "platform/headless/NullRenderDevice.h"

#include <cmath>

namespace platform {

void NullRenderDevice::SetSize(int widthPx, int heightPx) {
    width_ = widthPx;
    height_ = heightPx;
}

void NullRenderDevice::BeginFrame(const engine::Color& clear) {
    ++frames_;
    // The frame count runs on, but these two restart with each frame.
    drawCalls_ = 0;
    triangles_ = 0;
    lastClear_ = clear;
}

engine::TextureId NullRenderDevice::LoadSvg(const std::string& path, int widthPx, int heightPx) {
    // The size is part of the key: one path at 64x64 and at 128x128 gets two ids.
    auto [it, added] = textures_.try_emplace({path, {widthPx, heightPx}}, 0);
    if (added) it->second = nextId_++;
    return it->second;
}

engine::TextureId NullRenderDevice::LoadPixels(const engine::PixelImage& image) {
    if (image.empty()) return engine::kNoTexture;
    auto [it, added] = pixels_.try_emplace(image.id, 0);
    if (added) it->second = nextId_++;
    return it->second;
}

engine::TextImage NullRenderDevice::LoadText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) {
    if (text.empty() || pixelSize <= 0) return {};
    auto [it, added] = texts_.try_emplace({text, pixelSize, bold, face});
    if (added) {
        const auto size = static_cast<float>(pixelSize);
        // Four bytes at size 16 give 38.4 by 18.72, rounded up to 39 by 19.
        it->second = {nextId_++, static_cast<int>(std::ceil(0.6f * size * static_cast<float>(text.size()))),
                      static_cast<int>(std::ceil(1.17f * size))};
    }
    return it->second;
}

void NullRenderDevice::DrawGeometry(engine::TextureId /*texture*/, const std::vector<engine::Vertex>& /*vertices*/,
                                    const std::vector<int>& indices) {
    ++drawCalls_;
    triangles_ += static_cast<long long>(indices.size() / 3);
}

}  // namespace platform
