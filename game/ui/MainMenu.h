#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class LevelHandler;

// The start screen: the level counter ("LEVEL 7/300") and the play button, which hides the menu
// and builds the saved level. The hub's back buttons show it again.
class MainMenu : public engine::Behaviour {
public:
    engine::Ref<LevelHandler> _levelHandler;
    engine::Ref<engine::Button> _playButton;
    float _fadeDuration = 0.2f;
    engine::Ref<engine::Text> _levelCounter;

    void SetCounter();
    void Show();

    void OnEnable() override;
    void Start() override;

private:
    void Hide();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    int _index = 0;
};

}  // namespace game
