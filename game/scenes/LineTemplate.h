#pragma once

#include "engine/core/Prefab.h"

namespace game {

// The drawn line: a round-jointed trail whose colour each line sets, and below it the two-point
// segment of the beyond-barrier mode, hidden at first. Walls and blockers (the barrier layer)
// stop drawing.
engine::Prefab LineTemplate();

}  // namespace game
