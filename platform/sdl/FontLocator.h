#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace platform {

// Where the UI's font files are: DejaVu Sans (regular and bold) from fonts-dejavu-core for the
// plain face, Comfortaa from fonts-comfortaa for the rounded one (DejaVu Sans where it is not
// installed). The usual install places of the common desktop systems are tried first, then
// fontconfig's fc-match, so a system that keeps its fonts elsewhere still finds them.
class FontLocator {
public:
    // The font file, or an empty text when none is found.
    static std::string Find(bool bold, engine::FontFace face);
    // The fixed places tried before fc-match.
    static std::vector<std::string> KnownPaths(bool bold, engine::FontFace face);

private:
    static std::string AskFontconfig(const std::string& family, bool bold);
};

}  // namespace platform
