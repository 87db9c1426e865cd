#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Canvas;
}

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

private:
    void Apply();
    // In canvas units. Measured again only when the canvas's size or the set of pieces showing
    // changes: laying the pieces out every frame would cost the game frame a tenth of its time.
    float TopBar(const engine::Canvas& canvas);

    struct Measured {
        engine::Vec2 canvasSize{-1.0f, -1.0f};
        std::uint64_t showing = 0;  // a bit per piece, for the first 64
        float bar = 0.0f;
    };
    Measured measured_;
};

}  // namespace game
