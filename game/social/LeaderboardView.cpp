#include "game/social/LeaderboardView.h"

#include "game/audio/Gamestopper.h"

namespace game {

void LeaderboardView::Open() { gameObject().SetActive(true); }

void LeaderboardView::Close() { gameObject().SetActive(false); }

// Not counted: each close resumes the game, whatever other window is still open.
void LeaderboardView::OnEnable() {
    if (_gameStopper) _gameStopper->Stop();
}

void LeaderboardView::OnDisable() {
    if (_gameStopper) _gameStopper->Play();
}

}  // namespace game
