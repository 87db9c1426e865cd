#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerUp(const Vec2& /*screenPx*/, bool releasedOver) {
    if (releasedOver) onClick.Raise();
}

}  // namespace engine
