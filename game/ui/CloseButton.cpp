#include "game/ui/CloseButton.h"

#include "engine/core/GameObject.h"

namespace game {

// Must run before OnEnable, which binds nothing while the button is unset.
void CloseButton::Awake() { _closeButton = gameObject().GetComponent<engine::Button>(); }

void CloseButton::OnEnable() {
    if (_closeButton) Subscribe(_closeButton->onClick, &CloseButton::OnButtonClick);
}

void CloseButton::OnButtonClick() {
    if (_disableWindow) _disableWindow->gameObject().SetActive(false);
}

}  // namespace game
