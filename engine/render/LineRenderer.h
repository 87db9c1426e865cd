#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Drawable.h"

namespace engine {

// A thick polyline through its positions, in world space or (useWorldSpace = false) in its
// object's local space. Joins and caps are round unless turned off (then bevelled and flat).
// It sorts by the z of the middle of its points.
class LineRenderer : public Behaviour, public Drawable {
public:
    float width = 0.2f;  // world units
    Color color;
    bool roundJoins = true;
    bool roundCaps = true;
    int sortingOrder = 0;
    bool useWorldSpace = true;

    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int n);
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Indices outside 0..positionCount()-1 are ignored (and read as the origin).
    void SetPosition(int i, const Vec3& p);
    Vec3 GetPosition(int i) const;
    void SetPositions(const std::vector<Vec3>& points) { positions_ = points; }
    void AddPosition(const Vec3& p) { positions_.push_back(p); }
    const std::vector<Vec3>& positions() const { return positions_; }

    void OnEnable() override;
    void OnDisable() override;

    int drawOrder() const override { return sortingOrder; }
    float drawDepth() const override;
    void Draw(DrawContext& context) const override;

private:
    Vec3 WorldPoint(const Vec3& p) const;

    std::vector<Vec3> positions_;
};

}  // namespace engine
