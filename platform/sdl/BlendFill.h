#pragma once

#include <vector>

struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;

namespace platform {

// SDL's software blend of a translucent colour over rectangles (SDL_RenderFillRects with
// SDL_BLENDMODE_BLEND), pixel for pixel, in a loop over whole rows that the compiler vectorises:
// SDL's own calls a function for every pixel, which made it half of a busy frame. Only for the
// layouts the software renderer's targets have: 32-bit ARGB8888, and XRGB8888, whose unused byte
// SDL leaves 0.
bool CanBlendFill(const SDL_Surface& surface);
// As SDL draws them: an empty side counts as one pixel, and each rectangle is clipped to the
// surface's clip rectangle. The surface must be one that CanBlendFill takes.
void BlendFill(SDL_Surface& surface, const SDL_Color& color, const std::vector<SDL_Rect>& rectangles);

}  // namespace platform
