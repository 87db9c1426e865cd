#include "game/audio/WindowPause.h"

#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "game/audio/Gamestopper.h"

namespace game {

WindowPause::WindowPause(Gamestopper* gameStopper) : _wired(gameStopper != nullptr), _gameStopper(gameStopper) {}

void WindowPause::OnEnable() {
    if (!_wired) {
        const auto found = runtime().world().FindObjectsOfType<Gamestopper>();
        _gameStopper = found.empty() ? nullptr : found.front();
    }
    if (_gameStopper) _gameStopper->Hold(this);
}

void WindowPause::OnDisable() {
    if (_gameStopper) _gameStopper->Release(this);
}

}  // namespace game
