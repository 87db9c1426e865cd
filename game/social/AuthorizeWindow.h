#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class Gamestopper;

// The sign-in window. No player is ever signed in: both of its buttons only close it, and the
// game is paused while it is open.
class AuthorizeWindow : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _authorizeButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<Gamestopper> _gameStopper;
    engine::Event<> AuthorizationWasSuccessful;  // declared for a sign-in that never happens

    void Open();
    void Close();
    void OnErrorCallback(const std::string& error);

    void OnEnable() override;

private:
    void OnButtonClick();
};

}  // namespace game
