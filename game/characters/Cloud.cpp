/*
 * Plays the fight sound on the first enabling; later ones return early.
 */
#include "game/characters/Cloud.h"

namespace game {

void Cloud::OnEnable() {
    if (_shownBefore) return;
    _shownBefore = true;
    if (_fightSound) _fightSound->Play();
}

}  // namespace game
