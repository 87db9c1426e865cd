#include "engine/render/RenderDevice.h"

namespace engine {

RenderDevice::~RenderDevice() = default;

TextExtent RenderDevice::MeasureText(const std::string& text, int pixelSize, bool bold, FontFace face) {
    const TextImage image = LoadText(text, pixelSize, bold, face);
    return {image.width, image.height};
}

}  // namespace engine
