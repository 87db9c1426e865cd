#include "app/solve/SolutionFile.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace app {

namespace {

// The end of the JSON string starting at `at` (the opening quote), just past the closing quote.
std::size_t StringEnd(const std::string& text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i + 1;
    }
    return std::string::npos;
}

// The end of the JSON value starting at `at`, just past it.
std::size_t ValueEnd(const std::string& text, std::size_t at) {
    // For `[[1, 2]]` the depth goes 1, 2, 1, 0 and the scan stops just past the last bracket. A
    // bare number or word has no closer of its own and ends at depth 0 on a comma, whitespace or
    // the enclosing bracket.
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = StringEnd(text, i);
            if (i == std::string::npos) return i;
            if (depth == 0) return i;
            // StringEnd is already past the quote, so this step back cancels the loop's increment.
            --i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) return i + 1;
            // This closer belongs to the enclosing object and is left for the caller: in `{"a":1}`
            // the value ends at the brace.
            if (depth < 0) return i;
        } else if (depth == 0 && (c == ',' || std::isspace(static_cast<unsigned char>(c)))) {
            return i;
        }
    }
    return depth == 0 ? text.size() : std::string::npos;
}

std::size_t SkipSpace(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

}  // namespace

std::string SolutionFile::Number(float value) {
    char text[32];
    // Two decimals always leave a point, where the stripping of zeros stops: 1.50 gives "1.5",
    // 100.00 gives "100", and -0.001 goes through "-0.00" and "-0" to "0".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string number = text;
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    return number == "-0" ? "0" : number;
}

std::string SolutionFile::Points(const std::vector<engine::Vec2>& points) {
    std::string text = "[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        text += i == 0 ? "[" : ", [";
        text += Number(points[i].x);
        text += ", ";
        text += Number(points[i].y);
        text += "]";
    }
    return text + "]";
}

std::string SolutionFile::Entries(const std::vector<game::LevelData::SolutionLine>& lines, const char* pointsKey) {
    std::string text = "[\n";
    for (std::size_t n = 0; n < lines.size(); ++n) {
        text += "    {\"unit\": " + std::to_string(lines[n].unit) + ", \"" + pointsKey + "\": " + Points(lines[n].line);
        text += n + 1 < lines.size() ? "},\n" : "}\n";
    }
    return text + "  ]";
}

std::string SolutionFile::Text(const std::vector<game::LevelData::SolutionLine>& lines) { return Entries(lines, "line"); }

std::string SolutionFile::GuidesText(const std::vector<game::LevelData::SolutionLine>& lines) { return Entries(lines, "route"); }

bool SolutionFile::Replace(std::string& document, const std::string& wanted, const std::string& value) {
    std::size_t at = SkipSpace(document, 0);
    if (at >= document.size() || document[at] != '{') return false;
    at = SkipSpace(document, at + 1);
    while (at < document.size() && document[at] == '"') {
        const std::size_t keyEnd = StringEnd(document, at);
        if (keyEnd == std::string::npos) return false;
        const std::string key = document.substr(at + 1, keyEnd - at - 2);
        const std::size_t colon = SkipSpace(document, keyEnd);
        if (colon >= document.size() || document[colon] != ':') return false;
        const std::size_t valueAt = SkipSpace(document, colon + 1);
        const std::size_t valueEnd = ValueEnd(document, valueAt);
        if (valueEnd == std::string::npos) return false;
        if (key == wanted) {
            document.replace(valueAt, valueEnd - valueAt, value);
            return true;
        }
        at = SkipSpace(document, valueEnd);
        if (at < document.size() && document[at] == ',') at = SkipSpace(document, at + 1);
    }
    if (at >= document.size() || document[at] != '}') return false;
    std::size_t last = at;
    while (last > 0 && std::isspace(static_cast<unsigned char>(document[last - 1]))) --last;
    const bool empty = document[last - 1] == '{';
    document.insert(last, std::string(empty ? "" : ",") + "\n  \"" + wanted + "\": " + value);
    return true;
}

bool SolutionFile::Write(const std::string& path, const std::vector<Key>& keys, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream read;
    read << in.rdbuf();
    std::string document = read.str();
    for (const auto& [key, value] : keys) {
        if (!Replace(document, key, value) || !nlohmann::json::accept(document)) {
            error = path + ": not a JSON object whose " + key + " can be replaced";
            return false;
        }
    }
    const std::string temporary = path + ".solving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document;
        out.flush();
        if (!out) {
            error = temporary + ": cannot be written";
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, path, failed);
    if (failed) {
        error = path + ": cannot be replaced (" + failed.message() + ")";
        std::filesystem::remove(temporary, failed);
        return false;
    }
    return true;
}

}  // namespace app
