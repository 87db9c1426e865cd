#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A close control: a click on the button of its own object deactivates one window.
class CloseButton : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _disableWindow;

    void Awake() override;
    void OnEnable() override;

private:
    void OnButtonClick();

    engine::Ref<engine::Button> _closeButton;
};

}  // namespace game
