#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when a press that began on it comes up over it again while it is interactable.
class Button : public Selectable {
public:
    Event<> onClick;

    // Raised with the button for every click of any button, just before its onClick: one place
    // for tools that follow what was clicked.
    static Event<Button&>& AnyClicked();

protected:
    void OnPointerUp(const Vec2& screenPx, bool releasedOver) override;
};

}  // namespace engine
