#include "game/ui/LevelTitle.h"

#include "engine/core/GameObject.h"
#include "game/content/LevelData.h"
#include "game/level/LevelHandler.h"

namespace game {

void LevelTitle::Refresh() {
    const LevelData* live = _levelHandler ? _levelHandler->LiveLevelData() : nullptr;
    if (written_ && live == shown_) return;
    shown_ = live;
    written_ = true;
    Show(_name.Get(), live != nullptr ? live->name : std::string());
    Show(_tip.Get(), live != nullptr ? live->tip : std::string());
}

void LevelTitle::Show(engine::Text* text, const std::string& line) {
    if (text == nullptr) return;
    text->text = line;
    text->gameObject().SetActive(!line.empty());
}

}  // namespace game
