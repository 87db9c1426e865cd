#pragma once

#include <array>
#include <charconv>
#include <filesystem>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// The text one argument stands for in Format: numbers in their shortest exact form
// (std::to_chars), bool as true/false, text and paths as they are, anything else through its
// operator<<.
template <class T>
std::string FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::array<char, 64> buffer{};
        auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        return error == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value != nullptr ? std::string(value) : std::string("(null)");
    } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
        return value.string();   // unquoted, unlike its operator<<
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires(std::ostream& out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else if constexpr (std::is_enum_v<T>) {
        return FormatArgument(static_cast<std::underlying_type_t<T>>(value));
    } else {
        static_assert(std::is_enum_v<T>, "Format: this argument type has no text form (add an operator<<)");
    }
}

// Puts the arguments into "{0}", "{1}", ... in any order and as often as wanted; "{}" takes the
// argument after the one used last. "{{" and "}}" stand for single braces. A placeholder with no
// matching argument is kept as written, so that a faulty log call still shows what it meant.
std::string FormatWithTexts(std::string_view format, std::span<const std::string> arguments);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    const std::array<std::string, sizeof...(A)> texts{FormatArgument(args)...};
    return FormatWithTexts(format, texts);
}

}  // namespace engine
