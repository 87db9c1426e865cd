// The browser's FontLocator (declared in platform/sdl/FontLocator.h): the page has no system
// fonts and no fontconfig, only the rounded face it bundles at Debian's place for it
// (app/web/CMakeLists.txt), which serves the plain face too.
#include "platform/sdl/FontLocator.h"

#include <filesystem>

namespace platform {

std::vector<std::string> FontLocator::KnownPaths(bool bold, engine::FontFace /*face*/) {
    return {std::string("/usr/share/fonts/truetype/comfortaa/") + (bold ? "Comfortaa-Bold.ttf" : "Comfortaa-Regular.ttf")};
}

std::string FontLocator::Find(bool bold, engine::FontFace face) {
    std::error_code error;
    for (const std::string& path : KnownPaths(bold, face)) {
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

}  // namespace platform
