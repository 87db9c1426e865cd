#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps the level's view clear of the game screen's bars: the caption, the level's name and tip
// and the top buttons above, the play buttons and the banner's place below. The bars are in the
// canvas units of the canvas on this object; each frame the main camera is told what share of
// the screen they take, so the level's design area always shows whole between them, whatever
// the screen's shape. The top bar reaches `_gap` below the lowest of `_topBarPieces` that is
// showing (a tip makes it deeper), and is `_topBar` deep at the least.
class PlayAreaInsets : public engine::Behaviour {
public:
    float _topBar = 200.0f;
    float _bottomBar = 360.0f;
    float _gap = 16.0f;
    std::vector<engine::Ref<engine::RectTransform>> _topBarPieces;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

    // In canvas units, at the canvas's current screen.
    float TopBar() const;

private:
    void Apply() const;
};

}  // namespace game
