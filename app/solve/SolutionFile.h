#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/content/LevelData.h"

namespace app {

// The `solution` key of a level file as text, the `guides` that follow it, and writing keys into a
// file while every other byte of the file stays as it was.
class SolutionFile {
public:
    using Key = std::pair<std::string, std::string>;  // a top-level key and its value as JSON text

    // The array as level files hold it: one `{"unit": i, "line": [[x, y], ...]}` a line.
    static std::string Text(const std::vector<game::LevelData::SolutionLine>& lines);
    // One guide along each line, in the line's order, named by its character (so drawn in that
    // character's line colour): `{"unit": i, "route": [[x, y], ...]}`.
    static std::string GuidesText(const std::vector<game::LevelData::SolutionLine>& lines);
    // `document` with the value of its top-level `key` replaced by `value` (or the key added at
    // the end); false when the document is not a JSON object.
    static bool Replace(std::string& document, const std::string& key, const std::string& value);
    // Replaces the keys in the file through a temporary file renamed over it, so a crash leaves
    // the old file or the new one, never half of one. False (file untouched) with `error` set.
    static bool Write(const std::string& path, const std::vector<Key>& keys, std::string& error);

private:
    static std::string Number(float value);
    static std::string Points(const std::vector<engine::Vec2>& points);
    // One `{"unit": i, "<pointsKey>": [...]}` a line.
    static std::string Entries(const std::vector<game::LevelData::SolutionLine>& lines, const char* pointsKey);
};

}  // namespace app
