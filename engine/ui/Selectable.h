#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {

class Graphic;

// The part of a control that takes the pointer (see PointerRouter) and shows its state on a
// graphic: pressedTint while a press that began on it is held, disabledTint while it is not
// interactable. Presses reach it through any raycast target on its object or below it.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    // Empty: the first Graphic on this object.
    Ref<Graphic> targetGraphic;
    Color pressedTint{0.72f, 0.72f, 0.72f, 1.0f};
    Color disabledTint{0.8f, 0.8f, 0.8f, 0.5f};

    // Its own flag, enabled and active, and no CanvasGroup from its object up to the canvas
    // that says otherwise.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    // How its graphic shows the state: disabledTint, pressedTint or white.
    Color StateTint() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Screen pixels. releasedOver: the pointer came up over this control while it could still
    // be used, which for a button is a click.
    virtual void OnPointerDown(const Vec2& /*screenPx*/) {}
    virtual void OnPointerDrag(const Vec2& /*screenPx*/) {}
    virtual void OnPointerUp(const Vec2& /*screenPx*/, bool /*releasedOver*/) {}

private:
    friend class PointerRouter;
    void BeginPress(const Vec2& screenPx);
    void Drag(const Vec2& screenPx) { OnPointerDrag(screenPx); }
    void EndPress(const Vec2& screenPx, bool releasedOver);
    Graphic* Target() const;

    bool pressed_ = false;
};

}  // namespace engine
