/*
 * Turns a list of points into a thick stroke in screen pixels and submits it untextured. It is
 * registered with the renderer while enabled; drawDepth supplies its sorting depth and Draw builds
 * the mesh afresh on each call. Both pass points through WorldPoint, so local-space lines follow
 * their object.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stroke.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void LineRenderer::SetPositionCount(int n) { positions_.resize(static_cast<std::size_t>(std::max(n, 0))); }

void LineRenderer::SetPosition(int i, const Vec3& p) {
    if (i >= 0 && i < positionCount()) positions_[static_cast<std::size_t>(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions_[static_cast<std::size_t>(i)] : Vec3{};
}

void LineRenderer::OnEnable() { runtime().renderer().Add(*this); }

void LineRenderer::OnDisable() { runtime().renderer().Remove(*this); }

Vec3 LineRenderer::WorldPoint(const Vec3& p) const { return useWorldSpace ? p : transform().TransformPoint(p); }

float LineRenderer::drawDepth() const {
    // Without points there is no z range, and front() below needs an element, so the object's own
    // z stands in.
    if (positions_.empty()) return transform().position().z;
    float nearest = WorldPoint(positions_.front()).z;
    float farthest = nearest;
    for (const Vec3& p : positions_) {
        const float z = WorldPoint(p).z;
        nearest = std::min(nearest, z);
        farthest = std::max(farthest, z);
    }
    // The middle of the z range, not the average: points at 0, 0 and 6 sort at 3, not 2.
    return (nearest + farthest) * 0.5f;
}

void LineRenderer::Draw(DrawContext& context) const {
    if (positions_.size() < 2 || width <= 0.0f || color.a <= 0.0f) return;
    const float halfWidthPx = width * 0.5f * context.pixelsPerUnit();
    std::vector<Stroke::Point> points;
    points.reserve(positions_.size());
    for (const Vec3& p : positions_) points.push_back({context.ToScreen(WorldPoint(p)), halfWidthPx, color});
    Mesh mesh;
    Stroke::Append(mesh, points, {roundJoins, roundCaps});
    context.Submit(kNoTexture, mesh);
}

}  // namespace engine
