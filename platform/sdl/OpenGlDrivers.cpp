#include "platform/sdl/OpenGlDrivers.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool AnyEntryStartingWith(const std::filesystem::path& folder, std::string_view start) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (StartsWith(it->path().filename().string(), start)) return true;
    }
    return false;
}

bool MesaForcedToSoftware() {
    const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return value != nullptr && *value != '\0' && std::string_view(value) != "0" && std::string_view(value) != "false";
}

}  // namespace

bool OpenGlDrivers::HardwarePossible(const std::filesystem::path& devices) {
    if (MesaForcedToSoftware()) return false;
    const auto dri = devices / "dri";
    return AnyEntryStartingWith(dri, "renderD") || AnyEntryStartingWith(dri, "card") ||
           AnyEntryStartingWith(devices, "nvidia");
}

bool OpenGlDrivers::IsSoftwareRasterizer(std::string_view renderer) {
    // Mesa's llvmpipe and softpipe, its classic swrast ("Software Rasterizer") and OpenSWR.
    for (const std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace platform
