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
    if (source == nullptr || widthPx <= 0 || heightPx <= 0 || !RequireSdl(SdlLibrary::Image)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(source->data(), static_cast<int>(source->size()));
    if (stream == nullptr) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, widthPx, heightPx);
    SDL_RWclose(stream);
    ++rasterizeCount_;
    return surface;
}

}  // namespace platform
