#include "engine/storage/JsonText.h"

#include <algorithm>

#include "engine/storage/RegularFile.h"

namespace engine {

namespace {

// "line 3, column 7" of the byte at offset (counted from 0).
std::string PlaceOf(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens a level deeper than kMostJsonDepth, if any. Only
// brackets outside strings count; in text that is not JSON the count may be off, but such text
// is refused by the parser anyway.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMostJsonDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error) {
    if (const auto deep = TooDeepAt(text)) {
        error = "nested deeper than " + std::to_string(kMostJsonDepth) + " levels at " + PlaceOf(text, *deep);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = "not valid JSON at " + PlaceOf(text, e.byte == 0 ? 0 : e.byte - 1);
    } catch (const nlohmann::json::out_of_range&) {
        // A number beyond a double's range (1e400): nlohmann refuses it this way, with no position.
        error = "not valid JSON: a number is too large";
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& error, bool* transient) {
    const FileText read = ReadRegularFile(path, maxBytes);
    if (transient != nullptr) *transient = !read.ok && read.transient;
    if (!read.ok) {
        error = "cannot be read: " + read.error;
        return std::nullopt;
    }
    return ParseJson(read.text, error);
}

}  // namespace engine
