#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Vertex.h"
#include "platform/sdl/BlendFill.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderDevice.h"

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using RendererPointer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

SurfacePointer Surface(int width, int height, Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), &SDL_FreeSurface};
}

// Batched, SDL holds its drawing until it is flushed.
RendererPointer SoftwareRenderer(SDL_Surface& surface) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    RendererPointer renderer{SDL_CreateSoftwareRenderer(&surface), &SDL_DestroyRenderer};
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    return renderer;
}

std::uint32_t& At(SDL_Surface& surface, int x, int y) {
    return *reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4);
}

// Every row holds each value 0..255 once in every byte, the unused byte of XRGB8888 too.
void Ramp(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const auto v = static_cast<std::uint32_t>(x + y);
            At(surface, x, y) = (v * 101 & 255) << 24 | (v & 255) << 16 | (255 - (v & 255)) << 8 | (v * 37 & 255);
        }
    }
}

// The first pixel where the two differ, or "" when every byte is the same.
std::string FirstDifference(SDL_Surface& ours, SDL_Surface& sdls) {
    for (int y = 0; y < ours.h; ++y) {
        for (int x = 0; x < ours.w; ++x) {
            if (At(ours, x, y) == At(sdls, x, y)) continue;
            char text[96];
            std::snprintf(text, sizeof text, "at (%d, %d): ours %08x, SDL's %08x", x, y, At(ours, x, y), At(sdls, x, y));
            return text;
        }
    }
    return "";
}

// Our fill and SDL's blended fill, each on its own copy of the ramp.
struct Twins {
    Twins(int width, int height, Uint32 format)
        : ours(Surface(width, height, format)), sdls(Surface(width, height, format)), renderer(SoftwareRenderer(*sdls)) {
        Ramp(*ours);
        Ramp(*sdls);
    }
    void Fill(const SDL_Color& color, const std::vector<SDL_Rect>& rectangles) {
        platform::BlendFill(*ours, color, rectangles);
        SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRects(renderer.get(), rectangles.data(), static_cast<int>(rectangles.size()));
        SDL_RenderFlush(renderer.get());
    }
    SurfacePointer ours;
    SurfacePointer sdls;
    RendererPointer renderer;
};

constexpr Uint32 kFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XRGB8888};

TEST(BlendFill, GivesSdlsPixelsForEveryAlphaOverEveryValue) {
    const SDL_Color colors[] = {{0x6b, 0x6e, 0x78, 0}, {255, 255, 255, 0}, {0, 0, 0, 0}, {255, 0, 128, 0}, {1, 254, 127, 0}};
    for (const Uint32 format : kFormats) {
        Twins twins(256, 1, format);
        ASSERT_TRUE(platform::CanBlendFill(*twins.ours, {{0, 0, 256, 1}}));
        for (SDL_Color color : colors) {
            for (int alpha = 1; alpha <= 254; ++alpha) {
                color.a = static_cast<Uint8>(alpha);
                Ramp(*twins.ours);
                Ramp(*twins.sdls);
                twins.Fill(color, {{0, 0, 256, 1}});
                ASSERT_EQ(FirstDifference(*twins.ours, *twins.sdls), "")
                    << SDL_GetPixelFormatName(format) << " colour " << int{color.r} << "," << int{color.g} << ","
                    << int{color.b} << " alpha " << alpha;
            }
        }
    }
}

TEST(BlendFill, DrawsTheRectanglesSdlDraws) {
    const std::vector<std::vector<SDL_Rect>> cases = {
        {{3, 2, 10, 5}},
        {{-4, -3, 12, 9}, {30, 20, 20, 20}},        // running off every edge
        {{5, 5, 0, 4}, {9, 5, 3, 0}, {14, 5, -2, -2}},  // empty sides are one pixel
        {{2, 2, 20, 10}, {8, 4, 20, 10}},           // overlapping: blended twice
        {{-40, 0, 10, 10}, {0, 50, 10, 10}},        // wholly outside
    };
    for (const Uint32 format : kFormats) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Twins twins(40, 30, format);
            twins.Fill({200, 40, 90, 0x73}, cases[i]);
            EXPECT_EQ(FirstDifference(*twins.ours, *twins.sdls), "") << SDL_GetPixelFormatName(format) << " case " << i;
        }
    }
}

TEST(BlendFill, TakesOnlyTheSoftwareRenderersLayoutsAndWhatSdlCarriesExactly) {
    const std::vector<SDL_Rect> small = {{1, 1, 2, 2}};
    EXPECT_TRUE(platform::CanBlendFill(*Surface(4, 4, SDL_PIXELFORMAT_ARGB8888), small));
    EXPECT_FALSE(platform::CanBlendFill(*Surface(4, 4, SDL_PIXELFORMAT_ABGR8888), small));
    EXPECT_FALSE(platform::CanBlendFill(*Surface(4, 4, SDL_PIXELFORMAT_RGB565), small));
    // Through floats SDL makes this 12 pixels wide at x = 0 where the integers say 10.
    Twins twins(40, 30, SDL_PIXELFORMAT_ARGB8888);
    const std::vector<SDL_Rect> far = {{-(1 << 24) - 1, 3, (1 << 24) + 11, 2}};
    EXPECT_FALSE(platform::CanBlendFill(*twins.ours, far));
    const std::vector<SDL_Rect> edge = {{-(1 << 24) + 8, 3, 1 << 24, 2}};
    ASSERT_TRUE(platform::CanBlendFill(*twins.ours, edge));
    twins.Fill({200, 40, 90, 0x73}, edge);
    EXPECT_EQ(FirstDifference(*twins.ours, *twins.sdls), "");
}

