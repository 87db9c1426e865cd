#pragma once

#include <string>
#include <vector>

namespace platform {

// Where the UI's font files are: DejaVu Sans (regular and bold) from fonts-dejavu-core. The
// usual install places of the common desktop systems are tried first, then fontconfig's
// fc-match, so a system that keeps its fonts elsewhere still finds them.
class FontLocator {
public:
    // The font file, or an empty text when none is found.
    static std::string Find(bool bold);
    // The fixed places tried before fc-match.
    static std::vector<std::string> KnownPaths(bool bold);

private:
    static std::string AskFontconfig(bool bold);
};

}  // namespace platform
