#include "platform/sdl/FirstFramePictures.h"

#include <algorithm>
#include <sstream>

#include "engine/storage/FileWriter.h"
#include "engine/storage/RegularFile.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SvgRasterizer.h"

namespace platform {

namespace {

// An interface picture's file is a few kilobytes; the list, a few lines.
constexpr std::size_t kLargestPicture = 4 * 1024 * 1024;
constexpr std::size_t kLargestList = 64 * 1024;

// In the layout the software renderer copies without converting (SdlRenderDevice::Keep).
SDL_Surface* RasterizeNow(const FirstFramePictures::Picture& picture) {
    const engine::FileText file = engine::ReadRegularFile(picture.path, kLargestPicture);
    if (!file.ok) return nullptr;
    SDL_Surface* surface = SvgRasterizer::FromText(file.text, picture.width, picture.height);
    if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

FirstFramePictures::FirstFramePictures(std::filesystem::path list) : list_(std::move(list)) {
    if (list_.empty()) return;
    const engine::FileText file = engine::ReadRegularFile(list_, kLargestList);
    if (file.ok) listed_ = Parse(file.text);
}

FirstFramePictures::~FirstFramePictures() {
    for (auto& [picture, surface] : ready_) SDL_FreeSurface(surface);
}

void FirstFramePictures::Rasterize() {
    if (listed_.empty() || !RequireSdl(SdlLibrary::Image)) return;
    for (const Picture& picture : listed_) {
        if (SDL_Surface* surface = RasterizeNow(picture)) ready_.emplace_back(picture, surface);
    }
}

SDL_Surface* FirstFramePictures::Take(const std::string& path, int width, int height) {
    const Picture wanted{path, width, height};
    const auto found = std::ranges::find(ready_, wanted, &std::pair<Picture, SDL_Surface*>::first);
    if (found == ready_.end()) return nullptr;
    SDL_Surface* surface = found->second;
    ready_.erase(found);
    return surface;
}

void FirstFramePictures::Remember(const std::vector<Picture>& drawn) {
    for (auto& [picture, surface] : ready_) SDL_FreeSurface(surface);
    ready_.clear();
    if (list_.empty() || drawn == listed_) return;
    listed_ = drawn;
    engine::FileWrites().Write(list_, Text(drawn));
}

std::vector<FirstFramePictures::Picture> FirstFramePictures::Parse(const std::string& text) {
    std::vector<Picture> pictures;
    long long allPixels = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && pictures.size() < kMostPictures) {
        std::istringstream fields(line);
        Picture picture;
        if (!(fields >> picture.width >> picture.height) || fields.get() != ' ') continue;
        std::getline(fields, picture.path);
        const auto side = [](int pixels) { return pixels > 0 && pixels <= kLargestSide; };
        if (!side(picture.width) || !side(picture.height) || picture.path.empty()) continue;
        allPixels += static_cast<long long>(picture.width) * picture.height;
        if (allPixels > kMostPixels) break;
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::string FirstFramePictures::Text(const std::vector<Picture>& pictures) {
    std::string text;
    for (const Picture& picture : pictures) {
        if (picture.path.find('\n') != std::string::npos) continue;
        text += std::to_string(picture.width) + ' ' + std::to_string(picture.height) + ' ' + picture.path + '\n';
    }
    return text;
}

}  // namespace platform
