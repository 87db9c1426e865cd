// The browser's OpenGlDrivers (declared in platform/sdl/OpenGlDrivers.h): the page draws through
// the browser's WebGL, on whatever the browser runs it on, which the page cannot see (no /dev,
// a masked renderer string) and need not judge. SDL's software renderer is no way out here: its
// 2D canvas path ignores the pixel density and would give a phone a quarter of its pixels.
#include "platform/sdl/OpenGlDrivers.h"

namespace platform {

bool OpenGlDrivers::HardwarePossible(const std::filesystem::path& /*devices*/) { return true; }

bool OpenGlDrivers::IsSoftwareRasterizer(std::string_view /*renderer*/) { return false; }

}  // namespace platform
