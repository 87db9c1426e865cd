#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"

namespace engine {

// An SVG picture's own size: the width and height of its root element, else its viewBox's.
// Enough to keep a picture's proportions (Image::preserveAspect) without rasterising it.
// Nothing when the file cannot be read or states no positive size.
std::optional<Vec2> SvgSize(const std::filesystem::path& file);

// A sprite of the picture at its own proportions (1 x 1 when they cannot be read).
Sprite SvgSprite(const std::string& path);

}  // namespace engine
