#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/JsonReader.h"
#include "game/content/LevelData.h"

namespace game {

// The level file format (format 1): read and validated as a whole before anything is built.
// A file that breaks a rule gives one error naming the file, the JSON pointer and the fault.
class LevelFile {
public:
    static std::optional<LevelData> Load(const std::string& path, DataError& error);
    static std::optional<LevelData> Read(const std::string& file, const nlohmann::json& document, DataError& error);
    // Every file, in their order, or the error of the first bad one in that order (as reading them
    // one by one would give). Read on a few threads where there are threads: a game of hundreds
    // of levels reads them all at start.
    static std::optional<std::vector<LevelData>> LoadAll(const std::vector<std::string>& paths, DataError& error);

    // The ordered list of levels: {"levels": ["001.json", ...]}, paths relative to the index.
    static std::optional<std::vector<std::string>> LoadIndex(const std::string& path, DataError& error);
};

}  // namespace game
