/*
 * Splices a new solution array into a level's JSON text by scanning for byte positions instead of
 * parsing and serialising again, which is how the rest of the text survives unchanged. Write loads
 * the file, Text formats the lines, Replace edits the string in memory, and nlohmann::json then
 * checks the whole result before anything reaches the disk. The scanners at the top find only
 * where strings and values end; they do not validate what they pass over.
 */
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

std::string SolutionFile::Text(const std::vector<game::LevelData::SolutionLine>& lines) {
    std::string text = "[\n";
    for (std::size_t n = 0; n < lines.size(); ++n) {
        text += "    {\"unit\": " + std::to_string(lines[n].unit) + ", \"line\": [";
        for (std::size_t i = 0; i < lines[n].line.size(); ++i) {
            text += (i == 0 ? "[" : ", [") + Number(lines[n].line[i].x) + ", " + Number(lines[n].line[i].y) + "]";
        }
        text += n + 1 < lines.size() ? "]},\n" : "]}\n";
    }
    return text + "  ]";
}

bool SolutionFile::Replace(std::string& document, const std::string& solution) {
    std::size_t at = SkipSpace(document, 0);
    if (at >= document.size() || document[at] != '{') return false;
    at = SkipSpace(document, at + 1);
    // ValueEnd jumps over nested objects whole, so a "solution" key deeper down is never matched.
    while (at < document.size() && document[at] == '"') {
        const std::size_t keyEnd = StringEnd(document, at);
        if (keyEnd == std::string::npos) return false;
        // keyEnd is past the closing quote, hence the 2 for both quotes. Escapes in the key are
        // compared as written.
        const std::string key = document.substr(at + 1, keyEnd - at - 2);
        const std::size_t colon = SkipSpace(document, keyEnd);
        if (colon >= document.size() || document[colon] != ':') return false;
        const std::size_t value = SkipSpace(document, colon + 1);
        const std::size_t valueEnd = ValueEnd(document, value);
        if (valueEnd == std::string::npos) return false;
        if (key == "solution") {
            document.replace(value, valueEnd - value, solution);
            return true;
        }
        at = SkipSpace(document, valueEnd);
        if (at < document.size() && document[at] == ',') at = SkipSpace(document, at + 1);
    }
    if (at >= document.size() || document[at] != '}') return false;
    // Backing over the whitespace puts the comma right behind the last value and keeps the closing
    // brace on its own line: `{"a": 1\n}` becomes `{"a": 1,\n  "solution": ...\n}`.
    std::size_t last = at;
    while (last > 0 && std::isspace(static_cast<unsigned char>(document[last - 1]))) --last;
    const bool empty = document[last - 1] == '{';
    document.insert(last, std::string(empty ? "" : ",") + "\n  \"solution\": " + solution);
    return true;
}

bool SolutionFile::Write(const std::string& path, const std::vector<game::LevelData::SolutionLine>& lines, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream read;
    read << in.rdbuf();
    std::string document = read.str();
    // Replace stops looking once it has found the key, so only the full check notices broken text
    // after it. Both work on the copy in memory, and a refusal leaves the file alone.
    if (!Replace(document, Text(lines)) || !nlohmann::json::accept(document)) {
        error = path + ": not a JSON object whose solution can be replaced";
        return false;
    }
    const std::string temporary = path + ".solving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document;
        // Flushing brings buffered write errors into the stream state before it is tested; the end
        // of the block closes the file ahead of the rename.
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
        // The message is built first because this call overwrites `failed`.
        std::filesystem::remove(temporary, failed);
        return false;
    }
    return true;
}

}  // namespace app
