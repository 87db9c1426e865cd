#include "platform/sdl/SvgRasterizer.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/sdl/SdlLibraries.h"

namespace platform {

const std::string* SvgRasterizer::Source(const std::string& path) {
    auto found = sources_.find(path);
    if (found == sources_.end()) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream read;
        if (file) read << file.rdbuf();
        std::string text = std::move(read).str();
        // SDL_image leaks its parse when a file holds no picture at all; such a file is refused here.
        if (text.find("<svg") == std::string::npos) text.clear();
        found = sources_.emplace(path, std::move(text)).first;
    }
    return found->second.empty() ? nullptr : &found->second;
}

SDL_Surface* SvgRasterizer::Rasterize(const std::string& path, int widthPx, int heightPx) {
    const std::string* source = Source(path);
    if (source == nullptr || widthPx <= 0 || heightPx <= 0) return nullptr;
    ++rasterizeCount_;
    return FromText(*source, widthPx, heightPx);
}

SDL_Surface* SvgRasterizer::FromText(const std::string& svg, int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0 || svg.find("<svg") == std::string::npos) return nullptr;
    if (!RequireSdl(SdlLibrary::Image)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (stream == nullptr) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, widthPx, heightPx);
    SDL_RWclose(stream);
    return surface;
}

}  // namespace platform
