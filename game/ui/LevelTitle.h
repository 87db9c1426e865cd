#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class LevelHandler;
struct LevelData;

// Under the in-game caption: the live level's name and, for a level that brings in a rule, its
// one-line tip. Each text shows only while it has something to say, and both follow whatever
// level is live (a rebuilt, advanced or skipped one alike), since they are read from it.
class LevelTitle : public engine::Behaviour {
public:
    engine::Ref<LevelHandler> _levelHandler;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _tip;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    static void Show(engine::Text* text, const std::string& line);

    const LevelData* shown_ = nullptr;
    bool written_ = false;
};

}  // namespace game
