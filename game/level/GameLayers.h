#pragma once

#include "engine/physics/Layers.h"

namespace game {

// The game's layers. Walls, blockers and rocks that block drawing are barriers to the line test.
// A character's press area (its whole drawn figure) is seen only by the press that picks a
// character: the drawing pointer and the pick of a toilet look through it.
inline constexpr int kBarrierLayer = 8;
inline constexpr int kPressLayer = 9;
inline constexpr engine::LayerMask kPointerLayers = engine::kDefaultRaycastLayers & ~engine::LayerBit(kPressLayer);

}  // namespace game
