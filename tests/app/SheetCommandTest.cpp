#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "app/SheetCommand.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LoolinesBinary.h"

namespace {

using testing_support::LoolinesBinary;
using testing_support::ReadAll;
using testing_support::kFixtureLevels;
using testing_support::BigEndian;

TEST(SheetCell, ALevelLandsInsideItsCellAndNothingSpillsOver) {
    platform::OffscreenRenderer sheet(400, 600);
    const engine::Color background{0.0f, 0.0f, 1.0f, 1.0f};
    sheet.device().BeginFrame(background);
    const engine::Rect cell{50, 60, 270, 480};
    std::string name;
    const auto fault = app::SheetCommand::DrawLevel(sheet.device(), cell, kFixtureLevels + "wall.json", name);
    ASSERT_FALSE(fault) << fault->ToString();
    EXPECT_EQ(name, "A wall in the way");
    sheet.device().EndFrame();

    // The ground is three views wide, yet the sheet around the cell keeps its colour.
    for (const auto& [x, y] : {std::pair{45, 300}, std::pair{325, 300}, std::pair{185, 55}, std::pair{185, 545}}) {
        EXPECT_EQ(sheet.Pixel(x, y), background) << x << ", " << y;
    }
    // The ground inside, and the wall standing up the middle of the view.
    const engine::Color ground = sheet.Pixel(60, 70);
    EXPECT_GT(ground.g, 0.8f);
    EXPECT_GT(ground.r, 0.8f);
    const engine::Color wall = sheet.Pixel(185, 300);
    EXPECT_GT(wall.r, wall.b + 0.2f);

    const auto broken = app::SheetCommand::DrawLevel(sheet.device(), cell, kFixtureLevels + "bad-gender.json", name);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->pointer, "/units/1/gender");
}

class Sheet : public LoolinesBinary {
protected:
    // Takes the list already quoted and separated by commas. The stream is a temporary, so the
    // file is closed before the path is returned, and a second call in one test overwrites the
    // first index.
    std::string Index(const std::string& levels) const {
        const auto path = folder_ / "index.json";
        std::ofstream(path) << R"({ "levels": [)" << levels << "] }";
        return path.string();
    }
};

TEST_F(Sheet, WritesOneCellPerLevelInRowsOfTheColumnsAsked) {
    const std::string index = Index("\"" + kFixtureLevels + "two-characters.json\", \"" + kFixtureLevels +
                                    "crossing.json\", \"" + kFixtureLevels + "wall.json\"");
    const auto shot = folder_ / "sheet.png";
    const auto run = Run("sheet '" + index + "' --output '" + shot.string() + "' --columns 2");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("3 levels"), std::string::npos) << run.out;
    const std::string png = ReadAll(shot);
    ASSERT_GT(png.size(), 24u);
    using app::SheetCommand;
    EXPECT_EQ(BigEndian(png, 16), 2u * SheetCommand::kCellWidth + 3u * SheetCommand::kMargin);
    EXPECT_EQ(BigEndian(png, 20), 2u * (SheetCommand::kCellHeight + SheetCommand::kCaptionHeight) + 3u * SheetCommand::kMargin);

    // Written a row at a time: the first row holds two levels, the second one, then background.
    SDL_Surface* read = IMG_Load(shot.string().c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    ASSERT_NE(sheet, nullptr);
    const auto brightness = [&](int column, int row) {  // in the ground of a cell, rows counted from the top
        const int x = SheetCommand::kMargin + column * (SheetCommand::kCellWidth + SheetCommand::kMargin) + SheetCommand::kCellWidth / 3;
        const int y = SheetCommand::kMargin + row * (SheetCommand::kCellHeight + SheetCommand::kCaptionHeight + SheetCommand::kMargin) +
                      SheetCommand::kCellHeight / 4;
        const auto* p = static_cast<const std::uint8_t*>(sheet->pixels) + y * sheet->pitch + x * 4;
        return p[0] + p[1] + p[2];
    };
    EXPECT_GT(brightness(0, 0), 500);
    EXPECT_GT(brightness(1, 0), 500);
    EXPECT_GT(brightness(0, 1), 500);
    EXPECT_LT(brightness(1, 1), 200) << "no level there: the sheet's dark background";
    SDL_FreeSurface(sheet);
}

TEST_F(Sheet, ABrokenLevelIsShownAndReportedAndAnUnusableIndexIsRefused) {
    const std::string index =
        Index("\"" + kFixtureLevels + "two-characters.json\", \"" + kFixtureLevels + "bad-gender.json\"");
    const auto shot = folder_ / "sheet.png";
    const auto run = Run("sheet '" + index + "' --output '" + shot.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("bad-gender.json: /units/1/gender"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const auto missing = Run("sheet '" + (folder_ / "none.json").string() + "' --output '" + shot.string() + "'");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.json"), std::string::npos) << missing.err;
    EXPECT_EQ(Run("sheet '" + index + "'").status, 2);  // no --output
}

}  // namespace
