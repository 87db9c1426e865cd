#pragma once

#include <vector>

struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;

namespace platform {

// SDL's software blend of a translucent colour over rectangles (SDL_RenderFillRects with
// SDL_BLENDMODE_BLEND), pixel for pixel, in a loop over whole rows that the compiler vectorises:
// SDL's own calls a function for every pixel, which made it half of a busy frame.

// Whether BlendFill gives SDL's pixels here: the surface has a layout of the software renderer's
// targets (32-bit ARGB8888, or XRGB8888, whose unused byte SDL leaves 0), and SDL carries every
// rectangle through floats exactly (within 2^24 of 0).
bool CanBlendFill(const SDL_Surface& surface, const std::vector<SDL_Rect>& rectangles);
// As SDL draws them with no clip rectangle and the whole surface as viewport (the only state the
// device blends in itself): an empty side counts as one pixel, and each rectangle is clipped to
// the surface.
void BlendFill(SDL_Surface& surface, const SDL_Color& color, const std::vector<SDL_Rect>& rectangles);

}  // namespace platform
