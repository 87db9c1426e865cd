#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class Gamestopper;

// The final panel: pops in by scaling and, when shown, moves the saved level index on by one;
// its close button shrinks it away. It stays active and is hidden by its scale alone. While it
// is shown the game is held stopped, so its pop-in and shrink run on the frame clock.
class FinalGameUI : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<Gamestopper> _gameStopper;

    static constexpr float _duration = 0.3f;
    static constexpr engine::Vec3 _offset{0.1f, 0.1f, 0.1f};

    void ShowPanel();
    void ClosePanel();

    void OnEnable() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace game
