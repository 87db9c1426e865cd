#include "game/social/LeaderBoardButton.h"

namespace game {

void LeaderBoardButton::OnEnable() {
    if (_leaderBoardButton) Subscribe(_leaderBoardButton->onClick, &LeaderBoardButton::OnButtonClick);
}

}  // namespace game
