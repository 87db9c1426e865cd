/*
 * Classifies addresses by scheme, converts between file addresses and local paths, and resolves
 * references against a base address. It works on text alone and touches neither disk nor network.
 * FilePath strips the scheme and query before Unescape decodes the rest, and FromPath escapes in
 * the other direction. Resolve splits the base with PathStart, joins the paths and lets Normalise
 * settle the dot segments. Input that cannot be converted gives an empty optional.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine::url {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative char values, hence the casts to unsigned char.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: "%41" passes with i = 0 and size 3, while "%4" is rejected.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "%41" this is 4 * 16 + 1 = 65, the letter A.
        const char decoded = static_cast<char>(high * 16 + low);
        if (decoded == '\0') return std::nullopt;  // a NUL would cut the path short
        out += decoded;
        i += 2;
    }
    return out;
}

// Where the path of an absolute address starts: after "scheme://authority".
std::size_t PathStart(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return std::string_view::npos;
    const std::size_t slash = address.find('/', scheme + 3);
    return slash == std::string_view::npos ? address.size() : slash;
}

bool IsAbsolute(std::string_view address) { return address.find("://") != std::string_view::npos; }

// Applies "." and ".." segments; false when ".." climbs above the root.
bool Normalise(std::string& path) {
    std::vector<std::string> segments;
    std::size_t begin = 1;  // path starts with '/'
    // The <= lets a path ending in '/' yield one last empty segment, which keeps the trailing
    // slash: "/a/" stays "/a/".
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        const std::string segment = path.substr(begin, end - begin);
        if (segment == "..") {
            if (segments.empty()) return false;
            // "/a/b/../c" pushes a and b, drops b here, then pushes c, giving "/a/c".
            segments.pop_back();
        } else if (segment != "." && !(segment.empty() && end != path.size())) {
            segments.push_back(segment);
        }
        begin = end + 1;
    }
    std::string joined(1, '/');
    for (const auto& segment : segments) {
        if (joined.size() > 1) joined += '/';
        joined += segment;
    }
    path = std::move(joined);
    return true;
}

}  // namespace

bool IsWeb(std::string_view address) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
    }
    return false;
}

bool IsFile(std::string_view address) { return StartsWithNoCase(address, "file://"); }

std::optional<std::filesystem::path> FilePath(std::string_view address) {
    if (!IsFile(address)) return std::nullopt;
    std::string_view rest = address.substr(7);
    // Removes 9 of the 10 matched characters, leaving the slash that starts the path.
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    const std::size_t query = rest.find_first_of("?#");
    // The query is cut off before decoding, so an escaped %3F or %23 remains part of the file
    // name. When there is none, npos takes the whole rest.
    auto decoded = Unescape(rest.substr(0, query));
    if (!decoded) return std::nullopt;
    return std::filesystem::path(*decoded);
}

std::string FromPath(const std::filesystem::path& path) {
    static constexpr std::string_view kPlain = "/-._~";
    std::string out = "file://";
    for (const char c : path.string()) {
        // '%', '?' and '#' are not in the plain set, so they get escaped and FilePath reads them
        // back as part of the name.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || kPlain.find(c) != std::string_view::npos) {
            out += c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            // The high four bits come first: a space, 0x20, becomes "%20". Multi-byte characters
            // are escaped byte by byte.
            out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            out += kHex[static_cast<unsigned char>(c) & 0xF];
        }
    }
    return out;
}

std::optional<std::string> Resolve(std::string_view base, std::string_view reference) {
    if (IsAbsolute(reference)) return std::string(reference);
    const std::size_t pathStart = PathStart(base);
    if (pathStart == std::string_view::npos) return std::nullopt;
    std::string path;
    if (!reference.empty() && reference.front() == '/') {
        path = std::string(reference);
    } else {
        std::string_view basePath = base.substr(pathStart);
        // Without this cut, a slash inside the base's query would be taken for the last one of its
        // path.
        basePath = basePath.substr(0, basePath.find_first_of("?#"));
        const std::size_t lastSlash = basePath.rfind('/');
        path = std::string(lastSlash == std::string_view::npos ? std::string_view("/") : basePath.substr(0, lastSlash + 1));
        path += reference;
    }
    if (!Normalise(path)) return std::nullopt;
    return std::string(base.substr(0, pathStart)) + path;
}

}  // namespace engine::url
