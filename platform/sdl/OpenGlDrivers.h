#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// What OpenGL this machine can offer, found out without loading a GL driver where that can be
// avoided: Mesa's software rasteriser (what a display without a GPU gets, Xvfb among them) takes
// longer to start than the game and maps tens of megabytes, for pictures that SDL's own software
// renderer draws as fast.
class OpenGlDrivers {
public:
    // Whether a GPU could run OpenGL here: a DRM card or render node, or an NVIDIA device, in
    // `devices`, and Mesa not told to rasterise in software (LIBGL_ALWAYS_SOFTWARE). Without
    // one, any OpenGL is a software rasteriser.
    static bool HardwarePossible(const std::filesystem::path& devices = "/dev");
    // Whether an OpenGL renderer string (GL_RENDERER) names a software rasteriser.
    static bool IsSoftwareRasterizer(std::string_view renderer);
};

}  // namespace platform
