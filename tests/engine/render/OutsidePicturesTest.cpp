#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/OutsidePictures.h"
#include "engine/time/MainThreadQueue.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlOutsidePictures.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "tests/engine/render/OffscreenScene.h"

namespace {

using platform::SdlOutsidePictures;

struct Answer {
    std::shared_ptr<const engine::PixelImage> pixels;
    std::string whyNot;
};

// 1,500 translucent rectangles over the whole picture: seconds of rasterising at phone size.
std::string CostlyPicture() {
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='1080' height='1920' viewBox='0 0 1080 1920'>";
    for (int i = 0; i < 1500; ++i) svg += "<rect width='1080' height='1920' fill='#ff0000' fill-opacity='0.5'/>";
    return svg + "</svg>";
}

class OutsidePicturesTest : public ::testing::Test {
protected:

    // For answers within the call only: the answer is kept here.
    std::optional<Answer> Ask(engine::OutsidePictures& pictures, const std::string& svg, int width, int height) {
        std::optional<Answer> answer;
        pictures.Rasterize(svg, width, height, [&answer](std::shared_ptr<const engine::PixelImage> pixels,
                                                         const std::string& whyNot) { answer = Answer{pixels, whyNot}; });
        return answer;
    }
    // The frames go on until the answer is in.
    Answer Await(engine::OutsidePictures& pictures, const std::string& svg, int width, int height) {
        std::optional<Answer> answer;
        pictures.Rasterize(svg, width, height, [&answer](std::shared_ptr<const engine::PixelImage> pixels,
                                                         const std::string& whyNot) { answer = Answer{pixels, whyNot}; });
        while (!answer) queue.Drain();
        return *answer;
    }

    render_test::OffscreenVideo video;
    engine::MainThreadQueue queue;
};

// The worker is held: the main thread drains frame after frame with no answer and no wait; let
// go, the pixels arrive through the queue, and draw as the picture is, top half red.
TEST_F(OutsidePicturesTest, AWorkerRasterisesWhileTheFramesGoOnAndThePixelsDrawAsThePicture) {
    std::promise<void> letGo;
    SdlOutsidePictures pictures(queue, SdlOutsidePictures::Where::WorkerThread,
                                [held = letGo.get_future().share()] { held.wait(); });
    std::optional<Answer> answer;
    pictures.Rasterize(render_test::SquareSvg("#0000ff", "#ff0000"), 16, 16,
                       [&answer](std::shared_ptr<const engine::PixelImage> pixels, const std::string& whyNot) {
                           answer = Answer{pixels, whyNot};
                       });
    for (int frame = 0; frame < 10; ++frame) queue.Drain();
    EXPECT_FALSE(answer);
    letGo.set_value();
    while (!answer) queue.Drain();
    ASSERT_TRUE(answer->pixels) << answer->whyNot;
    EXPECT_EQ(answer->pixels->width, 16);
    EXPECT_EQ(answer->pixels->height, 16);

    platform::OffscreenRenderer target{16, 16};
    platform::SdlRenderDevice& device = target.sdlDevice();
    device.BeginFrame({0, 0, 0, 1});
    const engine::TextureId texture = device.LoadPixels(*answer->pixels);
    ASSERT_NE(texture, engine::kNoTexture);
    EXPECT_EQ(device.LoadPixels(*answer->pixels), texture);
    device.DrawGeometry(texture,
                        {{{0, 0}, {1, 1, 1, 1}, {0, 1}}, {{16, 0}, {1, 1, 1, 1}, {1, 1}},
                         {{16, 16}, {1, 1, 1, 1}, {1, 0}}, {{0, 16}, {1, 1, 1, 1}, {0, 0}}},
                        {0, 1, 2, 0, 2, 3});
    device.EndFrame();
    EXPECT_TRUE(render_test::SameColor(target.Pixel(8, 12), {1, 0, 0, 1}));  // rows counted from the bottom
    EXPECT_TRUE(render_test::SameColor(target.Pixel(8, 3), {0, 0, 1, 1}));
}

// Refused at once, with the reason, whatever rasterises: the picture is never drawn.
TEST_F(OutsidePicturesTest, APictureOverTheBudgetIsRefusedWithItsReasonAndNeverRasterised) {
    SdlOutsidePictures worker(queue);
    SdlOutsidePictures betweenFrames(queue, SdlOutsidePictures::Where::BetweenFrames);
    engine::UndrawnPictures undrawn;
    for (engine::OutsidePictures* pictures : std::initializer_list<engine::OutsidePictures*>{&worker, &betweenFrames, &undrawn}) {
        const auto costly = Ask(*pictures, CostlyPicture(), 540, 960);
        ASSERT_TRUE(costly);
        EXPECT_FALSE(costly->pixels);
        EXPECT_NE(costly->whyNot.find("its 1500 shapes covering the picture 1500 times over"), std::string::npos)
            << costly->whyNot;
        const auto huge = Ask(*pictures, render_test::SquareSvg("#ff0000"), 5000, 5000);
        ASSERT_TRUE(huge);
        EXPECT_NE(huge->whyNot.find("5000 x 5000 pixels is more than"), std::string::npos) << huge->whyNot;
    }
}

// Without threads, the picture is rasterised between frames: at the next drain, not in the call.
TEST_F(OutsidePicturesTest, WithoutAWorkerThePictureIsMadeBetweenFrames) {
    SdlOutsidePictures pictures(queue, SdlOutsidePictures::Where::BetweenFrames);
    std::optional<Answer> answer;
    pictures.Rasterize(render_test::SquareSvg("#00ff00"), 8, 8,
                       [&answer](std::shared_ptr<const engine::PixelImage> pixels, const std::string& whyNot) {
                           answer = Answer{pixels, whyNot};
                       });
    EXPECT_FALSE(answer);
    queue.Drain();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->pixels) << answer->whyNot;
    const Answer garbage = Await(pictures, "<svg certainly not a picture", 8, 8);
    EXPECT_FALSE(garbage.pixels);
    EXPECT_NE(garbage.whyNot.find("it paints nothing"), std::string::npos) << garbage.whyNot;
    const Answer green = Await(pictures, render_test::SquareSvg("#00ff00"), 8, 8);
    ASSERT_TRUE(green.pixels);
    EXPECT_EQ(green.pixels->rgba[1], 255);  // red, green, blue, alpha
    EXPECT_EQ(green.pixels->rgba[0], 0);
}

}  // namespace
