/*
 * Builds the ring's outline and switches its renderer according to whether the enemy has a target.
 */
#include "game/hazards/SightRing.h"

#include <cmath>
#include <vector>

namespace game {

void SightRing::Shape(engine::LineRenderer& ring, float radius) {
    std::vector<engine::Vec3> points;
    // The bound is inclusive: 48 segments need 49 points, the last at the full turn, back on the
    // first.
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / kSegments;
        points.push_back({radius * std::cos(a), radius * std::sin(a), 0.0f});
    }
    ring.useWorldSpace = false;
    ring.SetPositions(points);
}

void SightRing::Update() {
    if (!_ring) return;
    const bool chasing = _movement && _movement->enabled() && _movement->Target() != nullptr;
    if (_ring->enabled() == chasing) _ring->SetEnabled(!chasing);
}

}  // namespace game
