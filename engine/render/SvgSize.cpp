/*
 * Finds a picture's proportions by scanning the text of its root tag instead of parsing the XML.
 * Positive width and height attributes win; otherwise the last two numbers of the viewBox are
 * used. Each step reports failure as an empty result, which SvgSprite turns into the default
 * sprite size.
 */
#include "engine/render/SvgSize.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// The root element's opening tag, from the first 4 KiB of the file.
std::string RootTag(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cut to what was really read. A file that can't be opened leaves nothing here and so yields
    // an empty tag.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t start = head.find("<svg");
    if (start == std::string::npos) return {};
    const std::size_t end = head.find('>', start);
    return head.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The quoted value of attribute `name` in the tag (preceded by white space), if any.
std::optional<std::string_view> AttributeText(std::string_view tag, std::string_view name) {
    // A match counts only after white space and before an equals sign and a double quote, so
    // searching for width passes over stroke-width and tries further on.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])) != 0) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])) != 0) ++i;
        if (i >= tag.size() || tag[i] != '"') continue;
        const std::size_t close = tag.find('"', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// The numbers of a value, separated by white space or commas; an optional "px" after each.
// Nothing when anything else stands in it.
std::optional<std::vector<float>> Numbers(std::string_view text) {
    std::vector<float> numbers;
    // strtof needs a terminated string, which a view into the tag doesn't guarantee.
    const std::string value(text);
    const char* at = value.c_str();
    for (;;) {
        while (*at != '\0' && (std::isspace(static_cast<unsigned char>(*at)) != 0 || *at == ',')) ++at;
        if (*at == '\0') return numbers;
        char* end = nullptr;
        const float number = std::strtof(at, &end);
        // Any other unit or sign ends up here: "50%" reads 50, then fails at the percent sign.
        // Empty text, by contrast, gives an empty list.
        if (end == at) return std::nullopt;
        numbers.push_back(number);
        at = end;
        if (at[0] == 'p' && at[1] == 'x') at += 2;
    }
}

// Accepts exactly one number above zero. A width of "100%" therefore counts as absent, and SvgSize
// goes on to the viewBox.
std::optional<float> Attribute(std::string_view tag, std::string_view name) {
    const auto text = AttributeText(tag, name);
    if (!text) return std::nullopt;
    const auto numbers = Numbers(*text);
    if (!numbers || numbers->size() != 1 || !((*numbers)[0] > 0.0f)) return std::nullopt;
    return (*numbers)[0];
}

}  // namespace

std::optional<Vec2> SvgSize(const std::filesystem::path& file) {
    const std::string tag = RootTag(file);
    if (tag.empty()) return std::nullopt;
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    // Both are needed; one alone is ignored in favour of the viewBox.
    if (width && height) return Vec2{*width, *height};
    const auto viewBox = AttributeText(tag, "viewBox");
    const auto box = viewBox ? Numbers(*viewBox) : std::nullopt;
    if (!box || box->size() != 4) return std::nullopt;
    // The first two numbers are the box's origin: "0 0 24 12" gives 24 by 12.
    const float w = (*box)[2];
    const float h = (*box)[3];
    if (!(w > 0.0f) || !(h > 0.0f)) return std::nullopt;
    return Vec2{w, h};
}

// The picture's numbers become world units unscaled, so a 24 by 12 picture makes a quad 24 units
// wide. The path is kept even when no size is found.
Sprite SvgSprite(const std::string& path) {
    Sprite sprite;
    sprite.path = path;
    if (const auto size = SvgSize(path)) {
        sprite.width = size->x;
        sprite.height = size->y;
    }
    return sprite;
}

}  // namespace engine
