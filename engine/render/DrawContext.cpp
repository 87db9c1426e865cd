#include "engine/render/DrawContext.h"

#include "engine/render/Camera.h"

namespace engine {

DrawContext::DrawContext(const Camera& camera, RenderDevice& device)
    : camera_(camera), device_(device), toScreen_(camera.Mapping()) {}

Vec2 DrawContext::ToScreen(const Vec3& world) const {
    const Vec3 screen = toScreen_(world);
    return {screen.x, screen.y};
}

float DrawContext::pixelsPerUnit() const { return toScreen_.pixelsPerUnit; }

void DrawContext::UseTexture(TextureId texture) {
    if (texture == pendingTexture_) return;
    Flush();
    pendingTexture_ = texture;
}

void DrawContext::Submit(TextureId texture, const Mesh& mesh) {
    if (mesh.empty()) return;
    UseTexture(texture);
    // Taken after UseTexture, whose flush may empty the batch; an earlier value would point the
    // indices past the new vertices.
    const int base = static_cast<int>(pending_.vertices.size());
    pending_.vertices.insert(pending_.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    pending_.indices.reserve(pending_.indices.size() + mesh.indices.size());
    for (int index : mesh.indices) pending_.indices.push_back(base + index);
}

void DrawContext::SubmitQuad(TextureId texture, const std::array<Vec3, 4>& corners, const Color& color) {
    static constexpr std::array<Vec2, 4> kUv{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};
    UseTexture(texture);
    const int base = static_cast<int>(pending_.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) pending_.AddVertex(ToScreen(corners[i]), color, kUv[i]);
    // With four vertices already pending, base is 4 and the triangles are 4, 5, 6 and 4, 6, 7.
    pending_.AddTriangle(base, base + 1, base + 2);
    pending_.AddTriangle(base, base + 2, base + 3);
}

void DrawContext::Flush() {
    if (!pending_.empty()) device_.DrawGeometry(pendingTexture_, pending_.vertices, pending_.indices);
    pending_.Clear();
}

}  // namespace engine
