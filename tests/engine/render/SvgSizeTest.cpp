/*
 * Writes a small SVG file for each root tag, reads its size back and compares it with the expected
 * one, or with none. Width and height are used when they are plain or pixel lengths, otherwise the
 * last two viewBox numbers.
 */
#include "engine/render/SvgSize.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

struct SizeCase {
    // Becomes part of both the file name and the test name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    const char* rootTag;
    std::optional<engine::Vec2> size;
};

class SvgSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSizeTest, ReadsTheRootElementsOwnSize) {
    const SizeCase& c = GetParam();
    const auto file = std::filesystem::temp_directory_path() / (std::string("svg-size-") + c.name + ".svg");
    {
        // The inner scope closes and flushes the stream before the file is read.
        std::ofstream out(file);
        out << "<?xml version=\"1.0\"?>\n" << c.rootTag << "<rect width=\"5\" height=\"5\"/></svg>\n";
    }
    const auto size = engine::SvgSize(file);
    // Removed before the checks, since a failing ASSERT returns at once and would leave it behind.
    std::filesystem::remove(file);
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
        EXPECT_FLOAT_EQ(size->x, c.size->x);
        EXPECT_FLOAT_EQ(size->y, c.size->y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RootTags, SvgSizeTest,
    ::testing::Values(
        SizeCase{"WidthAndHeight", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"120\">", engine::Vec2{240, 120}},
        SizeCase{"Pixels", "<svg width = \" 64px \" height=\"32px\">", engine::Vec2{64, 32}},
        SizeCase{"ViewBoxWhenNoSize", "<svg viewBox=\"0 0 300 150\">", engine::Vec2{300, 150}},
        SizeCase{"ViewBoxWithCommas", "<svg viewBox=\"-10,-10, 40,20\">", engine::Vec2{40, 20}},
        SizeCase{"PercentFallsBackToViewBox", "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 8 4\">", engine::Vec2{8, 4}},
        SizeCase{"AttributeNameInsideAnother", "<svg data-width=\"9\" stroke-width=\"3\" viewBox=\"0 0 2 1\">", engine::Vec2{2, 1}},
        SizeCase{"ZeroSize", "<svg width=\"0\" height=\"10\">", std::nullopt},
        SizeCase{"ShortViewBox", "<svg viewBox=\"0 0 10\">", std::nullopt},
        SizeCase{"NoSize", "<svg>", std::nullopt}),
    [](const ::testing::TestParamInfo<SizeCase>& tagCase) { return std::string(tagCase.param.name); });

}  // namespace
