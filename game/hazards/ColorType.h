#pragma once

namespace game {

// The four colours of gate groups and guides.
enum class ColorType { red = 0, blue = 1, yellow = 2, green = 3 };

}  // namespace game
