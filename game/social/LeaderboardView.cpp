#include "game/social/LeaderboardView.h"

#include "game/audio/Gamestopper.h"

namespace game {

void LeaderboardView::Open() { gameObject().SetActive(true); }

void LeaderboardView::Close() { gameObject().SetActive(false); }

// A hold of its own: closing it leaves the game stopped while another window still holds it.
void LeaderboardView::OnEnable() {
    if (_gameStopper) _gameStopper->Hold(this);
}

void LeaderboardView::OnDisable() {
    if (_gameStopper) _gameStopper->Release(this);
}

}  // namespace game
