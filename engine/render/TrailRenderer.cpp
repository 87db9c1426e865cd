/*
 * Records where the object has been as points stamped with game time, and draws them as one
 * tapering, colour-fading stroke. Advance drops expired points and adds new ones; Draw leaves the
 * points alone and derives width and colour from their age, so it can be repeated for the same
 * frame.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stroke.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void TrailRenderer::OnEnable() { runtime().renderer().Add(*this); }

void TrailRenderer::OnDisable() { runtime().renderer().Remove(*this); }

float TrailRenderer::drawDepth() const { return transform().position().z; }

double TrailRenderer::Now() const { return runtime().time().time; }

void TrailRenderer::Advance(float /*gameDeltaSeconds*/) {
    // Ages are read off the game clock rather than summed, so they cannot drift.
    const double now = Now();
    while (!points_.empty() && now - points_.front().born >= static_cast<double>(time)) points_.pop_front();
    if (!emitting || time <= 0.0f) return;
    const Vec3 here = transform().position();
    if (points_.empty() || Distance(points_.back().position, here) > minVertexDistance) points_.push_back({here, now});
}

void TrailRenderer::Draw(DrawContext& context) const {
    if (points_.empty() || time <= 0.0f) return;
    const double now = Now();
    const float pixelsPerUnit = context.pixelsPerUnit();
    const float tailWidth = endWidth.value_or(width);
    auto point = [&](const Vec3& position, double born) {
        const float age = std::clamp(static_cast<float>((now - born) / static_cast<double>(time)), 0.0f, 1.0f);
        // With time 1, width 0.2 and endWidth 0, a point born 0.25 seconds ago is 0.15 units wide.
        const float w = width + (tailWidth - width) * age;
        return Stroke::Point{context.ToScreen(position), w * 0.5f * pixelsPerUnit, Lerp(startColor, endColor, age)};
    };
    std::vector<Stroke::Point> stroke;
    stroke.reserve(points_.size() + 1);
    for (const Point& p : points_) stroke.push_back(point(p.position, p.born));
    // The ribbon reaches the object itself, not just the last point it left behind.
    stroke.push_back(point(transform().position(), now));
    Mesh mesh;
    Stroke::Append(mesh, stroke, {true, true});
    context.Submit(kNoTexture, mesh);
}

}  // namespace engine
