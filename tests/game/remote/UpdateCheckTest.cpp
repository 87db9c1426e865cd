#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/log/LogCapture.h"
#include "platform/desktop/CurlWebClient.h"
#include "engine/runtime/Runtime.h"
#include "game/remote/GooglePlayUpdateChecker.h"
#include "tests/game/ads/OutsideFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::OutsideFixture;
using testing_support::Route;

TEST(StorePageVersion, IsCutOutOneCharacterPastTheMarker) {
    const std::string marker = "softwareVersion\">";
    struct Case {
        std::string page;
        std::optional<std::string> version;
    };
    for (const Case& c : {
             Case{"<div itemprop=\"" + marker + " 1.4</div>", "1.4"},
             Case{"<div itemprop=\"" + marker + "1.4</div>", ".4"},  // the skipped character is the 1
             Case{"<div itemprop=\"" + marker + " 1.4 </div>", "1.4 "},
             Case{"0123456789abcdefg1.9<b>", "1.9"},  // no marker: from position 17
             Case{"0123456789abcdefg", std::nullopt},  // no marker and nothing from 17 on
             Case{"short page", std::nullopt},
             Case{"<p>" + marker + " 2.0 and no end", std::nullopt},
             Case{"0123456789abcdefg1.9 and no end", std::nullopt},
         }) {
        EXPECT_EQ(game::GooglePlayUpdateChecker::VersionOnPage(c.page), c.version) << c.page;
    }
}

