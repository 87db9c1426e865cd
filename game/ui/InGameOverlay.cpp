#include "game/ui/InGameOverlay.h"

#include <string>

#include "game/level/LevelHandler.h"
#include "game/ui/UIHandler.h"

namespace game {

// The caption starts from the saved level, not from an empty count: a first level reads LEVEL 1.
void InGameOverlay::Start() { SetLevelText(); }

void InGameOverlay::OnEnable() {
    if (_ui) Subscribe(_ui->NextClicked, &InGameOverlay::SetLevelText);
}

void InGameOverlay::SetLevelText() {
    _index = LevelNumberToShow(_ui ? _ui->_levelHandler.Get() : nullptr);
    ChangeLevelIndexText();
}

void InGameOverlay::ChangeLevelIndexText() {
    if (_text) _text->text = "LEVEL " + std::to_string(_index);
}

}  // namespace game
