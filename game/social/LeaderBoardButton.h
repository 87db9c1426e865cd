#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The main menu's leaderboard button: its own handler does nothing (the scene binds the window's
// Open to the same button).
class LeaderBoardButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _leaderBoardButton;

    void OnEnable() override;

private:
    void OnButtonClick() {}
};

}  // namespace game
