#include <gtest/gtest.h>

#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "tests/engine/render/OffscreenScene.h"

namespace {

using engine::kNoTexture;

class RenderSdlDevice : public ::testing::Test {
protected:
    render_test::OffscreenVideo video;
    render_test::TempFolder folder;
    platform::OffscreenRenderer target{32, 32};
    platform::SdlRenderDevice& device = target.sdlDevice();
};

TEST_F(RenderSdlDevice, CachesTexturesByPathAndSize) {
    const std::string red = folder.Write("red.svg", render_test::SquareSvg("#ff0000"));
    device.BeginFrame({});
    const engine::TextureId first = device.LoadSvg(red, 24, 24);
    EXPECT_NE(first, kNoTexture);
    EXPECT_EQ(device.LoadSvg(red, 24, 24), first);
    const engine::TextureId wider = device.LoadSvg(red, 48, 24);
    EXPECT_NE(wider, first);
    EXPECT_EQ(device.rasterizeCount(), 2);
    EXPECT_EQ(device.textureCount(), 2u);
    device.EndFrame();
}

TEST_F(RenderSdlDevice, UnreadablePicturesGiveNoTextureAndAreNotRetried) {
    const std::string garbage = folder.Write("garbage.svg", "<<< certainly not svg");
    device.BeginFrame({});
    EXPECT_EQ(device.LoadSvg(folder.Write("empty.svg", ""), 8, 8), kNoTexture);
    EXPECT_EQ(device.LoadSvg("/no/such/folder/picture.svg", 8, 8), kNoTexture);
    EXPECT_EQ(device.LoadSvg(garbage, 8, 8), kNoTexture);
    const int attempts = device.rasterizeCount();
    EXPECT_EQ(device.LoadSvg(garbage, 16, 16), kNoTexture);
    EXPECT_EQ(device.rasterizeCount(), attempts);
    EXPECT_EQ(device.textureCount(), 0u);
    device.EndFrame();
}

TEST_F(RenderSdlDevice, ReleasesTexturesNoFrameUsesAnyMore) {
    const std::string red = folder.Write("red.svg", render_test::SquareSvg("#ff0000"));
    const std::string blue = folder.Write("blue.svg", render_test::SquareSvg("#0000ff"));
    device.BeginFrame({});
    const engine::TextureId stale = device.LoadSvg(red, 16, 16);
    device.EndFrame();
    for (long long i = 0; i <= platform::SdlRenderDevice::kKeepUnusedFrames; ++i) {
        device.BeginFrame({});
        device.LoadSvg(blue, 16, 16);
        device.EndFrame();
    }
    EXPECT_EQ(device.textureCount(), 1u);

    // A released id draws nothing; asking again makes a fresh texture.
    device.BeginFrame({0, 0, 0, 1});
    device.DrawGeometry(stale, {{{0, 0}, {1, 1, 1, 1}, {0, 1}}, {{32, 0}, {1, 1, 1, 1}, {1, 1}}, {{0, 32}, {1, 1, 1, 1}, {0, 0}}},
                        {0, 1, 2});
    device.EndFrame();
    EXPECT_TRUE(render_test::SameColor(target.Pixel(4, 4), {0, 0, 0, 1}));
    EXPECT_NE(device.LoadSvg(red, 16, 16), stale);
}

TEST_F(RenderSdlDevice, ScreenOriginIsBottomLeftAndPngIsWritten) {
    device.BeginFrame({0, 0, 0, 1});
    // A white triangle over the bottom-left corner only.
    device.DrawGeometry(kNoTexture,
                        {{{0, 0}, {1, 1, 1, 1}, {}}, {{16, 0}, {1, 1, 1, 1}, {}}, {{0, 16}, {1, 1, 1, 1}, {}}}, {0, 1, 2});
    device.EndFrame();
    EXPECT_TRUE(render_test::SameColor(target.Pixel(2, 2), {1, 1, 1, 1}));
    EXPECT_TRUE(render_test::SameColor(target.Pixel(2, 29), {0, 0, 0, 1}));
    EXPECT_EQ(target.Pixel(-1, 0), engine::Color::Clear());

    const std::string png = folder.Write("frame.png", "");
    ASSERT_TRUE(target.SavePng(png));
    EXPECT_GT(std::filesystem::file_size(png), 8u);
    EXPECT_FALSE(target.SavePng("/no/such/folder/frame.png"));
}

}  // namespace
