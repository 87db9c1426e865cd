#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// How deeply arrays and objects may nest in JSON the program reads. Nothing the game reads
// nests more than a handful of levels; copying, comparing or writing out a value recurses once
// per level, so a value nested tens of thousands deep would overflow the stack.
inline constexpr std::size_t kMostJsonDepth = 256;

// The one way JSON text from outside the program (answers from servers, data files, stored
// files) becomes a document: the text's nesting is checked before anything is built, then it is
// parsed. On failure, error says why and where ("not valid JSON at line 3, column 7", "nested
// deeper than 256 levels at line 1, column 257") and nothing is returned.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

// ParseJson of a regular file of at most maxBytes (see ReadRegularFile); error says why not.
// transient, when given, tells whether the file could not be read for a passing reason.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& error, bool* transient = nullptr);

}  // namespace engine
