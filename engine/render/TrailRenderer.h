#pragma once

#include <deque>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Drawable.h"

namespace engine {

// A ribbon behind its moving object. Each frame (after the tweens) it adds a point once the
// object has moved more than minVertexDistance from the last one; each point lives `time`
// seconds of game time, so a time scale of 0 freezes the trail. The colour runs from startColor
// at the object to endColor at the oldest end; fade it out with an endColor alpha of 0.
class TrailRenderer : public Behaviour, public Drawable {
public:
    float time = 1.0f;
    float width = 0.2f;
    std::optional<float> endWidth;  // unset: the same as width
    float minVertexDistance = 0.05f;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    bool emitting = true;
    int sortingOrder = 0;

    void Clear() { points_.clear(); }
    int pointCount() const { return static_cast<int>(points_.size()); }

    void OnEnable() override;
    void OnDisable() override;

    int drawOrder() const override { return sortingOrder; }
    float drawDepth() const override;
    void Advance(float gameDeltaSeconds) override;
    void Draw(DrawContext& context) const override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    double Now() const;

    std::deque<Point> points_;  // oldest first
};

}  // namespace engine
