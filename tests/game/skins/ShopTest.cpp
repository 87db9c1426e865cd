/*
 * Tests the shop, where each skin has a panel that shows whether it is locked, owned or in use.
 * The tests set save keys, call Build(), open the shop and press panels, then compare labels,
 * colours and advert badges with what was saved. Three kinds of key work together: the chosen
 * index per gender, and an Active and a Buyed mark per skin. Keys that describe an earlier run
 * have to be written before the shop loads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "game/skins/SkinPanel.h"
#include "game/skins/SkinSaver.h"
#include "game/skins/SkinType.h"
#include "tests/game/skins/SkinWorld.h"
#include "tests/support/Found.h"

namespace {

using skins_test::SkinWorld;

const engine::Color kUsed{0xb4 / 255.0f, 0xf0 / 255.0f, 0xa8 / 255.0f, 1.0f};  // assets/skins.json
const engine::Color kUnused = engine::Color::White();

std::string Panel(int index) { return "ShopPanel/Skin" + std::to_string(index); }

// The tolerance is smaller than one step of an 8-bit channel, about 0.0039, so a colour that is
// off by one step fails. Alpha is not compared.
void ExpectColour(const engine::Color& shown, const engine::Color& expected, const std::string& what) {
    EXPECT_NEAR(shown.r, expected.r, 1e-3) << what;
    EXPECT_NEAR(shown.g, expected.g, 1e-3) << what;
    EXPECT_NEAR(shown.b, expected.b, 1e-3) << what;
}

class Shop : public SkinWorld {
protected:
    // The labels of skins 0..7, in index order.
    std::vector<std::string> Labels() const {
        // Reading all eight labels at once lets a test compare the whole shop in one expectation
        // and see every wrong panel together.
        std::vector<std::string> labels;
        for (int i = 0; i < 8; ++i) labels.push_back(Label(Panel(i)));
        return labels;
    }
};

TEST_F(Shop, FreshInstallShowsTheStartingSkinsInUseAndTheRestLocked) {
    Build();
    EXPECT_FALSE(Active("ShopPanel"));  // the shop starts hidden
    OpenShop();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"USED", "USED", "GET IT", "GET IT", "GET IT", "GET IT", "GET IT", "GET IT"}));
    // Only the two starting skins carry the colour for skins in use.
    for (int i = 0; i < 8; ++i) ExpectColour(CardColour(Panel(i)), i < 2 ? kUsed : kUnused, Panel(i));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Saved("Skin" + std::to_string(i) + "Active"), 1);
        EXPECT_EQ(Saved("Skin" + std::to_string(i) + "Buyed"), 1);
    }
    EXPECT_EQ(Saved("Skin2Active"), -99);  // a locked skin writes no marks
    EXPECT_EQ(Saved("Skin2Buyed"), -99);
    EXPECT_TRUE(Active(Panel(2) + "/AdsLogo"));
    EXPECT_FALSE(Active(Panel(0) + "/AdsLogo"));
}

TEST_F(Shop, ALockedSkinIsUnlockedThroughTheRewardedAdvertWithinThePressAndChosenForItsGender) {
    Build();
    OpenShop();
    int clickedAfterUnlock = 0;
    game::SkinPanel& panel = *Get(Panel(3)).GetComponent<game::SkinPanel>();
    // The handler adds 1 only if the skin is already owned when the event is raised. A final count
    // of 1 therefore shows that the press was reported after the unlock; a report before it would
    // have added 0.
    panel.ClickedButton.Add(&clickedAfterUnlock, [&] { clickedAfterUnlock += panel.CurrentBuyed() == game::Buyed::Buy; });
    Click(Panel(3) + "/Button");

    EXPECT_EQ(clickedAfterUnlock, 1);
    EXPECT_FALSE(Active(Panel(3) + "/AdsLogo"));
    EXPECT_EQ(Label(Panel(3)), "USED");
    ExpectColour(CardColour(Panel(3)), kUsed, "unlocked skin");
    EXPECT_EQ(Label(Panel(1)), "SELECT");  // the other female skin leaves use, stays owned
    ExpectColour(CardColour(Panel(1)), kUnused, "previous female skin");
    EXPECT_EQ(Label(Panel(0)), "USED");  // the male choice is untouched
    EXPECT_EQ(Saved("Female"), 3);
    EXPECT_EQ(Saved("Male", 0), 0);
    EXPECT_EQ(Saved("Skin3Active"), 1);
    EXPECT_EQ(Saved("Skin3Buyed"), 1);
    EXPECT_EQ(Saved("Skin1Active"), 0);
    EXPECT_EQ(Saved("Skin1Buyed"), 1);
}

// Going from skin 2 back to skin 0 must clear the Active mark of skin 2 but keep it owned, so its
// label is SELECT and not GET IT. The female choice is read at the end to show that male presses
// do not touch it.
TEST_F(Shop, PressingOwnedSkinsSwitchesPerGenderAndTheSkinInUseStaysInUse) {
    Build();
    OpenShop();
    Click(Panel(2) + "/Button");  // unlock and use a male skin
    Click(Panel(0) + "/Button");  // back to the owned starting one
    EXPECT_EQ(Label(Panel(0)), "USED");
    EXPECT_EQ(Label(Panel(2)), "SELECT");
    EXPECT_EQ(Saved("Male"), 0);
    EXPECT_EQ(Saved("Skin2Active"), 0);

    Click(Panel(0) + "/Button");  // the skin in use again: nothing leaves use, the same index is stored
    EXPECT_EQ(Label(Panel(0)), "USED");
    EXPECT_EQ(Label(Panel(2)), "SELECT");
    EXPECT_EQ(Saved("Male"), 0);
    EXPECT_EQ(Label(Panel(1)), "USED");
    EXPECT_EQ(Saved("Female", 1), 1);
}

TEST_F(Shop, ALockedPanelWithoutAnAdvertLogoOnlyReportsThePress) {
    Build();
    OpenShop();
    // The badge is what sends a press on a locked panel to the advert. Without it the press still
    // raises the event, but the skin stays locked and no choice is saved.
    runtime.world().Destroy(Get(Panel(4) + "/AdsLogo"));
    Frames(1);
    int clicks = 0;
    Get(Panel(4)).GetComponent<game::SkinPanel>()->ClickedButton.Add(&clicks, [&] { ++clicks; });
    Click(Panel(4) + "/Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Label(Panel(4)), "GET IT");
    EXPECT_EQ(Saved("Male", 0), 0);
}

TEST_F(Shop, ReopeningReloadsEveryPanelFromTheSaveFile) {
    Build();
    OpenShop();
    Click("ShopPanel/ExitButton");
    EXPECT_FALSE(Active("ShopPanel"));
    // The two marks are read separately. Buyed alone gives SELECT without a badge; Active alone
    // gives USED with the badge still showing.
    engine::Saves().SetInt("Skin5Buyed", 1);   // unlocked elsewhere (the award)
    engine::Saves().SetInt("Skin6Active", 1);  // in use but never owned
    OpenShop();
    EXPECT_EQ(Label(Panel(5)), "SELECT");
    EXPECT_FALSE(Active(Panel(5) + "/AdsLogo"));
    EXPECT_EQ(Label(Panel(6)), "USED");
    EXPECT_TRUE(Active(Panel(6) + "/AdsLogo"));
}

// The save says that skin 3 is in use when skin 5 is chosen, and no panel has loaded yet that
// could give up its place. Opening the shop must settle this from the stored female index: 5 is in
// use, while 3 and 1 are owned but not in use.
TEST_F(Shop, AChoiceMadeBeforeTheShopFirstOpensLeavesOneSkinInUsePerGender) {
    engine::Saves().SetInt("Female", 3);  // an earlier run chose skin 3 in the shop
    engine::Saves().SetInt("Skin1Buyed", 1);
    engine::Saves().SetInt("Skin3Active", 1);
    engine::Saves().SetInt("Skin3Buyed", 1);
    Build();
    // The award (or any owner of a panel) puts skin 5 in use while the shop has never opened.
    game::SkinType five(game::Gender::Female, 5);
    // This stores the chosen index for the skin's gender; the two marks of skin 5 are then written
    // by the test itself.
    windows->shopPanel->SaveSkin(five);
    engine::Saves().SetInt("Skin5Active", 1);
    engine::Saves().SetInt("Skin5Buyed", 1);
    OpenShop();
    EXPECT_EQ(Label(Panel(3)), "SELECT");
    EXPECT_EQ(Label(Panel(5)), "USED");
    EXPECT_EQ(Label(Panel(1)), "SELECT");
    EXPECT_EQ(Saved("Female"), 5);
}

// A gender's key together with an index that no shop panel has. The eight panels cover 0 to 7, so
// 8 is the first value past the end.
struct StoredIndex {
    const char* key;
    int value;
};

class ShopStoredIndex : public Shop, public ::testing::WithParamInterface<StoredIndex> {};

TEST_P(ShopStoredIndex, OutsideTheShopIsLoggedAndShowsTheDefaultLook) {
    // The bad index has to be in the save before Build(), and the log capture has to exist by then
    // too, so that an error is caught whether it is logged while building or on opening.
    engine::Saves().SetInt(GetParam().key, GetParam().value);
    engine::LogCapture log;
    Build();
    OpenShop();
    const std::vector<std::string> errors = log.texts(engine::LogLevel::Error);
    EXPECT_EQ(Label(Panel(0)), "USED");
    EXPECT_EQ(Label(Panel(1)), "USED");
    EXPECT_EQ(Saved(GetParam().key), GetParam().value);  // the save is left as it was
    const bool named = std::any_of(errors.begin(), errors.end(), [](const std::string& text) {
        return text.find("is not in the shop") != std::string::npos;
    });
    EXPECT_TRUE(named) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopStoredIndex,
                         ::testing::Values(StoredIndex{"Female", 42}, StoredIndex{"Male", -3}, StoredIndex{"Female", 8}));

TEST_F(Shop, TheShopButtonOpensTheShopOnlyWhileTheNetworkIsReachable) {
    Build();
    // The button is pressed once in each state, so the second press shows that a refused press
    // does not leave the button or the shop stuck.
    reachability->Set(false);
    Frames(1);
    Click("ShopButton");
    EXPECT_FALSE(Active("ShopPanel"));
    reachability->Set(true);
    Frames(1);
    Click("ShopButton");
    EXPECT_TRUE(Active("ShopPanel"));
    EXPECT_EQ(Label(Panel(0)), "USED");
}

TEST_F(Shop, MenuPicturesShowTheChosenSkinsAndFollowANewChoice) {
    Build();
    engine::GameObject& male = canvasRoot->CreateChild("MenuMale");
    male.AddComponent<engine::RectTransform>().PlaceAt({0.0f, 0.0f}, {300.0f, 380.0f});
    // The picture sits on the same canvas as the shop, so it is kept from taking presses meant for
    // the panels.
    male.AddComponent<engine::Image>().raycastTarget = false;
    game::SkinScene::ShowChosenSkin(male, game::Gender::Male, *windows->shopPanel, game::AssetsRoot());
    Frames(1);
    const auto art = game::GameArt::Standard(game::AssetsRoot());
    EXPECT_EQ(testing_support::Found(male.GetComponent<engine::Image>(), "picture").sprite.path, art.unitSkins[0].path);
    OpenShop();
    // Skin 6 is a male one, so the male picture has to change. ShowChosenSkin() is not called
    // again, so the picture follows the choice by itself.
    Click(Panel(6) + "/Button");
    EXPECT_EQ(testing_support::Found(male.GetComponent<engine::Image>(), "picture").sprite.path, art.unitSkins[6].path);
}

TEST_F(Shop, GrowingFromTheCatalogueAddsACopyPerOfferedSkinThatChoosesLikeAShopPanel) {
    engine::Saves().SetInt("IndexNewSkin", 2);  // skins 2 and 3 offered so far
    Build();
    OpenShop();
    // The saved count of 2 covers the first two award entries, skins 2 and 3. Their copies follow
    // the eight fixed panels, giving ten in all, with skin 3 at index 9.
    windows->shopPanel->AddSkinsBySaveFile();
    Frames(2);
    const auto& panels = windows->shopPanel->Panels();
    ASSERT_EQ(panels.size(), 10u);
    EXPECT_EQ(panels[8]->gameObject().parent(), Find("ShopPanel/Skins"));
    EXPECT_EQ(panels[9]->SkinType().Index(), 3);
    // A copy must keep its normal size when it is placed under the shop's list.
    EXPECT_EQ(panels[9]->gameObject().transform().localScale().x, 1.0f);
    // The saved keys after this press show that a copy is wired to the same choosing and saving as
    // a fixed panel, not just to its looks.
    panels[9]->OnButtonClick();  // locked, with its advert badge: unlocked through the placement
    EXPECT_EQ(Saved("Female"), 3);
    EXPECT_EQ(Saved("Skin3Buyed"), 1);
}

TEST_F(Shop, EachPanelShowsItsOwnSkinPicture) {
    Build();
    OpenShop();
    const auto art = game::GameArt::Standard(game::AssetsRoot());
    // The picture path is compared with the art list by index, so two panels with swapped pictures
    // would fail even if every panel showed some skin.
    for (int i = 0; i < 8; ++i) {
        const auto& picture = testing_support::Found(Get(Panel(i) + "/Character").GetComponent<engine::Image>(), "picture");
        EXPECT_EQ(picture.sprite.path, art.unitSkins[i].path) << i;
    }
}

}  // namespace
