#pragma once

#include "engine/math/Color.h"

namespace testing_support {

// Pure primaries: a drawn pixel of one is told from the others and from any blend.
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};

}  // namespace testing_support
