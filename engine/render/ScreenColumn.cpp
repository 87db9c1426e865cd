#include "engine/render/ScreenColumn.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect ScreenColumn::Within(int widthPx, int heightPx) const {
    const auto width = static_cast<float>(std::max(widthPx, 0));
    const auto height = static_cast<float>(std::max(heightPx, 0));
    if (widestAspect <= 0.0f || width <= height * widestAspect) return {0.0f, 0.0f, width, height};
    const float columnWidth = std::round(height * widestAspect);
    return {std::floor((width - columnWidth) * 0.5f), 0.0f, columnWidth, height};
}

}  // namespace engine
