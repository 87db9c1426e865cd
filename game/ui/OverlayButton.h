#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Places an on-screen button for the phone layout or the desktop one: an anchored position and a
// square size each. Built for phones, it always takes the phone placement when asked.
class OverlayButton : public engine::Behaviour {
public:
    // Desktop
    engine::Vec3 _desktopPosition;
    int _desktopSize = 0;
    // Mobile
    engine::Vec3 _mobilePosition;
    int _mobileSize = 0;

    void CheckPlatform();
    void SetMobileSize();
    void SetDesktopSize();

    void Awake() override;

private:
    void Place(const engine::Vec3& position, int size);

    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game