// A translucent quad in engine coordinates (y grows upwards) on a 40 x 30 target.
std::vector<engine::Vertex> Quad(float left, float bottom, float right, float top, float alpha) {
    const engine::Color color{0.8f, 0.3f, 0.1f, alpha};
    return {{{left, bottom}, color, {0, 1}}, {{right, bottom}, color, {1, 1}}, {{right, top}, color, {1, 0}},
            {{left, top}, color, {0, 0}}};
}

// Translucent quads and a triangle, with an opaque quad in between. A device told its surface
// blends into it itself where it may; one that is not leaves everything to SDL.
void Draw(SDL_Renderer* renderer, SDL_Surface* target) {
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    const engine::Color blue{0, 0, 1, 0.5f};
    platform::SdlRenderDevice device(renderer, target);
    device.DrawGeometry(engine::kNoTexture, Quad(-5, 2, 30, 20, 0.45f), indices);
    device.DrawGeometry(engine::kNoTexture, Quad(10, 10, 35, 40, 1.0f), indices);
    device.DrawGeometry(engine::kNoTexture, Quad(4, -3, 25, 14, 0.6f), indices);
    device.DrawGeometry(engine::kNoTexture, {{{2, 2}, blue, {}}, {{38, 5}, blue, {}}, {{20, 28}, blue, {}}}, {0, 1, 2});
    SDL_RenderFlush(renderer);
}

using TexturePointer = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

TEST(BlendFill, TheDeviceGivesWhatSdlGivesWhateverTheRenderersState) {
    ASSERT_TRUE(platform::RequireSdl(platform::SdlLibrary::Core));  // the device calls SDL through what it opens
    struct State {
        const char* name;
        void (*set)(SDL_Renderer*, SDL_Texture*);
    };
    const State states[] = {
        {"plain", [](SDL_Renderer*, SDL_Texture*) {}},
        {"viewport", [](SDL_Renderer* r, SDL_Texture*) { const SDL_Rect v{6, 4, 20, 18}; SDL_RenderSetViewport(r, &v); }},
        {"clip", [](SDL_Renderer* r, SDL_Texture*) { const SDL_Rect c{3, 5, 17, 9}; SDL_RenderSetClipRect(r, &c); }},
        {"clip, drawn, then none", [](SDL_Renderer* r, SDL_Texture*) {
             const SDL_Rect c{3, 5, 17, 9};
             SDL_RenderSetClipRect(r, &c);
             SDL_RenderDrawPoint(r, 4, 6);
             SDL_RenderFlush(r);
             SDL_RenderSetClipRect(r, nullptr);
         }},
        {"scale", [](SDL_Renderer* r, SDL_Texture*) { SDL_RenderSetScale(r, 0.99f, 0.99f); }},  // viewport still whole
        {"target", [](SDL_Renderer* r, SDL_Texture* t) { SDL_SetRenderTarget(r, t); }},
    };
    for (const Uint32 format : kFormats) {
        for (const State& state : states) {
            Twins twins(40, 30, format);
            RendererPointer ours = SoftwareRenderer(*twins.ours);
            const TexturePointer texture{SDL_CreateTexture(ours.get(), format, SDL_TEXTUREACCESS_TARGET, 40, 30),
                                         &SDL_DestroyTexture};
            const TexturePointer sdlsTexture{
                SDL_CreateTexture(twins.renderer.get(), format, SDL_TEXTUREACCESS_TARGET, 40, 30), &SDL_DestroyTexture};
            state.set(ours.get(), texture.get());
            state.set(twins.renderer.get(), sdlsTexture.get());
            Draw(ours.get(), twins.ours.get());
            Draw(twins.renderer.get(), nullptr);
            EXPECT_EQ(FirstDifference(*twins.ours, *twins.sdls), "") << SDL_GetPixelFormatName(format) << " " << state.name;
        }
    }
}

// A window's software renderer draws on the window's surface, which the device finds itself; it
// batches its drawing, and a hidden window is left to SDL.
TEST(BlendFill, TheDeviceGivesWhatSdlGivesInAWindow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_TRUE(platform::RequireSdl(platform::SdlLibrary::Core));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const Uint32 flags : {0U, static_cast<Uint32>(SDL_WINDOW_HIDDEN)}) {
        const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{
            SDL_CreateWindow("blend", 0, 0, 40, 30, flags), &SDL_DestroyWindow};
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        const RendererPointer ours{SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE), &SDL_DestroyRenderer};
        ASSERT_NE(ours, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(ours.get(), SDL_BLENDMODE_BLEND);
        SDL_Surface* shown = SDL_GetWindowSurface(window.get());
        ASSERT_NE(shown, nullptr) << SDL_GetError();
        const SurfacePointer sdls = Surface(shown->w, shown->h, shown->format->format);
        Ramp(*shown);
        Ramp(*sdls);
        Draw(ours.get(), nullptr);
        Draw(SoftwareRenderer(*sdls).get(), nullptr);
        EXPECT_EQ(FirstDifference(*shown, *sdls), "") << SDL_GetPixelFormatName(shown->format->format) << " flags " << flags;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
