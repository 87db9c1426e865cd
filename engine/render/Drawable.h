#pragma once

namespace engine {

class DrawContext;

// Something the Renderer draws each frame. Behaviours that draw implement it and register with
// the runtime's renderer while they are enabled.
class Drawable {
public:
    virtual ~Drawable() = default;

    // Lower orders are drawn first; within an order, larger z (farther from the camera) first.
    virtual int drawOrder() const = 0;
    virtual float drawDepth() const = 0;
    // Called once per frame on game time, with or without a device, before anything is drawn:
    // the place for state that has to move on in headless runs too. The empty default marks the
    // drawable, which the renderer then stops calling (most only draw).
    virtual void Advance(float /*gameDeltaSeconds*/) { advances_ = false; }
    // Must not change state: a screenshot may draw the same frame a second time.
    virtual void Draw(DrawContext& context) const = 0;

private:
    friend class Renderer;
    bool advances_ = true;
};

}  // namespace engine
