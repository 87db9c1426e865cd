#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// The part of the screen a portrait game is shown in. Up to `widestAspect` (width / height) that
// is the whole screen; a wider screen gets a column of that shape, as tall as the screen and
// centred, and the bands beside it are painted plainly in `sides` over everything else. The
// camera and every canvas lay out in the column, so the world and the interface always agree.
struct ScreenColumn {
    float widestAspect = 0.0f;  // 0 or less: the whole screen, whatever its shape
    Color sides = Color::Black();

    // In pixels, origin at the bottom left; whole pixels, so that edges stay sharp.
    Rect Within(int widthPx, int heightPx) const;
};

}  // namespace engine
