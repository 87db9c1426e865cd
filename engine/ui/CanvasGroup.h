#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Settings for an object and everything below it in a canvas: alpha multiplies down the tree
// (groups inside groups multiply), interactable false switches off every Selectable below,
// blocksRaycasts false lets the pointer pass through the whole subtree. A fade tween sets alpha.
// A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
