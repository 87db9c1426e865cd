#include "game/ui/MainMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/level/LevelHandler.h"
#include "game/ui/PanelTweens.h"

namespace game {

void MainMenu::Start() { SetCounter(); }

void MainMenu::OnEnable() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (_playButton) Subscribe(_playButton->onClick, &MainMenu::Hide);
}

void MainMenu::SetCounter() {
    _index = LevelNumberToShow(_levelHandler.Get());
    // The count of levels shown is fixed, whatever the number of templates.
    if (_levelCounter) _levelCounter->text = "LEVEL " + std::to_string(_index) + "/300";
}

void MainMenu::Show() {
    gameObject().SetActive(true);
    if (_canvasGroup) PanelTweens::Fade(runtime(), *_canvasGroup, 1.0f, _fadeDuration);
}

// The fade goes on while the menu is inactive, so a later Show fades in from 0. Deactivating
// removes this handler, so a second quick press builds nothing more.
void MainMenu::Hide() {
    if (_canvasGroup) PanelTweens::Fade(runtime(), *_canvasGroup, 0.0f, _fadeDuration);
    if (_levelHandler) _levelHandler->SpawnCurrentLevel();
    gameObject().SetActive(false);
}

}  // namespace game
