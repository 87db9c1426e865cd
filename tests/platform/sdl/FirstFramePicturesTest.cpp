#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/FirstFramePictures.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "tests/engine/render/OffscreenScene.h"
#include "tests/support/LoolinesBinary.h"

namespace {

using platform::FirstFramePictures;

// A round picture, so that its anti-aliased edge shows any difference in rasterising.
std::string Disc(const std::string& fill) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
           "<circle cx='8' cy='8' r='6.3' fill='" + fill + "'/></svg>";
}

// One start of the game as far as pictures go: a device whose first frame draws the disc over
// the whole target, with the pictures rasterised ahead from the list in `folder`.
struct Start {
    explicit Start(const std::string& list) : ahead(list) {
        ahead.Rasterize();
        target.sdlDevice().TakePicturesFrom(ahead);
    }

    std::vector<std::uint8_t> FirstFrame(const std::string& picture) {
        platform::SdlRenderDevice& device = target.sdlDevice();
        device.BeginFrame({0, 0, 0, 1});
        const engine::TextureId texture = device.LoadSvg(picture, 24, 24);
        EXPECT_NE(texture, engine::kNoTexture);
        device.DrawGeometry(texture,
                            {{{0, 0}, {1, 1, 1, 1}, {0, 1}}, {{24, 0}, {1, 1, 1, 1}, {1, 1}},
                             {{24, 24}, {1, 1, 1, 1}, {1, 0}}, {{0, 24}, {1, 1, 1, 1}, {0, 0}}},
                            {0, 1, 2, 0, 2, 3});
        device.EndFrame();
        return target.Rgba();
    }

    FirstFramePictures ahead;
    platform::OffscreenRenderer target{24, 24};
};

class FirstFramePicturesTest : public ::testing::Test {
protected:
    render_test::OffscreenVideo video;
    render_test::TempFolder folder;
    const std::string list = folder.Write("first-frame-pictures", "");
};

// The second start takes the picture from the worker and draws the very pixels the first drew
// itself; the list names the file at the size the first frame rasterised it.
TEST_F(FirstFramePicturesTest, TheNextStartDrawsTheSamePixelsFromAPictureRasterisedAhead) {
    const std::string disc = folder.Write("disc.svg", Disc("#3366ff"));
    std::vector<std::uint8_t> drawnItself;
    {
        Start first(list);
        drawnItself = first.FirstFrame(disc);
        EXPECT_EQ(first.target.sdlDevice().rasterizeCount(), 1);
    }
    EXPECT_EQ(testing_support::ReadAll(list), "24 24 " + disc + "\n");
    Start second(list);
    EXPECT_EQ(second.FirstFrame(disc), drawnItself);
    EXPECT_EQ(second.target.sdlDevice().rasterizeCount(), 0);
}

// The list names files, never pixels: a picture changed since the last start is drawn as it
// is now, and a list naming another size, or pictures that are not there, draws as without one.
TEST_F(FirstFramePicturesTest, AChangedPictureOrAStaleListDrawsWhatIsThereNow) {
    const std::string disc = folder.Write("disc.svg", Disc("#3366ff"));
    { Start(list).FirstFrame(disc); }
    folder.Write("disc.svg", Disc("#ff3300"));
    std::vector<std::uint8_t> changed = Start(list).FirstFrame(disc);
    Start unlisted(folder.Write("no-list", ""));  // the same picture drawn without a list
    EXPECT_EQ(changed, unlisted.FirstFrame(disc));

    folder.Write("first-frame-pictures", "12 12 " + disc + "\n24 24 " + folder.Write("gone.svg", "") + "\n");
    Start stale(list);
    EXPECT_EQ(stale.FirstFrame(disc), changed);
    EXPECT_EQ(stale.target.sdlDevice().rasterizeCount(), 1);
    EXPECT_EQ(testing_support::ReadAll(list), "24 24 " + disc + "\n");  // written again as drawn
}

// Lines that are not a picture are passed over, as are sizes no interface picture has; a
// device or a folder named as a picture is refused unread, so a damaged list never holds up
// the first frame.
TEST(FirstFramePicturesList, ReadsOnlyWhatCanBeAPicture) {
    struct Case {
        const char* text;
        std::vector<FirstFramePictures::Picture> pictures;
    };
    const std::vector<Case> cases{
        {"500 155 /a/title.svg\n", {{"/a/title.svg", 500, 155}}},
        {"500 155 /a/with space.svg", {{"/a/with space.svg", 500, 155}}},
        {"0 155 /a.svg\n-3 4 /a.svg\n4097 10 /a.svg\n10 99999999999 /a.svg\n", {}},
        {"500 155\n500\n\n\x01\xff garbage\n500x155 /a.svg\n", {}},
        {"1 2 /a.svg\nnonsense\n3 4 /b.svg\n", {{"/a.svg", 1, 2}, {"/b.svg", 3, 4}}},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstFramePictures::Parse(c.text), c.pictures) << c.text;

    std::string many;
    for (int i = 0; i < 100; ++i) many += "8 8 /p" + std::to_string(i) + ".svg\n";
    EXPECT_EQ(FirstFramePictures::Parse(many).size(), FirstFramePictures::kMostPictures);
    std::string large;
    for (int i = 0; i < 4; ++i) large += "4096 4096 /large" + std::to_string(i) + ".svg\n";
    EXPECT_EQ(FirstFramePictures::Parse(large).size(), 1u);  // a screen's worth at a time, not 256 MB
    EXPECT_EQ(FirstFramePictures::Parse(FirstFramePictures::Text({{"/a b.svg", 7, 9}})),
              (std::vector<FirstFramePictures::Picture>{{"/a b.svg", 7, 9}}));
}

TEST_F(FirstFramePicturesTest, ADeviceOrAFolderNamedAsAPictureIsNotRead) {
    folder.Write("first-frame-pictures", "8 8 /dev/zero\n8 8 /tmp\n");
    FirstFramePictures ahead(list);
    ahead.Rasterize();  // returns: nothing was read without end
    EXPECT_EQ(ahead.Take("/dev/zero", 8, 8), nullptr);
    EXPECT_EQ(ahead.Take("/tmp", 8, 8), nullptr);
}

}  // namespace
