#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Gamestopper;

// Holds the game stopped while its window is active, so a level never runs on unseen under it.
// A window of the start-up scene that outlives it (an update dialog, the advert view) is given no
// Gamestopper: it looks for the game scene's one each time it opens, and holds nothing while
// there is none (the launch goes on under it).
class WindowPause : public engine::Behaviour {
public:
    explicit WindowPause(Gamestopper* gameStopper = nullptr);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _wired;
    engine::Ref<Gamestopper> _gameStopper;
};

}  // namespace game
