#pragma once

#include <algorithm>

#include "engine/math/Vec3.h"
#include "game/content/LevelData.h"

namespace game {

// The ground a level is played on: the 9 x 16 design area around the view's centre, scaled with
// the view's height. Its edges stop a drawn line as walls do, so no walk leaves it; beyond them
// the screen shows out of bounds, whatever the screen's shape.
struct LevelField {
    static constexpr float kAspect = 9.0f / 16.0f;

    engine::Vec2 center{0, 0};
    float width = 9.0f;
    float height = 16.0f;

    static LevelField Of(const LevelData& level) { return {level.viewCenter, level.viewHeight * kAspect, level.viewHeight}; }

    float Left() const { return center.x - width / 2; }
    float Right() const { return center.x + width / 2; }
    float Bottom() const { return center.y - height / 2; }
    float Top() const { return center.y + height / 2; }
    // Whether `point` lies inside, at least `inset` from every edge.
    bool Contains(engine::Vec2 point, float inset = 0.0f) const {
        return point.x >= Left() + inset && point.x <= Right() - inset && point.y >= Bottom() + inset && point.y <= Top() - inset;
    }
    engine::Vec2 Clamped(engine::Vec2 point) const {
        return {std::clamp(point.x, Left(), Right()), std::clamp(point.y, Bottom(), Top())};
    }
};

}  // namespace game