// The store-page check over a real HTTP server: a cover while it downloads, then the dialog, or
// the game scene 2 s later.
class StorePageCheck : public ::testing::Test {
protected:
    void Check(const std::string& path) {
        runtime_.network().SetWebClient(std::make_unique<platform::CurlWebClient>(runtime_.mainThread()));
        runtime_.network().SetVersion("1.4");
        runtime_.world().RegisterScene(1, "Game", [](engine::Runtime& live) { live.world().CreateObject("GameScene"); });
        cover_ = &runtime_.world().CreateObject("lopPhu");
        cover_->SetActive(false);
        dialog_ = &runtime_.world().CreateObject("popUpUpdate");
        auto& checkerObject = runtime_.world().CreateObject("checker");
        runtime_.world().DontDestroyOnLoad(checkerObject);
        runtime_.world().DontDestroyOnLoad(*dialog_);
        checker_ = &checkerObject.AddComponent<game::GooglePlayUpdateChecker>();
        checker_->versionUrl = server_.Url(path);
        checker_->lopPhu = cover_;
        checker_->popUpUpdate = dialog_;
        runtime_.Frame(1.0f / 60.0f);
        EXPECT_TRUE(cover_->activeSelf());
        EXPECT_FALSE(dialog_->activeSelf());
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (checker_->currentVersion.empty() && log_.lines().empty() && std::chrono::steady_clock::now() < giveUp) {
            runtime_.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        answeredAt_ = runtime_.time().time;
    }
    void RunFor(double seconds) {
        const double until = runtime_.time().time + seconds;
        while (runtime_.time().time + 1e-9 < until) runtime_.Frame(1.0f / 60.0f);
    }

    // Members are destroyed in reverse order, so the runtime goes down before the log capture and
    // the server it was using.
    LoopbackServer server_;
    engine::LogCapture log_;
    engine::Runtime runtime_;
    // These point to objects owned by the runtime's world and are set by Check(). After a move to
    // scene 1 the cover has to be looked up by name, since its object may be gone.
    engine::GameObject* cover_ = nullptr;
    engine::GameObject* dialog_ = nullptr;
    game::GooglePlayUpdateChecker* checker_ = nullptr;
    double answeredAt_ = 0.0;
};

TEST_F(StorePageCheck, APageWithAnotherVersionShowsTheDialogAndLiftsTheCoverLater) {
    // The blank before the closing tag stays in the result, so the cut gives "1.5 " and the log
    // line ends in that blank.
    server_.Serve("/app", Route::Body("<html><div itemprop=\"softwareVersion\"> 1.5 </div></html>"));
    Check("/app");
    EXPECT_EQ(checker_->latestVersion, "1.5 ");
    EXPECT_EQ(checker_->currentVersion, "1.4");
    EXPECT_EQ(log_.texts(engine::LogLevel::Info), std::vector<std::string>{"Co ban update moi1.5 "});
    EXPECT_TRUE(dialog_->activeSelf());
    EXPECT_TRUE(cover_->activeSelf());
    RunFor(2.05);
    EXPECT_FALSE(cover_->activeSelf());
    EXPECT_EQ(runtime_.world().activeSceneIndex(), -1) << "the dialog's buttons decide";
}

TEST_F(StorePageCheck, TheSameVersionOrNoPageMovesOnAfterTwoSeconds) {
    struct Case {
        const char* path;
        Route route;
        const char* log;
    };
    // A page that arrives but holds no version says so, not that the connection failed.
    for (const Case& c : {Case{"/same", Route::Body("<div itemprop=\"softwareVersion\"> 1.4</div>"), "Khong co ban update moi"},
                          Case{"/missing", Route::Body("not here", 404), "Ket noi toi app khong thanh cong"},
                          Case{"/short", Route::Body("tiny"), "The store page holds no version"},
                          Case{"/unended", Route::Body("<html><body>LooLines 1.4 and nothing after"),
                               "The store page holds no version"}}) {
        SCOPED_TRACE(c.path);
        server_.Serve(c.path, c.route);
        log_.Clear();
        Check(c.path);
        std::vector<std::string> logged;
        for (const auto& line : log_.lines()) logged.push_back(line.text);
        EXPECT_EQ(logged, std::vector<std::string>{c.log});
        EXPECT_FALSE(dialog_->activeSelf());
        RunFor(1.9);
        EXPECT_NE(runtime_.world().activeSceneIndex(), 1);
        RunFor(0.15);
        EXPECT_EQ(runtime_.world().activeSceneIndex(), 1);
        EXPECT_EQ(runtime_.world().Find("lopPhu"), nullptr) << "the cover went with the start-up scene";
        runtime_.world().LoadScene(0);  // back to a bare scene for the next case
        runtime_.world().RegisterScene(0, "Bare", [](engine::Runtime&) {});
        runtime_.Frame(1.0f / 60.0f);
    }
}

// The remote-version check in the real start-up scene, with the session's scripted world.
class RemoteVersionCheck : public OutsideFixture {
protected:
    // Gives a world whose own version is 1.4 and whose remote values name the given published
    // version. The app-open advert is switched off so that no advert covers the dialog.
    static game::ScriptedWorld World(const char* published) {
        game::ScriptedWorld world;
        world.version = "1.4";
        world.remote = std::map<std::string, std::string>{{"PHIEN_BAN", published}, {"Hien_xen_ke", "1"}};
        world.ads["appOpen"] = false;
        return world;
    }
};

TEST_F(RemoteVersionCheck, AnotherPublishedVersionShowsTheDialogWhichOutlivesTheLaunch) {
    // Versions are compared as text, not by order: an older 1.3 and a 1.4 with a trailing blank
    // both count as another version.
    for (const char* published : {"1.5", "1.3", "1.4 "}) {
        SCOPED_TRACE(published);
        log_.Clear();
        Launch(World(published));
        // RunUntil() takes a time since launch, not a duration, so 1.99 and 2.01 bracket the check
        // at 2 s.
        RunUntil(1.99);
        EXPECT_TRUE(Active("LopPhu"));
        EXPECT_FALSE(Active("hopthoaiUpdate"));
        RunUntil(2.01);
        EXPECT_TRUE(Logged(std::string("ver remote config:") + published));
        EXPECT_TRUE(Logged("ver hien tai:1.4"));
        EXPECT_TRUE(Logged("Co ban cap nhat moi"));
        EXPECT_TRUE(Active("hopthoaiUpdate"));
        RunUntil(3.6);
        EXPECT_EQ(runtime_->world().activeSceneIndex(), 1) << "the ad service moved on at 3.5 s";
        EXPECT_TRUE(Active("hopthoaiUpdate")) << "the player has not answered yet";
        EXPECT_FALSE(Active("LopPhu"));

        Click("hopthoaiUpdate/UpdateButton");
        EXPECT_EQ(opened_.back(), "https://play.google.com/store/apps/details?id=com.loolines.game");
        // The dialog can still be dismissed after the store page was opened. As the game scene is
        // already active by now, dismissing it must only close the dialog.
        Click("hopthoaiUpdate/NotNowButton");
        RunUntil(3.7);
        EXPECT_FALSE(Active("hopthoaiUpdate"));
        EXPECT_EQ(gameSceneBuilds_, 1) << "the game scene is not built again under the player";
        EXPECT_TRUE(Logged("The game scene is already loaded; it is not loaded again."));
    }
}

TEST_F(RemoteVersionCheck, OfflineTheAppsOwnVersionStandsInAndNoDialogShows) {
    // The published 9.9 differs from the app's 1.4, so the dialog would show if the remote value
    // were used while offline.
    game::ScriptedWorld world = World("9.9");
    world.network = false;
    Launch(world);
    RunUntil(2.05);
    const auto infos = Infos();
    const auto offline = std::find(infos.begin(), infos.end(), "Khong co internet");
    ASSERT_NE(offline, infos.end());
    const auto published = std::find(infos.begin(), infos.end(), "ver remote config:1.4");
    ASSERT_NE(published, infos.end());
    EXPECT_LT(offline, published);
    EXPECT_EQ(*(published + 1), "ver hien tai:1.4");
    EXPECT_EQ(*(published + 2), "Khong co ban cap nhat moi");
    EXPECT_FALSE(Active("hopthoaiUpdate"));
    EXPECT_TRUE(Active("LopPhu")) << "the cover stays until the launch moves on";
}

// The store-page check moves on by itself at about 2.2 s; the app-open advert still comes at
// 3.5 s over the game scene, and closing it must not build the game scene again.
TEST_F(RemoteVersionCheck, AnAdvertClosedAfterTheStoreCheckMovedOnDoesNotReloadTheGame) {
    game::ScriptedWorld world = World("1.4");
    // Clearing the map removes the entry that World() made to switch the app-open advert off, so
    // the advert appears in this test.
    world.ads.clear();
    world.storePage = "<div itemprop=\"softwareVersion\"> 1.4</div>";
    world.updateCheck = game::UpdateCheck::StorePage;
    Launch(world);
    RunUntil(2.3);
    EXPECT_TRUE(Logged("Khong co ban update moi"));
    EXPECT_EQ(runtime_->world().activeSceneIndex(), 1);
    RunUntil(3.6);
    ASSERT_TRUE(Active("AdView"));
    // A rebuilt scene would bring a new object under the old name. Finding the renamed one
    // afterwards shows that the player's scene survived.
    Find("GameScene")->SetName("GameScene (the one the player is in)");
    Click("AdView/AdCloseButton");
    RunUntil(3.7);
    EXPECT_EQ(gameSceneBuilds_, 1);
    EXPECT_NE(runtime_->world().Find("GameScene (the one the player is in)"), nullptr);
    EXPECT_TRUE(Active("BannerView") || Logged("Loading banner ad."));
}

}  // namespace
