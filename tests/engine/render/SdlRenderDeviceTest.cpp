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

// The quad as the draw context sends it: bottom left, bottom right, top right, top left.
std::vector<engine::Vertex> Quad(float left, float bottom, float width, float height, const engine::Color& color) {
    return {{{left, bottom}, color, {0, 1}},
            {{left + width, bottom}, color, {1, 1}},
            {{left + width, bottom + height}, color, {1, 0}},
            {{left, bottom + height}, color, {0, 0}}};
}

const std::vector<int> kQuadIndices{0, 1, 2, 0, 2, 3};

TEST_F(RenderSdlDevice, UprightQuadsAreCopiedOrFilledAndLookAsTrianglesWould) {
    const std::string picture = folder.Write("red-top.svg", render_test::SquareSvg("#0000ff", "#ff0000"));
    device.BeginFrame({0, 0, 0, 1});
    const engine::TextureId texture = device.LoadSvg(picture, 16, 16);
    // At its own size, tinted to half: a copy, top half red and bottom half blue as in the file.
    device.DrawGeometry(texture, Quad(0, 0, 16, 16, {0.5f, 0.5f, 0.5f, 1}), kQuadIndices);
    // Half translucent white over the right half of the target: a fill.
    device.DrawGeometry(kNoTexture, Quad(16, 0, 16, 32, {1, 1, 1, 0.5f}), kQuadIndices);
    device.EndFrame();
    EXPECT_EQ(device.rectangleCount(), 2);
    EXPECT_TRUE(render_test::SameColor(target.Pixel(8, 12), {0.5f, 0, 0, 1}));
    EXPECT_TRUE(render_test::SameColor(target.Pixel(8, 4), {0, 0, 0.5f, 1}));
    EXPECT_TRUE(render_test::SameColor(target.Pixel(8, 20), {0, 0, 0, 1}));
    EXPECT_TRUE(render_test::SameColor(target.Pixel(24, 30), {0.5f, 0.5f, 0.5f, 1}));

    // Stretched to twice its size: the software renderer stretches the copy, untouched by the
    // tint of the one before.
    device.BeginFrame({0, 0, 0, 1});
    device.DrawGeometry(texture, Quad(0, 0, 32, 32, {1, 1, 1, 1}), kQuadIndices);
    device.EndFrame();
    EXPECT_EQ(device.rectangleCount(), 3);
    EXPECT_TRUE(render_test::SameColor(target.Pixel(16, 28), {1, 0, 0, 1}));
    EXPECT_TRUE(render_test::SameColor(target.Pixel(16, 4), {0, 0, 1, 1}));
}

TEST_F(RenderSdlDevice, RectanglesInABatchKeepTheirPlaceAmongTriangles) {
    device.BeginFrame({0, 0, 0, 1});
    std::vector<engine::Vertex> vertices = Quad(0, 0, 32, 32, {1, 0, 0, 1});  // red, all over
    for (const auto& v : Quad(0, 0, 16, 32, {0, 1, 0, 1})) vertices.push_back(v);  // green, left half
    // Blue triangle over the bottom-left corner, last.
    vertices.push_back({{0, 0}, {0, 0, 1, 1}, {}});
    vertices.push_back({{8, 0}, {0, 0, 1, 1}, {}});
    vertices.push_back({{0, 8}, {0, 0, 1, 1}, {}});
    // The red quad goes as two triangles of another shape, so it is not taken for a rectangle.
    device.DrawGeometry(kNoTexture, vertices, {0, 1, 2, 2, 3, 0, 4, 5, 6, 4, 6, 7, 8, 9, 10});
    device.EndFrame();
    EXPECT_EQ(device.rectangleCount(), 1);
    EXPECT_TRUE(render_test::SameColor(target.Pixel(24, 16), {1, 0, 0, 1}));
    EXPECT_TRUE(render_test::SameColor(target.Pixel(8, 16), {0, 1, 0, 1}));
    EXPECT_TRUE(render_test::SameColor(target.Pixel(1, 1), {0, 0, 1, 1}));
}

// A frame is cleared unless its first picture is opaque and covers the whole target: then the
// clear would only be painted over. One that lets light through still shows the clear colour.
TEST_F(RenderSdlDevice, AFrameIsClearedUnlessAnOpaquePictureCoversItFirst) {
    const std::string opaque = folder.Write("opaque.svg", render_test::SquareSvg("#0000ff", "#ff0000"));
    const std::string seeThrough = folder.Write(
        "half.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' height='16' "
                    "fill='#ff0000' fill-opacity='0.5'/></svg>");
    const auto frame = [&](const engine::Color& clear, engine::TextureId texture, const engine::Color& tint) {
        device.BeginFrame(clear);
        device.DrawGeometry(texture, Quad(0, 0, 32, 32, tint), kQuadIndices);
        device.EndFrame();
    };
    frame({0, 0, 0, 1}, kNoTexture, {0, 1, 0, 1});  // green all over
    frame({0, 0, 0, 1}, device.LoadSvg(seeThrough, 32, 32), {1, 1, 1, 1});
    EXPECT_TRUE(render_test::SameColor(target.Pixel(16, 16), {0.5f, 0, 0, 1}));

    frame({0, 0, 0, 1}, device.LoadSvg(opaque, 32, 32), {1, 1, 1, 1});
    EXPECT_TRUE(render_test::SameColor(target.Pixel(16, 28), {1, 0, 0, 1}));
    EXPECT_TRUE(render_test::SameColor(target.Pixel(16, 4), {0, 0, 1, 1}));
    // Faded, the same picture lets the clear colour through.
    frame({0, 1, 0, 1}, device.LoadSvg(opaque, 32, 32), {1, 1, 1, 0.5f});
    EXPECT_TRUE(render_test::SameColor(target.Pixel(16, 4), {0, 0.5f, 0.5f, 1}));
    // Nothing drawn: the clear still happens.
    device.BeginFrame({0, 0, 1, 1});
    device.EndFrame();
    EXPECT_TRUE(render_test::SameColor(target.Pixel(16, 16), {0, 0, 1, 1}));
}

}  // namespace
