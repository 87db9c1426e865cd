#include "game/ui/OptionsPanel.h"

#include "engine/core/GameObject.h"
#include "game/audio/Gamestopper.h"
#include "game/ui/PanelTweens.h"

namespace game {

void OptionsPanel::OnEnable() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (_crossButton) Subscribe(_crossButton->onClick, &OptionsPanel::ClosePanel);
}

void OptionsPanel::ShowPanel() {
    if (_gameStopper) _gameStopper->Hold(this);
    PanelTweens::PopIn(runtime(), transform(), _canvasGroup.Get(), _offset, _duration);
}

void OptionsPanel::ClosePanel() {
    PanelTweens::Shrink(runtime(), transform(), _canvasGroup.Get(), _duration);
    if (_gameStopper) _gameStopper->Release(this);
}

}  // namespace game
