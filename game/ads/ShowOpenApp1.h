#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A component of the start-up scene whose start does nothing.
class ShowOpenApp1 : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
