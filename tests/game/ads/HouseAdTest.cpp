#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/desktop/CurlWebClient.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/HouseAdFeed.h"
#include "game/ads/HouseAdService.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/support/LoopbackServer.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::Route;

std::string Creative(const char* kind, const char* picture, const char* target = "https://store.example/app",
                     const char* id = "c") {
    return std::string("{\"id\": \"") + id + "\", \"kind\": \"" + kind + "\", \"picture\": \"" + picture +
           "\", \"headline\": \"h\", \"target\": \"" + target + "\"}";
}
std::string Feed(const std::string& creatives) { return "{\"format\": 1, \"creatives\": [" + creatives + "]}"; }

TEST(HouseAdFeed, RefusesAFeedWithOneBadCreative) {
    // The fault is a fragment the error must contain: either a phrase or the JSON path of the
    // offending field, with creatives counted from 0.
    struct Case {
        std::string text;
        const char* fault;
    };
    // In the fourth case the first banner is good and the second has a javascript: target, so the
    // error names /creatives/1/target and the whole feed is refused, good banner included. The
    // last case climbs out of the feed's own folder with ../ steps.
    for (const Case& c : {Case{"{\"format\": 1", "not JSON"},
                          Case{"{\"format\": 2, \"creatives\": []}", "format 1"},
                          Case{Feed(Creative("popup", "a.svg")), "/creatives/0/kind"},
                          Case{Feed(Creative("banner", "a.svg") + "," + Creative("banner", "b.svg", "javascript:x")),
                               "/creatives/1/target"},
                          Case{Feed(Creative("banner", "../../../../etc/x.svg")), "/creatives/0/picture"}}) {
        std::string error;
        EXPECT_FALSE(game::HouseAdFeed::Parse(c.text, "file:///srv/ads/feed.json", error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    // A feed that came over http or https may not point at a file on the player's own disk.
    for (const char* feedUrl : {"http://h/ads/feed.json", "https://h/feed.json"}) {
        std::string error;
        EXPECT_FALSE(game::HouseAdFeed::Parse(Feed(Creative("banner", "file:///home/player/x.svg")), feedUrl, error));
        EXPECT_NE(error.find("/creatives/0/picture"), std::string::npos) << error;
    }
    std::string error;
    const auto feed = game::HouseAdFeed::Parse(Feed(Creative("rewarded", "pic.svg")), "http://h/ads/feed.json", error);
    ASSERT_TRUE(feed) << error;
    ASSERT_EQ(feed->Of(game::AdKind::Rewarded).size(), 1u);
    EXPECT_EQ(feed->Of(game::AdKind::Rewarded)[0].picture, "http://h/ads/pic.svg");
    EXPECT_TRUE(feed->Of(game::AdKind::Banner).empty());
}

// A feed on a real server: the creative's picture is downloaded into the data folder before the
// load reports success; a kind the feed lacks is "No fill."; a broken feed fails with its reason.
class HouseAdsOverHttp : public ::testing::Test {
protected:
    HouseAdsOverHttp() {
        runtime_.network().SetWebClient(std::make_unique<platform::CurlWebClient>(runtime_.mainThread()));
        service_ = std::make_shared<game::HouseAdService>(runtime_.network(), runtime_.mainThread(), server_.Url("/ads/feed.json"));
    }
    struct Answer {
        bool arrived = false;
        std::shared_ptr<game::FullScreenAd> ad;
        std::optional<game::AdError> error;
    };
    Answer Load(game::AdKind kind) {
        Answer answer;
        auto done = [&](std::shared_ptr<game::FullScreenAd> ad, std::optional<game::AdError> error) {
            answer = {true, std::move(ad), std::move(error)};
        };
        if (kind == game::AdKind::Interstitial) service_->LoadInterstitialAd("pub/0000000001", {}, done);
        if (kind == game::AdKind::AppOpen) service_->LoadAppOpenAd("pub/0000000002", game::ScreenOrientation::Portrait, {}, done);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer.arrived && std::chrono::steady_clock::now() < giveUp) {
            runtime_.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answer;
    }

    // Members are built in this order and destroyed in reverse, so the temporary folder and the
    // server exist before the runtime and outlast both it and the service.
    testing_support::TempDataFolder folder_;
    LoopbackServer server_;
    engine::Runtime runtime_;
    std::shared_ptr<game::HouseAdService> service_;
};

TEST_F(HouseAdsOverHttp, LoadsDownloadThePictureAndFailWithTheirReason) {
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"16\"/>";
    server_.Serve("/ads/feed.json", Route::Body(Feed(Creative("interstitial", "art/rate.svg"))));
    server_.Serve("/ads/art/rate.svg", Route::Body(svg));
    const Answer loaded = Load(game::AdKind::Interstitial);
    ASSERT_TRUE(loaded.ad) << (loaded.error ? loaded.error->message : "no answer");
    EXPECT_NE(loaded.ad->GetResponseInfo().find("pub/0000000001"), std::string::npos);
    EXPECT_FALSE(loaded.ad->CanShowAd()) << "there is no advert view to show it in";
    // The cache's file name is not assumed: a file anywhere under the data folder with exactly the
    // served text counts.
    bool cached = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
        cached = cached || testing_support::ReadText(entry.path()) == svg;
    }
    EXPECT_TRUE(cached);
    const int before = server_.requests();
    ASSERT_TRUE(Load(game::AdKind::Interstitial).ad);
    EXPECT_EQ(server_.requests(), before + 1) << "the feed again, the picture from the cache";

    // The served feed still holds only the interstitial, so an app-open request finds no creative
    // of its kind.
    EXPECT_EQ(Load(game::AdKind::AppOpen).error->message, "No fill.");

    // No route is served for art/missing.svg, so the feed itself parses and the load fails at the
    // picture step with 404.
    server_.Serve("/ads/feed.json", Route::Body(Feed(Creative("appOpen", "art/missing.svg"))));
    const Answer noPicture = Load(game::AdKind::AppOpen);
    ASSERT_TRUE(noPicture.error);
    EXPECT_NE(noPicture.error->message.find("picture did not download: HTTP 404"), std::string::npos);

    // Status 200 with a broken body must fail in the parser, while the 503 below must be reported
    // by its status and not as bad JSON.
    server_.Serve("/ads/feed.json", Route::Body("{not json", 200));
    EXPECT_NE(Load(game::AdKind::AppOpen).error->message.find("not JSON"), std::string::npos);
    server_.Serve("/ads/feed.json", Route::Body("", 503));
    EXPECT_EQ(Load(game::AdKind::AppOpen).error->message, "the advert network did not answer: HTTP 503");
}

// Each kind takes its own creatives in turn, wrapping round, whatever the other kinds take.
TEST_F(HouseAdsOverHttp, EachLoadOfAKindTakesTheNextCreativeOfThatKindInTurn) {
    server_.Serve("/ads/feed.json", Route::Body(Feed(Creative("interstitial", "p.svg", "https://a.example/", "first") + "," +
                                                     Creative("appOpen", "p.svg", "https://a.example/", "open") + "," +
                                                     Creative("interstitial", "p.svg", "https://a.example/", "second"))));
    server_.Serve("/ads/p.svg", Route::Body("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"16\"/>"));
    const auto creativeOf = [this](game::AdKind kind) {
        const Answer answer = Load(kind);
        if (!answer.ad) return std::string("no advert");
        const std::string info = answer.ad->GetResponseInfo();
        return info.substr(0, info.find(" for "));
    };
    EXPECT_EQ(creativeOf(game::AdKind::Interstitial), "house advert \"first\"");
    EXPECT_EQ(creativeOf(game::AdKind::AppOpen), "house advert \"open\"");
    EXPECT_EQ(creativeOf(game::AdKind::Interstitial), "house advert \"second\"");
    EXPECT_EQ(creativeOf(game::AdKind::AppOpen), "house advert \"open\"");
    EXPECT_EQ(creativeOf(game::AdKind::Interstitial), "house advert \"first\"");
}

}  // namespace
