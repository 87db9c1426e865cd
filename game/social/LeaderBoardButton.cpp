/*
 * Binds the button's click to an empty handler on enable and removes it on disable, keeping the
 * two paired.
 */
#include "game/social/LeaderBoardButton.h"

namespace game {

void LeaderBoardButton::OnEnable() {
    if (_leaderBoardButton) _leaderBoardButton->onClick.Add(this, &LeaderBoardButton::OnButtonClick);
}

void LeaderBoardButton::OnDisable() {
    if (_leaderBoardButton) _leaderBoardButton->onClick.Remove(this, &LeaderBoardButton::OnButtonClick);
}

}  // namespace game
