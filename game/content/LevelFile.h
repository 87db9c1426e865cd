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

    // The ordered list of levels: {"levels": ["001.json", ...]}, paths relative to the index.
    static std::optional<std::vector<std::string>> LoadIndex(const std::string& path, DataError& error);
};

}  // namespace game
