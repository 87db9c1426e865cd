#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Marks a point of a guide's route for the designer; every active object below the pool counts
// as a point, marked or not.
class PathPoint : public engine::Behaviour {};

}  // namespace game
