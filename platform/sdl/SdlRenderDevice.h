#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SvgRasterizer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Draws through an existing SDL_Renderer (a window's, or a software one on a surface) with
// SDL_RenderGeometry. SVG textures are cached by (path, pixel size) and text textures by (text,
// pixel size, bold); one that no frame has used for a while is let go, so a sprite that scales
// through many sizes, or a label that counts down, does not hoard them.
class SdlRenderDevice : public engine::RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);  // not owned; must outlive the device
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    void BeginFrame(const engine::Color& clear) override;
    void EndFrame() override;  // presents the frame
    engine::TextureId LoadSvg(const std::string& path, int widthPx, int heightPx) override;
    engine::TextImage LoadText(const std::string& text, int pixelSize, bool bold, engine::FontFace face) override;
    void DrawGeometry(engine::TextureId texture, const std::vector<engine::Vertex>& vertices,
                      const std::vector<int>& indices) override;
    int width() const override;
    int height() const override;

    std::size_t textureCount() const { return textures_.size(); }
    int rasterizeCount() const { return rasterizer_.rasterizeCount(); }
    int textRasterizeCount() const { return textRasterizer_.rasterizeCount(); }

    // Frames a texture may go unused before it is released.
    static constexpr long long kKeepUnusedFrames = 120;

private:
    enum class Source { Svg, Text };
    using Key = std::tuple<Source, std::string, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        long long lastUsedFrame = 0;
        Key key;
        int width = 0;
        int height = 0;
    };
    engine::TextureId Cached(const Key& key);  // marks it used
    engine::TextureId Keep(Key key, SDL_Surface* surface);
    void ReleaseUnused();

    SDL_Renderer* renderer_;
    SvgRasterizer rasterizer_;
    SdlTextRasterizer textRasterizer_;
    std::map<Key, engine::TextureId> ids_;
    std::unordered_map<engine::TextureId, Entry> textures_;
    std::unordered_set<std::string> unreadable_;
    engine::TextureId nextId_ = 1;
    long long frame_ = 0;
};

}  // namespace platform
