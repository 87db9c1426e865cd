#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/PngRows.h"

namespace {

namespace fs = std::filesystem;

fs::path Scratch(const std::string& name) { return fs::path(testing::TempDir()) / ("pngrows-" + std::to_string(getpid()) + "-" + name); }

std::vector<std::uint8_t> Band(int width, int rows, std::uint8_t shade) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 40), shade, static_cast<std::uint8_t>(y * 60), 255});
        }
    }
    return rgba;
}

TEST(PngRows, BandsWrittenOneAfterAnotherMakeOnePictureAnyReaderOpens) {
    const fs::path path = Scratch("bands.png");
    std::string error;
    {
        platform::PngRows png;
        ASSERT_TRUE(png.Open(path.string(), 5, 3, error)) << error;
        ASSERT_TRUE(png.Write(Band(5, 2, 100), error)) << error;
        ASSERT_TRUE(png.Write(Band(5, 1, 200), error)) << error;
        ASSERT_TRUE(png.Finish(error)) << error;
    }
    SDL_Surface* read = IMG_Load(path.string().c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 5);
    EXPECT_EQ(rgba->h, 3);
    const auto pixel = [&](int x, int y) { return static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    EXPECT_EQ(pixel(3, 1)[0], 120);  // x * 40
    EXPECT_EQ(pixel(3, 1)[1], 100);  // the first band
    EXPECT_EQ(pixel(3, 1)[2], 60);   // its second row
    EXPECT_EQ(pixel(4, 2)[1], 200);  // the second band's first row, the picture's third
    EXPECT_EQ(pixel(4, 2)[2], 0);
    SDL_FreeSurface(rgba);
    fs::remove(path);
}

TEST(PngRows, TooFewOrTooManyRowsLeaveNoFileBehind) {
    std::string error;
    const fs::path few = Scratch("few.png");
    {
        platform::PngRows png;
        ASSERT_TRUE(png.Open(few.string(), 4, 3, error));
        ASSERT_TRUE(png.Write(Band(4, 2, 0), error));
        EXPECT_FALSE(png.Finish(error));
        EXPECT_NE(error.find("fewer rows"), std::string::npos) << error;
    }
    EXPECT_FALSE(fs::exists(few));
    const fs::path many = Scratch("many.png");
    {
        platform::PngRows png;
        ASSERT_TRUE(png.Open(many.string(), 4, 1, error));
        EXPECT_FALSE(png.Write(Band(4, 2, 0), error));
        EXPECT_NE(error.find("more rows"), std::string::npos) << error;
    }
    EXPECT_FALSE(fs::exists(many));
    platform::PngRows nowhere;
    EXPECT_FALSE(nowhere.Open((Scratch("no-such-folder") / "x.png").string(), 4, 1, error));
}

}  // namespace
