#include "game/ui/FinalGameUI.h"

#include "engine/core/GameObject.h"
#include "game/audio/Gamestopper.h"
#include "game/level/LevelIndexSaver.h"
#include "game/ui/PanelTweens.h"

namespace game {

void FinalGameUI::OnEnable() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (_closeButton) Subscribe(_closeButton->onClick, &FinalGameUI::ClosePanel);
}

void FinalGameUI::ShowPanel() {
    if (_gameStopper) _gameStopper->Hold(this);
    PanelTweens::PopIn(runtime(), transform(), _canvasGroup.Get(), _offset, _duration);
    // Only the stored index moves: the level on screen and the captions keep theirs until the
    // next rebuild.
    LevelIndexSaver::SaveLevel(LevelIndexSaver::Next(LevelIndexSaver::LoadLevel()));
}

void FinalGameUI::ClosePanel() {
    PanelTweens::Shrink(runtime(), transform(), _canvasGroup.Get(), _duration);
    if (_gameStopper) _gameStopper->Release(this);
}

}  // namespace game
