#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LoolinesBinary.h"
#include "tests/support/SimTrace.h"

namespace {

using nlohmann::json;
using testing_support::Events;
using testing_support::Lines;

// The shop and award session of the screenshots, through the real binary from the start-up scene:
// it unlocks two skins, chooses one back, skips the first award and takes the second.
class SkinsSession : public testing_support::LoolinesBinary {
protected:
    std::vector<json> Trace() const {
        const auto run = Run(std::string("session --input '") + LOOLINES_SOURCE_DIR +
                             "/docs/screenshots/src/skins-session.json' --seconds 27");
        EXPECT_EQ(run.status, 0) << run.err;
        return Lines(run.out);
    }
};

// When `event` happened for `object`, in order.
std::vector<double> Times(const std::vector<json>& lines, const std::string& event, const std::string& object) {
    std::vector<double> times;
    for (const auto& line : Events(lines, event)) {
        if (line.value("object", "") == object) times.push_back(line["t"].get<double>());
    }
    return times;
}

// The value `key` was last saved with at or before `t`; -1 when never.
int SavedBy(const std::vector<json>& lines, const std::string& key, double t) {
    int value = -1;
    for (const auto& line : Events(lines, "Saved")) {
        if (line["key"] == key && line["t"].get<double>() <= t + 1e-6) value = line["value"].get<int>();
    }
    return value;
}

TEST_F(SkinsSession, UnlocksChoosesSkipsAndTakesAsThePlayerDid) {
    const auto lines = Trace();
    ASSERT_FALSE(lines.empty());

    // Each unlock shows a rewarded advert in the press that unlocks the skin.
    std::vector<double> rewarded;
    for (const auto& shown : Events(lines, "AdShown")) {
        if (shown["kind"] == "rewarded") rewarded.push_back(shown["t"].get<double>());
    }
    ASSERT_EQ(rewarded.size(), 3u);  // two shop unlocks and the award taken
    EXPECT_EQ(SavedBy(lines, "Skin5Buyed", rewarded[0]), 1);
    EXPECT_EQ(SavedBy(lines, "Female", rewarded[0]), 5);
    EXPECT_EQ(SavedBy(lines, "Male", rewarded[1]), 6);
    EXPECT_EQ(SavedBy(lines, "Male", rewarded[1] + 1.0), 0);  // the starting boy chosen again

    // Two wins, two awards, each opened with the won panel; the skip control 0.7 s later.
    const auto won = Times(lines, "Activated", "CompleteLevelPanel");
    const auto award = Times(lines, "Activated", "NewSkinPanel");
    const auto skip = Times(lines, "Activated", "bttSkip");
    ASSERT_EQ(won.size(), 2u);
    ASSERT_EQ(award.size(), 2u);
    ASSERT_EQ(skip.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(award[i], won[i]);
        EXPECT_NEAR(skip[i] - award[i], 0.7, 1.0 / 60.0 + 1e-6);
        EXPECT_EQ(SavedBy(lines, "IndexNewSkin", award[i]), static_cast<int>(i) + 1);
    }

    const json& summary = lines.back();
    ASSERT_EQ(summary["event"], "summary");
    EXPECT_EQ(summary["save"]["Female"], 3);  // the second award, skin 3, taken
    EXPECT_EQ(summary["save"]["Skin3Buyed"], 1);
    EXPECT_EQ(summary["save"]["Male"], 0);
    EXPECT_FALSE(summary["save"].contains("Skin2Buyed"));  // the skipped award stays locked
    EXPECT_EQ(summary["windows"]["NewSkinPanel"]["active"], false);
    EXPECT_EQ(summary["windows"]["MainMenu"]["active"], true);
    EXPECT_EQ(summary["texts"]["Skin0/Label"], "USED");
}

}  // namespace
