#pragma once

#include <vector>

#include "engine/core/World.h"
#include "game/hazards/Bang.h"
#include "tests/support/PlayFixture.h"

namespace hazard_test {

// The explosions alive now; each is a root object of its own, outside the level.
inline std::vector<game::Bang*> Bangs(testing_support::PlayFixture& play) {
    return play.runtime().world().FindObjectsOfType<game::Bang>();
}

}  // namespace hazard_test
