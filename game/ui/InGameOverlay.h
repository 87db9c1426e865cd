#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class UIHandler;

// The screen during play: its caption shows the number of the level being played ("LEVEL 7").
class InGameOverlay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _text;
    engine::Ref<UIHandler> _ui;

    void SetLevelText();
    void ChangeLevelIndexText();

    void OnEnable() override;
    void Start() override;

private:
    int _index = 0;
};

}  // namespace game
