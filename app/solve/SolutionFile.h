#pragma once

#include <string>
#include <vector>

#include "game/content/LevelData.h"

namespace app {

// The `solution` key of a level file as text, and writing it into a file while every other
// byte of the file stays as it was.
class SolutionFile {
public:
    // The array as level files hold it: one `{"unit": i, "line": [[x, y], ...]}` a line.
    static std::string Text(const std::vector<game::LevelData::SolutionLine>& lines);
    // `document` with the value of its top-level "solution" replaced by `solution` (or the key
    // added at the end); false when the document is not a JSON object.
    static bool Replace(std::string& document, const std::string& solution);
    // Replaces the key in the file through a temporary file renamed over it, so a crash leaves
    // the old file or the new one, never half of one. False (file untouched) with `error` set.
    static bool Write(const std::string& path, const std::vector<game::LevelData::SolutionLine>& lines, std::string& error);

private:
    static std::string Number(float value);
};

}  // namespace app
