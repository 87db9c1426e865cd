#pragma once

#include <cstdint>

namespace engine {

// A game object's layer picks which queries see its colliders: a query takes a mask with one
// bit per layer, 32 layers in all.
constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
constexpr int kIgnoreRaycastLayer = 2;

using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
constexpr LayerMask LayerBit(int layer) { return 1u << layer; }

// Layers outside 0..31 are in no mask (and shifting by them would be undefined).
constexpr bool IsInMask(int layer, LayerMask mask) {
    return layer >= 0 && layer < kLayerCount && (mask & LayerBit(layer)) != 0;
}

}  // namespace engine
