#include "game/level/HitMarks.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

HitMarks::HitMarks(std::vector<engine::LineRenderer*> rings) {
    for (engine::LineRenderer* ring : rings) _rings.emplace_back(ring);
}

namespace {
bool Near(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y) < HitMarks::kSameSpot; }
}  // namespace

void HitMarks::Mark(const std::vector<engine::Vec3>& parties) {
    std::vector<engine::Vec3> spots;
    for (const engine::Vec3& party : parties) {
        bool marked = false;
        for (const engine::Vec3& spot : spots) marked = marked || Near(spot, party);
        if (!marked) spots.push_back(party);
    }
    for (std::size_t i = 0; i < _rings.size(); ++i) {
        engine::LineRenderer* ring = _rings[i].Get();
        if (ring == nullptr) continue;
        engine::GameObject& object = ring->gameObject();
        if (i >= spots.size()) {
            object.SetActive(false);
            continue;
        }
        object.transform().SetPosition({spots[i].x, spots[i].y, object.transform().position().z});
        object.SetActive(true);
        runtime().tweens()
            .Scale(object.transform(), {kPulseScale, kPulseScale, 1.0f}, kPulseSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

std::vector<const engine::LineRenderer*> HitMarks::Shown() const {
    std::vector<const engine::LineRenderer*> shown;
    for (const auto& ring : _rings) {
        if (ring && ring->gameObject().activeInHierarchy()) shown.push_back(ring.Get());
    }
    return shown;
}

}  // namespace game
