/*
 * Expands placeholders in one pass from left to right. Inserted argument text is never scanned
 * again, so braces inside an argument come out unchanged.
 */
#include "engine/log/Format.h"

#include <optional>

namespace engine {

namespace {

// The argument index written between the braces of a placeholder, or nothing when the text
// between them is not a plain decimal number.
std::optional<std::size_t> ParseIndex(std::string_view digits) {
    // Nine digits fit in the index type without overflow.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    std::size_t index = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Parsing must use up the whole text: "1x" stops at the x and is rejected.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return index;
}

}  // namespace

std::string FormatWithTexts(std::string_view format, std::span<const std::string> arguments) {
    std::string out;
    out.reserve(format.size() + 16 * arguments.size());
    std::size_t nextAutomatic = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
            continue;
        }
        const std::size_t close = c == '{' ? format.find('}', i + 1) : std::string_view::npos;
        // A brace without a partner is ordinary text.
        if (close == std::string_view::npos) {
            out += c;
            ++i;
            continue;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const std::optional<std::size_t> index = inside.empty() ? std::optional(nextAutomatic) : ParseIndex(inside);
        if (index && *index < arguments.size()) {
            out += arguments[*index];
            // After "{1}" a following "{}" takes argument 2. With only two arguments, index 2 is
            // out of range and "{}" is printed as written.
            nextAutomatic = *index + 1;
        } else {
            out.append(format.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    return out;
}

}  // namespace engine
