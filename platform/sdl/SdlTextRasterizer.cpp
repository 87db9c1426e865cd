#include "platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Log.h"
#include "platform/sdl/FontLocator.h"

namespace platform {

// Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
SdlTextRasterizer::~SdlTextRasterizer() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

bool SdlTextRasterizer::Start() {
    if (started_ || failed_) return started_;
    if (TTF_Init() != 0) {
        engine::Log::Error("UI text: SDL_ttf does not start: {0}", TTF_GetError());
        failed_ = true;
        return false;
    }
    started_ = true;
    return true;
}

// An empty path is stored as well, which keeps a failed search from being repeated.
const std::string& SdlTextRasterizer::FontPath(bool bold, engine::FontFace face) {
    const std::pair key{bold, face};
    auto found = paths_.find(key);
    if (found != paths_.end()) return found->second;
    std::string path = FontLocator::Find(bold, face);
    if (path.empty()) {
        std::string tried;
        for (const std::string& known : FontLocator::KnownPaths(bold, engine::FontFace::Plain)) tried += "\n  " + known;
        engine::Log::Error("UI text: no {0} font found (install fonts-dejavu-core); tried:{1}\n  fc-match",
                           bold ? "bold" : "regular", tried);
    }
    return paths_.emplace(key, std::move(path)).first->second;
}

TTF_Font* SdlTextRasterizer::Font(int pixelSize, bool bold, engine::FontFace face) {
    const std::tuple key{pixelSize, bold, face};
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const std::string& path = FontPath(bold, face);
    if (path.empty() || !Start()) return nullptr;
    // At SDL_ttf's 72 dpi one point is one pixel, so the size asked for is the em in pixels.
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        engine::Log::Error("UI text: cannot open {0}: {1}", path, TTF_GetError());
        // This also empties path, a reference to the same entry, so the message has to be logged
        // before it. Sizes already open keep working.
        paths_[{bold, face}].clear();  // said once; later requests fail quietly
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
}

SDL_Surface* SdlTextRasterizer::Rasterize(const std::string& text, int pixelSize, bool bold, engine::FontFace face) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    TTF_Font* font = Font(pixelSize, bold, face);
    if (font == nullptr) return nullptr;
    ++rasterizeCount_;
    // White lets the vertex colours tint the text when it is drawn. The caller owns the surface.
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}

engine::TextExtent SdlTextRasterizer::Measure(const std::string& text, int pixelSize, bool bold, engine::FontFace face) {
    if (text.empty() || pixelSize <= 0) return {};
    TTF_Font* font = Font(pixelSize, bold, face);
    int width = 0;
    int height = 0;
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return {};
    return {width, height};
}

}  // namespace platform
