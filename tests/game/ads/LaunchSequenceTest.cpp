#include <gtest/gtest.h>

#include <cstdint>

#include "game/ads/Admod.h"
#include "game/ads/RewardAdvertising.h"
#include "game/ads/ShowBannerOpen.h"
#include "tests/game/ads/OutsideFixture.h"

namespace {

using testing_support::OutsideFixture;

class LaunchSequence : public OutsideFixture {
protected:
    // The base world that tests copy and change: the network's default, a matching version, an
    // interstitial frequency of 3 and the app-open advert switched on. Launch takes it by const
    // reference, so changes must be made before launching.
    static game::ScriptedWorld World() {
        game::ScriptedWorld world;
        world.version = "1.0.0";
        world.remote = std::map<std::string, std::string>{{"PHIEN_BAN", "1.0.0"}, {"Hien_xen_ke", "3"}, {"SHOW_OPENAPP", "true"}};
        return world;
    }
    // The fallback of -1 separates an empty class-wide reference from a frequency that is still 0
    // because nothing has been read yet.
    std::int64_t Frequency() const {
        return game::ShowBannerOpen::reff.Read(&game::ShowBannerOpen::solanhienxenke, std::int64_t{-1});
    }
    int scene() const { return runtime_->world().activeSceneIndex(); }
};

// RunUntil stops on the first frame at or past the given time. With frames of 1/60 s, 3.49 ends on
// frame 210 and 3.51 on frame 211, so the two groups of checks are one frame apart.
TEST_F(LaunchSequence, TheAppOpenAdvertShowsAt3Point5SecondsAndClosingItMovesOnWithTheBanner) {
    Launch(World());
    RunUntil(3.49);
    EXPECT_FALSE(Active("AdView"));
    EXPECT_EQ(scene(), 0);
    RunUntil(3.51);
    EXPECT_TRUE(Logged("Showing app open ad."));
    EXPECT_TRUE(Active("AdView"));
    EXPECT_TRUE(Logged("App open ad full screen content opened."));
    EXPECT_TRUE(Logged("App open ad recorded an impression."));
    EXPECT_TRUE(Logged("App open ad paid 0 USD."));
    RunUntil(6.0);
    EXPECT_EQ(scene(), 0) << "the advert stays until it is closed";
    Click("AdView/AdCreative");
    EXPECT_TRUE(Logged("App open ad was clicked."));
    EXPECT_EQ(opened_, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.loolines.game"});
    EXPECT_TRUE(Active("AdView")) << "a click opens the advert's address, the advert stays";

    Click("AdView/AdCloseButton");
    RunUntil(6.02);
    EXPECT_FALSE(Active("AdView"));
    EXPECT_EQ(scene(), 1);
    // Reads the lines right after the closing message, because the banner must be created and then
    // loaded as a direct result of the close. Finding the messages somewhere in the log would not
    // show that.
    const auto infos = Infos();
    const auto closed = std::find(infos.begin(), infos.end(), "App open ad full screen content closed.");
    ASSERT_NE(closed, infos.end());
    EXPECT_EQ(*(closed + 1), "Creating banner view");
    EXPECT_EQ(*(closed + 2), "Loading banner ad.");
    EXPECT_FALSE(Active("BannerView")) << "the banner shows once it has loaded";
    RunUntil(6.4);
    EXPECT_TRUE(Active("BannerView"));
    EXPECT_EQ(Count(adEvents_, "requested appOpen"), 1) << "the app-open advert is used once per run";
    EXPECT_EQ(Count(adEvents_, "shown banner"), 1);
    EXPECT_EQ(gameSceneBuilds_, 1);
}

// With no advert to close, the scene changes from the 3.5 s timer alone and no banner is created:
// in this launch the banner starts from the advert's closing or its failure to open.
TEST_F(LaunchSequence, WithoutAnAppOpenAdvertTheGameSceneLoadsAt3Point5Seconds) {
    game::ScriptedWorld world = World();
    world.ads["appOpen"] = false;
    Launch(world);
    RunUntil(1.0);
    EXPECT_TRUE(Logged("app open ad failed to load an ad with error : No fill."));
    RunUntil(3.49);
    EXPECT_EQ(scene(), 0);
    RunUntil(3.51);
    EXPECT_TRUE(Logged("App open ad is not ready yet."));
    EXPECT_EQ(scene(), 1);
    EXPECT_FALSE(Active("AdView"));
    EXPECT_FALSE(Logged("Creating banner view"));
}

// The first Show uses the advert up, so the second reports a failure. That failure takes the same
// way on as a close, and the game scene is active by 1.05 s, long before the 3.5 s timer.
TEST_F(LaunchSequence, AnAppOpenAdvertThatFailsToOpenStillMovesOnWithTheBanner) {
    Launch(World());
    RunUntil(1.0);
    game::Admod* admod = game::Admod::instance.Get();
    ASSERT_NE(admod, nullptr);
    ASSERT_TRUE(admod->appOpenAd);
    admod->appOpenAd->Show();
    admod->appOpenAd->Show();  // a second showing cannot open
    RunUntil(1.05);
    EXPECT_TRUE(Logged("App open ad failed to open full screen content with error : the advert has already been shown"));
    EXPECT_TRUE(Logged("Loading banner ad."));
    EXPECT_EQ(scene(), 1);
}

// RunUntil counts unscaled time while the launch counts scaled time. Pausing from 1.0 s to 6.0 s
// adds 5 s, so the change due at 3.5 s of game time falls at 8.5 s on the frame clock.
TEST_F(LaunchSequence, TheLaunchWaitsOnGameTimeAndStandsStillWhilePaused) {
    game::ScriptedWorld world = World();
    world.ads["appOpen"] = false;
    Launch(world);
    RunUntil(1.0);
    runtime_->time().timeScale = 0.0f;
    RunUntil(6.0);
    EXPECT_EQ(scene(), 0);
    EXPECT_EQ(Frequency(), 0) << "the 2 s read waits too";
    runtime_->time().timeScale = 1.0f;
    RunUntil(8.49);
    EXPECT_EQ(scene(), 0);
    RunUntil(8.51);
    EXPECT_EQ(scene(), 1);
}

// Three ways the frequency can turn out. Online, the remote value 3 is used. Offline with an
// earlier value of 2 the result is 1, not 2. Offline with no earlier value it stays 0 and an error
// is logged.
TEST_F(LaunchSequence, TheInterstitialFrequencyOnlineOfflineAndUnread) {
    struct Case {
        const char* name;
        bool network;
        std::map<std::string, std::string> active;
        std::int64_t expected;
    };
    for (const Case& c : {Case{"online", true, {}, 3}, Case{"offline with an earlier value", false, {{"Hien_xen_ke", "2"}}, 1},
                          Case{"never read", false, {}, 0}}) {
        SCOPED_TRACE(c.name);
        // Launch builds a new runtime for each case but does not clear the log, so lines from the
        // case before would otherwise satisfy the checks below.
        log_.Clear();
        game::ScriptedWorld world = World();
        world.network = c.network;
        world.activeRemote = c.active;
        Launch(world);
        RunUntil(1.9);
        EXPECT_EQ(Frequency(), 0) << "nothing is read before 2 s";
        RunUntil(2.1);
        EXPECT_EQ(Frequency(), c.expected);
        if (c.expected == 1) {
            const auto infos = Infos();
            // The count line is used as an anchor: the no-connection message must come just before
            // it and "False" just after.
            const auto count = std::find(infos.begin(), infos.end(), "so lan hien quang cao xen ke:1");
            ASSERT_NE(count, infos.end());
            EXPECT_EQ(*(count - 1), "Thiet bi dang khong ket noi voi internet");
            EXPECT_EQ(*(count + 1), "False");
        }
        if (c.expected == 0) {
            EXPECT_FALSE(Logged("so lan hien quang cao xen ke:0"));
            EXPECT_FALSE(Errors().empty());
        }
    }
}

// The first request comes from the launch and the second from closing the advert. Until that
// second load arrives, ShowAd only logs an error and the request count stays at 2, so showing does
// not start a load. By 4.5 s the new advert is ready.
TEST_F(LaunchSequence, InterstitialsReloadAfterClosingAndShowAdNeverLoads) {
    game::ScriptedWorld world = World();
    world.ads["appOpen"] = false;
    Launch(world);
    RunUntil(4.0);
    game::Admod::instance.Call(&game::Admod::ShowAd);
    EXPECT_TRUE(Logged("Showing interstitial ad."));
    EXPECT_TRUE(Active("AdView"));
    Click("AdView/AdCloseButton");
    EXPECT_TRUE(Logged("Interstitial Ad full screen content closed."));
    EXPECT_EQ(Count(adEvents_, "requested interstitial"), 2) << "a new load starts at once";
    log_.Clear();
    game::Admod::instance.Call(&game::Admod::ShowAd);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Interstitial ad is not ready yet."});
    EXPECT_EQ(Count(adEvents_, "requested interstitial"), 2);
    RunUntil(4.5);
    game::Admod::instance.Call(&game::Admod::ShowAd);
    EXPECT_TRUE(Active("AdView"));
}

// Two loads of a kind out at once: the later answer is kept and the earlier advert is destroyed
// with it, so only one of the kind can ever be shown.
TEST_F(LaunchSequence, OfTwoLoadsOfAKindInFlightTheEarlierAdvertIsDestroyed) {
    game::ScriptedWorld world = World();
    world.ads["appOpen"] = false;
    Launch(world);
    RunUntil(4.0);
    game::Admod* admod = game::Admod::instance.Get();
    ASSERT_NE(admod, nullptr);
    // Each answer is announced just before Admod takes it: the second hears the first held.
    std::vector<std::shared_ptr<game::FullScreenAd>> heldBefore;
    outside_.ads->AdLoaded.Add(this, [&heldBefore, admod](game::AdKind kind) {
        if (kind == game::AdKind::Interstitial) heldBefore.push_back(admod->interstitialAd);
    });
    admod->LoadInterstitialAd();
    admod->LoadInterstitialAd();
    RunUntil(4.5);
    ASSERT_EQ(heldBefore.size(), 2u);
    const std::shared_ptr<game::FullScreenAd>& earlier = heldBefore[1];
    ASSERT_NE(earlier, nullptr);
    EXPECT_NE(admod->interstitialAd, earlier);
    EXPECT_FALSE(earlier->CanShowAd()) << "the earlier advert is still alive beside the later one";
    ASSERT_NE(admod->interstitialAd, nullptr);
    EXPECT_TRUE(admod->interstitialAd->CanShowAd());
}

// The callback must run inside TryShowAD, so the reward is counted straight after the call with no
// frame in between.
TEST_F(LaunchSequence, TheRewardComesAtOnceWithOrWithoutAnAdvert) {
    game::ScriptedWorld world = World();
    world.ads["appOpen"] = false;
    world.ads["rewarded"] = false;
    Launch(world);
    RunUntil(4.0);
    auto& placement = runtime_->world().CreateObject("Reward").AddComponent<game::RewardAdvertising>();
    log_.Clear();
    int rewards = 0;
    placement.TryShowAD([&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Active("AdView"));
    EXPECT_TRUE(log_.lines().empty()) << "no rewarded advert: nothing shown, nothing logged";
    EXPECT_FALSE(placement.InterstitialAdIsBlocking());
}

TEST_F(LaunchSequence, ARewardedAdvertIsOnScreenWhenTheRewardIsGranted) {
    game::ScriptedWorld world = World();
    world.ads["appOpen"] = false;
    Launch(world);
    RunUntil(4.0);
    auto& placement = runtime_->world().CreateObject("Reward").AddComponent<game::RewardAdvertising>();
    bool onScreen = false;
    // The callback samples the screen at the moment of the grant, which shows that the advert is
    // already up when the reward is given and that the reward does not wait for the close.
    placement.TryShowAD([&] { onScreen = Active("AdView"); });
    EXPECT_TRUE(onScreen);
    Click("AdView/AdCloseButton");
    EXPECT_TRUE(Logged("Quang cao tang thuong dang duoc hien thanh cong"));
    EXPECT_TRUE(Logged("Rewarded Ad full screen content closed."));
    EXPECT_EQ(Count(adEvents_, "requested rewarded"), 2);
}

// Two LoadAd calls create one view and load it twice. CreateBannerView always starts afresh,
// logging the creation before it destroys the old view.
TEST_F(LaunchSequence, OneBannerViewIsReusedAndReplacingItDestroysTheOldOne) {
    game::ScriptedWorld world = World();
    world.ads["appOpen"] = false;
    Launch(world);
    RunUntil(4.0);
    log_.Clear();
    game::Admod::instance.Call(&game::Admod::LoadAd);
    game::Admod::instance.Call(&game::Admod::LoadAd);
    EXPECT_EQ(Count(Infos(), "Creating banner view"), 1);
    EXPECT_EQ(Count(Infos(), "Loading banner ad."), 2);
    RunUntil(4.5);
    EXPECT_TRUE(Active("BannerView"));
    log_.Clear();
    game::Admod::instance.Call(&game::Admod::CreateBannerView);
    EXPECT_EQ(Infos(), (std::vector<std::string>{"Creating banner view", "Destroying banner ad."}));
    EXPECT_FALSE(Active("BannerView"));
    // The log still holds one destroy line from the replacement. The two DestroyAd calls add just
    // one more, so destroying with no view left is silent.
    game::Admod::instance.Call(&game::Admod::DestroyAd);
    game::Admod::instance.Call(&game::Admod::DestroyAd);
    EXPECT_EQ(Count(Infos(), "Destroying banner ad."), 2);
}

// The copy removes its whole object when it finds the reference already taken, so both the
// reference and the object's absence are checked.
TEST_F(LaunchSequence, ASecondAdmodLeavesTheFirstInPlace) {
    Launch(World());
    RunUntil(0.1);
    game::Admod* first = game::Admod::instance.Get();
    ASSERT_NE(first, nullptr);
    runtime_->world().CreateObject("Admod copy").AddComponent<game::Admod>();
    RunUntil(0.2);
    EXPECT_TRUE(Logged("HUy admod"));
    EXPECT_EQ(game::Admod::instance.Get(), first);
    EXPECT_EQ(runtime_->world().Find("Admod copy"), nullptr);
}

// Advert failures must not hold up the launch: the timer still finds no app-open advert at 3.5 s
// and loads the game scene.
TEST_F(LaunchSequence, NoNetworkFailsEveryLoadAndTheGameStillMovesOn) {
    game::ScriptedWorld world = World();
    world.network = false;
    Launch(world);
    RunUntil(3.6);
    EXPECT_TRUE(Logged("Rewarded ad failed to load an ad with error : the advert network did not answer: the network is unreachable"));
    EXPECT_TRUE(Logged("App open ad is not ready yet."));
    EXPECT_EQ(scene(), 1);
}

// Launch is not called, so there is no runtime and both class-wide references are empty. Call logs
// an error and does nothing, while Read returns the fallback it was given.
TEST_F(LaunchSequence, AnEmptyClassWideReferenceIsLoggedNotFollowed) {
    log_.Clear();
    game::Admod::instance.Call(&game::Admod::ShowAd);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Admod.instance is empty: the call is ignored"});
    EXPECT_EQ(game::ShowBannerOpen::reff.Read(&game::ShowBannerOpen::solanhienxenke, std::int64_t{7}), 7);
}

}  // namespace
