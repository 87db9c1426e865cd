#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Marks the object whose subtree is a guide's route; the pool itself is the route's first point.
class PathPool : public engine::Behaviour {};

}  // namespace game
