#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps the level's view clear of the game screen's bars: the caption and top buttons above, the
// play buttons and the banner's place below. The bars are in the canvas units of the canvas on
// this object; each frame the main camera is told what share of the screen they take, so the
// level's design area always shows whole between them, whatever the screen's shape.
class PlayAreaInsets : public engine::Behaviour {
public:
    float _topBar = 200.0f;
    float _bottomBar = 360.0f;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply() const;
};

}  // namespace game
