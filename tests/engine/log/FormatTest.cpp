#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>

#include "engine/log/Format.h"

namespace {

struct StreamablePoint {
    int x;
    int y;
};
std::ostream& operator<<(std::ostream& out, const StreamablePoint& p) {
    return out << '(' << p.x << ", " << p.y << ')';
}

// A scoped enum does not convert to an integer by itself and has no operator<< here, so Format has
// to do the conversion: Female gives 2.
enum class Gender { Male = 1, Female = 2 };

struct FormatCase {
    const char* name;
    std::string actual;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// bytes of the struct.
void PrintTo(const FormatCase& testCase, std::ostream* out) { *out << testCase.name; }

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, Produces) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

// The type matters: a bare nullptr would reach Format as std::nullptr_t, not as the null const
// char* that prints "(null)".
const char* const kNullText = nullptr;

INSTANTIATE_TEST_SUITE_P(
    Format, Formatting,
    ::testing::Values(
        FormatCase{"InOrder", engine::Format("{0} and {1}", "cats", "dogs"), "cats and dogs"},
        FormatCase{"Reordered", engine::Format("{1} before {0}", 1, 2), "2 before 1"},
        FormatCase{"Repeated", engine::Format("{0}-{0}-{0}", 'x'), "x-x-x"},
        FormatCase{"TenOrMoreArguments", engine::Format("{10}{0}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten0"},
        FormatCase{"AutomaticAfterPositional", engine::Format("{1} {} {0} {}", "a", "b", "c"), "b c a b"},
        FormatCase{"EscapedBraces", engine::Format("{{0}} is {0}, }} alone", 7), "{0} is 7, } alone"},
        FormatCase{"NoPlaceholders", engine::Format("plain text", 1), "plain text"},
        FormatCase{"MissingArgumentKeptAsWritten", engine::Format("{0} {3}", 1, 2), "1 {3}"},
        FormatCase{"NotAnIndexKeptAsWritten", engine::Format("{x} {-1} {0 }", 1), "{x} {-1} {0 }"},
        FormatCase{"UnclosedBraceKept", engine::Format("open {0", 1), "open {0"},
        FormatCase{"LoneClosingBraceKept", engine::Format("a } b {0}", 1), "a } b 1"},
        FormatCase{"EmptyArgument", engine::Format("[{0}]", ""), "[]"},
        FormatCase{"ArgumentWithBracesNotReplacedAgain", engine::Format("{0}{1}", "{1}", "x"), "{1}x"},
        FormatCase{"NegativeAndExtremeIntegers",
                   engine::Format("{0} {1} {2}", -42, std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::uint64_t>::max()),
                   "-42 -9223372036854775808 18446744073709551615"},
        FormatCase{"SmallIntegerTypesAsNumbers",
                   engine::Format("{0} {1}", static_cast<unsigned char>(200), static_cast<short>(-3)), "200 -3"},
        FormatCase{"ShortestFloatingPoint", engine::Format("{0} {1} {2} {3}", 0.1, 0.25f, 1e21, -0.0),
                   "0.1 0.25 1e+21 -0"},
        FormatCase{"Booleans", engine::Format("{0}/{1}", true, false), "true/false"},
        FormatCase{"TextKinds",
                   engine::Format("{0} {1} {2} {3}", std::string("string"), std::string_view("view"), kNullText,
                                  std::filesystem::path("/data/save.json")),
                   "string view (null) /data/save.json"},
        FormatCase{"StreamableType", engine::Format("at {0}", StreamablePoint{3, -4}), "at (3, -4)"},
        FormatCase{"ScopedEnumAsItsNumber", engine::Format("{0}", Gender::Female), "2"},
        FormatCase{"NonAsciiText", engine::Format("{0} → {1}", "é", "ü"), "é → ü"}));

}  // namespace
