#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/JsonReader.h"
#include "game/skins/SkinCatalogue.h"

namespace game {

// Reads and checks the skins catalogue file as a whole; the first broken rule is the one error,
// naming the file and the JSON pointer. pictureCount is how many skin pictures the game has: a
// skin index needs one.
class SkinCatalogueFile {
public:
    static std::optional<SkinCatalogue> Load(const std::string& path, int pictureCount, DataError& error);
    static std::optional<SkinCatalogue> Read(const std::string& file, const nlohmann::json& document, int pictureCount,
                                             DataError& error);
};

}  // namespace game
