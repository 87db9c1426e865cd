#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "game/level/LevelIndexSaver.h"
#include "game/skins/SkinPanel.h"
#include "game/skins/SkinType.h"
#include "tests/game/skins/SkinWorld.h"
#include "tests/support/Found.h"

namespace {

using skins_test::SkinWorld;

// Skins 0 and 1 are the starting ones and are not offered.
const std::vector<int> kAwardOrder{2, 3, 4, 5, 6, 7};  // assets/skins.json

class Award : public SkinWorld {
protected:
    int OfferedIndex() const { return testing_support::Found(windows->newSkinPanel->Offered(), "offered skin").SkinType().Index(); }
    void Skip() { Click("NewSkinPanel/bttSkip"); }
};

// The count goes up when a skin is offered, not when it is taken. After six wins it is 6, the
// length of the list, so the seventh win opens nothing and leaves the count alone.
TEST_F(Award, EveryWinOffersTheNextCatalogueSkinUntilTheCatalogueIsExhausted) {
    Build();
    EXPECT_FALSE(Active("NewSkinPanel"));
    for (std::size_t i = 0; i < kAwardOrder.size(); ++i) {
        ShowWonPanel();
        ASSERT_TRUE(Active("NewSkinPanel/NewSkin")) << "win " << i;
        EXPECT_EQ(OfferedIndex(), kAwardOrder[i]);
        EXPECT_EQ(Label("NewSkinPanel/NewSkin"), "GET IT");
        EXPECT_EQ(Saved("IndexNewSkin"), static_cast<int>(i) + 1);  // used up when offered
        // The skip control appears only 0.7 s after opening, so it has to be waited for before it
        // can be clicked.
        Seconds(1.0f);
        Skip();
        EXPECT_FALSE(Active("NewSkinPanel"));
        EXPECT_EQ(Find("NewSkinPanel/NewSkin"), nullptr);  // the copy is gone
    }
    ShowWonPanel();
    EXPECT_FALSE(Active("NewSkinPanel"));
    EXPECT_EQ(Saved("IndexNewSkin"), 6);
}

TEST_F(Award, TheSkipControlAppearsSevenTenthsOfASecondOfGameTimeAfterOpening) {
    Build();
    ShowWonPanel();  // two frames after opening
    EXPECT_FALSE(Active("NewSkinPanel/bttSkip"));
    Frames(37);  // 39 frames: 0.65 s
    EXPECT_FALSE(Active("NewSkinPanel/bttSkip"));
    runtime.time().timeScale = 0.0f;  // paused: the delay stands still
    // Thirty frames are half a second. Counted in real time, they would take the 0.65 s so far
    // well past the delay and show the control.
    Frames(30);
    EXPECT_FALSE(Active("NewSkinPanel/bttSkip"));
    runtime.time().timeScale = 1.0f;
    Frames(4);  // 43 frames: 0.72 s
    EXPECT_TRUE(Active("NewSkinPanel/bttSkip"));
    Skip();
    EXPECT_FALSE(Active("NewSkinPanel/bttSkip"));
}

// Taken before its skip control showed, an award leaves no pending show behind for the next one.
TEST_F(Award, AnAwardTakenQuicklyLeavesTheNextOneItsFullDelay) {
    Build();
    ShowWonPanel();
    Click("NewSkinPanel/NewSkin/Button");
    ASSERT_FALSE(Active("NewSkinPanel"));
    Seconds(0.3f);
    ShowWonPanel();
    Seconds(0.5f);
    EXPECT_FALSE(Active("NewSkinPanel/bttSkip"));
    Seconds(0.2f);
    EXPECT_TRUE(Active("NewSkinPanel/bttSkip"));
}

// A skin unlocked in the shop is passed over; with every skin left owned, no award comes.
TEST_F(Award, OffersOnlySkinsThePlayerDoesNotOwn) {
    engine::Saves().SetInt("Skin2Buyed", 1);
    engine::Saves().SetInt("Skin3Buyed", 1);
    Build();
    ShowWonPanel();
    EXPECT_EQ(OfferedIndex(), 4);
    EXPECT_EQ(Saved("IndexNewSkin"), 3);
    Seconds(1.0f);
    Skip();
    for (int skin : {5, 6, 7}) engine::Saves().SetInt("Skin" + std::to_string(skin) + "Buyed", 1);
    ShowWonPanel();
    EXPECT_FALSE(Active("NewSkinPanel"));
    EXPECT_EQ(Saved("IndexNewSkin"), 3);
}

TEST_F(Award, PopsInOverHalfASecond) {
    Build();
    ShowWonPanel();
    Seconds(0.25f);
    // The panel grows past its full size halfway through, then settles at exactly 1.
    EXPECT_GT(Get("NewSkinPanel").transform().localScale().x, 1.05f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Get("NewSkinPanel").transform().localScale().x, 1.0f);
}

TEST_F(Award, TakingAFemaleSkinUnlocksItThroughTheAdvertAndLeavesTheMaleChoice) {
    // The saved male skin is there to show that taking a female skin leaves it alone. A count of 1
    // selects the second award entry, skin 3.
    engine::Saves().SetInt("Male", 2);
    engine::Saves().SetInt("IndexNewSkin", 1);  // next offer: skin 3
    Build();
    ShowWonPanel();
    ASSERT_EQ(OfferedIndex(), 3);
    Click("NewSkinPanel/NewSkin/Button");
    EXPECT_FALSE(Active("NewSkinPanel"));
    EXPECT_FALSE(Active("NewSkinPanel/bttSkip"));
    EXPECT_EQ(Saved("Female"), 3);
    EXPECT_EQ(Saved("Male"), 2);
    EXPECT_EQ(Saved("Skin3Active"), 1);
    EXPECT_EQ(Saved("Skin3Buyed"), 1);
    OpenShop();  // the shop panel carries the same keys
    EXPECT_EQ(Label("ShopPanel/Skin3"), "USED");
    EXPECT_EQ(Label("ShopPanel/Skin1"), "SELECT");
    EXPECT_EQ(Label("ShopPanel/Skin2"), "USED");
}

TEST_F(Award, ASkinTakenWhileTheShopIsOpenShowsThereAtOnce) {
    Build();
    OpenShop();
    ShowWonPanel();
    ASSERT_EQ(OfferedIndex(), 2);
    Click("NewSkinPanel/NewSkin/Button");
    EXPECT_EQ(Label("ShopPanel/Skin2"), "USED");
    EXPECT_EQ(Label("ShopPanel/Skin0"), "SELECT");
}

TEST_F(Award, ASkippedSkinStaysLockedAndTheNextWinOffersTheOneAfterIt) {
    Build();
    ShowWonPanel();
    Seconds(1.0f);
    Skip();
    ShowWonPanel();
    EXPECT_EQ(OfferedIndex(), 3);
    OpenShop();
    EXPECT_EQ(Label("ShopPanel/Skin2"), "GET IT");
    EXPECT_EQ(Saved("Male", 0), 0);
}

// Saved() gives -99 for a key that was never written, so the last expectation means that no offer
// was counted.
TEST_F(Award, OnlyAShownWonPanelOffersASkin) {
    Build();
    ui->RestartClicked.Raise();
    ui->NextClicked.Raise();
    Frames(2);
    EXPECT_FALSE(Active("NewSkinPanel"));
    EXPECT_EQ(Saved("IndexNewSkin"), -99);
}

TEST_F(Award, ADamagedOfferCountIsLoggedAndOffersFromTheFirstSkin) {
    // A negative count cannot index the award list. It is treated as 0, so skin 2 is offered and 1
    // is stored, which repairs the save.
    engine::Saves().SetInt("IndexNewSkin", -4);
    engine::LogCapture log;
    Build();
    ShowWonPanel();
    EXPECT_EQ(OfferedIndex(), 2);
    EXPECT_EQ(Saved("IndexNewSkin"), 1);
    const auto errors = log.texts(engine::LogLevel::Error);
    const bool named = std::any_of(errors.begin(), errors.end(),
                                   [](const std::string& text) { return text.find("IndexNewSkin -4") != std::string::npos; });
    EXPECT_TRUE(named) << ::testing::PrintToString(errors);
}

TEST_F(Award, OpeningWritesTheFixedLogLine) {
    engine::LogCapture log;
    Build();
    ShowWonPanel();
    const auto infos = log.texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Sao khong chay vay"), infos.end());
}

}  // namespace
