#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class Gamestopper;

// The options window: pops in by scaling when the hub's options button asks, and shrinks away
// on its cross button. It stays active; scale 0 and a non-interactable group hide it. While it
// is shown the game is held stopped, so its pop-in and shrink run on the frame clock.
class OptionsPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _crossButton;
    engine::Ref<Gamestopper> _gameStopper;

    static constexpr engine::Vec3 _offset{0.1f, 0.1f, 0.1f};
    static constexpr float _duration = 0.3f;

    void ShowPanel();

    void OnEnable() override;

private:
    void ClosePanel();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace game
