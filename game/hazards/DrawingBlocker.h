#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Marks an obstacle that only blocks drawing (through its barrier layer) and harms no one.
class DrawingBlocker : public engine::Behaviour {};

}  // namespace game
