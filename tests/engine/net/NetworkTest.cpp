#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedWebClient.h"
#include "engine/net/Url.h"
#include "engine/time/MainThreadQueue.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

using engine::LogLevel;

TEST(Url, SchemesPathsAndResolution) {
    EXPECT_TRUE(engine::url::IsWeb("https://a.example/x"));
    EXPECT_TRUE(engine::url::IsWeb("HTTP://a"));
    for (const char* refused : {"http://", "ftp://a", "javascript:alert(1)", "file:///etc/passwd", "-https://a", ""}) {
        EXPECT_FALSE(engine::url::IsWeb(refused)) << refused;
    }
    // %20 is decoded to a space. An empty host and localhost both mean this machine.
    EXPECT_EQ(engine::url::FilePath("file:///tmp/a%20b.json"), std::filesystem::path("/tmp/a b.json"));
    EXPECT_EQ(engine::url::FilePath("file://localhost/tmp/x"), std::filesystem::path("/tmp/x"));
    EXPECT_FALSE(engine::url::FilePath("file://ads/feed.json"));     // a host, not a local path
    EXPECT_FALSE(engine::url::FilePath("file:///tmp/a%00b"));        // a NUL would cut the path
    // The characters ?, # and % have a meaning of their own in an address, so FromPath must escape
    // them for the round trip to give back the same path.
    EXPECT_EQ(engine::url::FilePath(engine::url::FromPath("/tmp/odd name?#%.svg")),
              std::filesystem::path("/tmp/odd name?#%.svg"));

    // A relative address replaces the last segment of the base, and the base's query is dropped.
    // With "/feed/list.json?x=1", "../art/p.svg" first removes list.json, then feed, which leaves
    // /art/p.svg.
    EXPECT_EQ(engine::url::Resolve("file:///a/ads/feed.json", "pic.svg"), "file:///a/ads/pic.svg");
    EXPECT_EQ(engine::url::Resolve("http://h:8/feed/list.json?x=1", "../art/p.svg"), "http://h:8/art/p.svg");
    EXPECT_EQ(engine::url::Resolve("http://h/a/b.json", "/top.svg"), "http://h/top.svg");
    EXPECT_EQ(engine::url::Resolve("http://h/a/b.json", "https://o/p.svg"), "https://o/p.svg");
    // The base folder is already the root, so climbing further gives no address at all; it is not
    // clamped to the root.
    EXPECT_FALSE(engine::url::Resolve("file:///feed.json", "../../etc/passwd"));
}

TEST(Network, OpensOnlyWebAddressesAndReportsEveryOne) {
    engine::MainThreadQueue queue;
    engine::Network network(queue);
    std::vector<std::string> opened;
    network.urlOpened.Add(&opened, [&](const std::string& url) { opened.push_back(url); });
    engine::LogCapture log;
    // No opener is installed, yet the listener still hears the accepted address. The two refused
    // ones below reach the log as errors and not the listener.
    network.OpenUrl("https://store.example/app");
    network.OpenUrl("file:///etc/passwd");
    network.OpenUrl("intent://x");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 2u);
}

TEST(Network, WithoutBackEndsNothingIsReachedAndGetsFailLater) {
    engine::MainThreadQueue queue;
    engine::Network network(queue);
    EXPECT_FALSE(network.IsReachable());
    EXPECT_EQ(network.version(), LOOLINES_VERSION);
    bool failed = false;
    network.web().Get("http://127.0.0.1/x", [&](const engine::WebResponse& r) { failed = !r.ok; });
    // Even a request that cannot succeed is answered through the queue, so the callback has not
    // run yet and runs in Drain.
    EXPECT_FALSE(failed);
    queue.Drain();
    EXPECT_TRUE(failed);
}


TEST(ScriptedWebClient, AnswersOnTheFrameClockInDueOrder) {
    engine::ScriptedWebClient web;
    bool online = true;
    web.SetOnline([&] { return online; });
    web.SetAnswer("http://remote/config", {std::string("{}"), 0.2});
    web.SetAnswer("http://store/page", {std::nullopt, 0.1, "down"});
    std::vector<std::string> heard;
    const auto record = [&](const char* name) {
        // name is copied because record's parameter is gone by the time the answer comes; heard
        // lives as long as the test.
        return [&heard, name](const engine::WebResponse& r) { heard.push_back(std::string(name) + (r.ok ? ":ok" : ":" + r.error)); };
    };
    // Delays count from the time of the latest Poll: asked at 1.0, the store answer with delay 0.1
    // is due at 1.1 and the remote one with 0.2 at 1.2.
    web.Poll(1.0);
    web.Get("http://remote/config", record("remote"));
    web.Get("http://store/page", record("store"));
    // This address has no scripted answer, so its failure is due at once and comes with the next
    // Poll, even at the same time 1.0.
    web.Get("http://other/", record("other"));
    online = false;
    // Being online is judged when Get is called: the earlier remote request still succeeds
    // although online is false when it falls due. This one keeps the delay of 0.2, so it is due at
    // 1.2 as well and follows remote, which was asked first.
    web.Get("http://remote/config", record("offline"));
    web.Poll(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"other:no answer for http://other/"}));
    web.Poll(1.1);
    web.Poll(1.19);
    // 1.19 is still short of 1.2, so only the store answer has been added.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], "store:down");
    web.Poll(1.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"other:no answer for http://other/", "store:down", "remote:ok",
                                               "offline:the network is unreachable"}));
}

}  // namespace
