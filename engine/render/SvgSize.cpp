#include "engine/render/SvgSize.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

namespace engine {

namespace {

// The root element's opening tag, from the first 4 KiB of the file.
std::string RootTag(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t start = head.find("<svg");
    if (start == std::string::npos) return {};
    const std::size_t end = head.find('>', start);
    return head.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::optional<float> Attribute(const std::string& tag, const char* name) {
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*\"\\s*([0-9.]+)\\s*(px)?\\s*\"");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    const float value = std::strtof(match[1].str().c_str(), nullptr);
    return value > 0.0f ? std::optional<float>(value) : std::nullopt;
}

}  // namespace

std::optional<Vec2> SvgSize(const std::filesystem::path& file) {
    const std::string tag = RootTag(file);
    if (tag.empty()) return std::nullopt;
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    if (width && height) return Vec2{*width, *height};
    static const std::regex viewBox("viewBox\\s*=\\s*\"\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)\\s*\"");
    std::smatch match;
    if (!std::regex_search(tag, match, viewBox)) return std::nullopt;
    const float w = std::strtof(match[1].str().c_str(), nullptr);
    const float h = std::strtof(match[2].str().c_str(), nullptr);
    if (w <= 0.0f || h <= 0.0f) return std::nullopt;
    return Vec2{w, h};
}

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
