#include "platform/headless/NullRenderDevice.h"

namespace platform {

void NullRenderDevice::SetSize(int widthPx, int heightPx) {
    width_ = widthPx;
    height_ = heightPx;
}

void NullRenderDevice::BeginFrame(const engine::Color& clear) {
    ++frames_;
    drawCalls_ = 0;
    triangles_ = 0;
    lastClear_ = clear;
}

engine::TextureId NullRenderDevice::LoadSvg(const std::string& path, int widthPx, int heightPx) {
    auto [it, added] = textures_.try_emplace({path, {widthPx, heightPx}}, 0);
    if (added) it->second = static_cast<engine::TextureId>(textures_.size());
    return it->second;
}

void NullRenderDevice::DrawGeometry(engine::TextureId /*texture*/, const std::vector<engine::Vertex>& /*vertices*/,
                                    const std::vector<int>& indices) {
    ++drawCalls_;
    triangles_ += static_cast<long long>(indices.size() / 3);
}

}  // namespace platform
