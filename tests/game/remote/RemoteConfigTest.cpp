#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/log/Format.h"
#include "engine/log/LogCapture.h"
#include "engine/net/ScriptedWebClient.h"
#include "platform/desktop/CurlWebClient.h"
#include "engine/net/ScriptedReachability.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/ShowBannerOpen.h"
#include "game/remote/RemoteConfig.h"
#include "game/remote/RemoteConfigService.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/support/LoopbackServer.h"

namespace {

using engine::LogLevel;
using testing_support::LoopbackServer;
using testing_support::Route;

// Both readers return an optional: an empty result means the text could not be read, which differs
// from a false or a zero. Empty text and a missing value both count as false, yet empty text is no
// integer.
TEST(ConfigValue, ReadsBoolsAndLocaleFreeIntegersFromText) {
    for (const char* yes : {"1", "true", "t", "yes", "y", "on", "TRUE", "On"}) {
        EXPECT_EQ(game::ConfigValue(yes).BooleanValue(), true) << yes;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
        EXPECT_EQ(game::ConfigValue(no).BooleanValue(), false) << no;
    }
    // The whole text has to match a known word, so a leading space or a trailing mark is enough to
    // make it unreadable.
    for (const char* neither : {"2", "maybe", " true", "yes!"}) {
        EXPECT_FALSE(game::ConfigValue(neither).BooleanValue()) << neither;
    }
    EXPECT_FALSE(game::ConfigValue().HasValue());
    EXPECT_EQ(game::ConfigValue().BooleanValue(), false);
    EXPECT_EQ(game::ConfigValue("3").LongValue(), 3);
    EXPECT_EQ(game::ConfigValue("-42").LongValue(), -42);
    EXPECT_EQ(game::ConfigValue("+7").LongValue(), 7);
    EXPECT_EQ(game::ConfigValue("9223372036854775807").LongValue(), INT64_MAX);
    // The number must fill the whole text, without spaces, separators, fraction or hex prefix. One
    // more than INT64_MAX is refused instead of wrapping round.
    for (const char* bad : {"", "3.0", "1,000", "3 ", " 3", "abc", "9223372036854775808", "0x10"}) {
        // The string is new for each input, so a reason left from the previous one cannot satisfy
        // the check below.
        std::string why;
        EXPECT_FALSE(game::ConfigValue(bad).LongValue(&why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

// A runtime whose remote configuration fetches from a loopback server through the real client.
class RemoteConfigOverHttp : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // Time-outs far beyond what a loopback answer takes on the busiest machine: only the
    // test of the time-out itself uses a short one.
    void Start() { Listen(server_.Url("/config"), {60.0, 60.0, kCap}); }
    static constexpr std::size_t kCap = 256 * 1024;
    // A new run whose remote configuration fetches from `url`.
    void Listen(const std::string& url, engine::WebLimits limits) {
        runtime_.reset();
        runtime_ = std::make_unique<engine::Runtime>();
        runtime_->network().SetWebClient(std::make_unique<platform::CurlWebClient>(runtime_->mainThread(), limits));
        runtime_->network().SetReachability(std::make_unique<engine::ScriptedReachability>(true));
        service_ = std::make_shared<game::RemoteConfigService>(runtime_->network(), runtime_->mainThread(), url,
                                                               folder_.path() / "remote.json");
        auto& holder = runtime_->world().CreateObject("RemoteConfig");
        holder.AddComponent<game::RemoteConfig>().service = service_;
        remote_ = holder.GetComponent<game::RemoteConfig>();
    }

    // Frames of 1/60 s until the condition holds; the wall-clock bound only stops a broken run.
    template <class Condition>
    void RunUntil(Condition done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            runtime_->Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done());
    }
    void FetchAndWait() {
        log_.Clear();
        remote_->FetchDataAsync();
        RunUntil([&] { return Saw("Remote data loaded") || !log_.texts(LogLevel::Error).empty(); });
    }
    bool Saw(const std::string& start) const {
        for (const auto& text : log_.texts(LogLevel::Info)) {
            if (text.rfind(start, 0) == 0) return true;
        }
        return false;
    }

    // Members are destroyed in reverse order, so the runtime goes before the log, the server and
    // the folder it works with.
    testing_support::TempDataFolder folder_;
    LoopbackServer server_;
    engine::LogCapture log_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::shared_ptr<game::RemoteConfigService> service_;
    // Owned by the runtime's world, so the pointer is valid only as long as that runtime; Start
    // sets it anew.
    game::RemoteConfig* remote_ = nullptr;
};

TEST_F(RemoteConfigOverHttp, ServedValuesAreActivatedReadAndStillActiveInTheNextRun) {
    server_.Serve("/config", Route::Body(R"({"PHIEN_BAN": "1.0.2", "Hien_xen_ke": 3, "SHOW_OPENAPP": true})"));
    RunUntil([&] { return Saw("Remote config ready!"); });
    FetchAndWait();
    EXPECT_EQ(log_.texts(LogLevel::Info).front(), "Fetching data...");
    EXPECT_TRUE(Saw("Remote data loaded and ready for use. Last fetch time "));
    EXPECT_EQ(remote_->ver, "") << "the fields change only when read";
    remote_->ShowData();
    ASSERT_TRUE(remote_->ShowDataAds());
    EXPECT_EQ(remote_->ver, "1.0.2");
    EXPECT_EQ(remote_->hienxenke, 3);
    EXPECT_TRUE(remote_->ShowOpenAppOrBanner);
    // The server did not send this key, so the value comes from the local defaults.
    EXPECT_EQ(service_->GetValue("config_test_string").StringValue(), "default local string");

    // The second run gets only a failure from the server, so the values read below must come from
    // the file saved by the first run.
    server_.Serve("/config", Route::Body("{}", 500));
    Start();
    remote_->ShowData();
    ASSERT_TRUE(remote_->ShowDataAds());
    EXPECT_EQ(remote_->ver, "1.0.2");
    EXPECT_EQ(remote_->hienxenke, 3);
}

TEST_F(RemoteConfigOverHttp, FailedFetchesKeepTheActiveValues) {
    server_.Serve("/config", Route::Body(R"({"Hien_xen_ke": "5"})"));
    FetchAndWait();
    struct Case {
        const char* name;
        Route route;
        const char* reason;
    };
    for (const Case& c : {Case{"404", Route::Body("gone", 404), "HTTP 404"},
                          Case{"oversized", Route::Body(std::string(kCap, ' ') + "{}"), "larger than 262144 bytes"},
                          // Turned into text as it stood, this value would overflow the stack.
                          Case{"nested 70,000 deep",
                               Route::Body("{\"Hien_xen_ke\": " + std::string(70000, '[') + std::string(70000, ']') + "}"),
                               "nested deeper than 256 levels at line 1, column 272"},
                          Case{"malformed", Route::Body("{\"Hien_xen_ke\": 3"), "not valid JSON"},
                          Case{"not an object", Route::Body("[1, 2]"), "not a JSON object"}}) {
        SCOPED_TRACE(c.name);
        server_.Serve("/config", c.route);
        FetchAndWait();
        const auto errors = log_.texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_EQ(errors[1], "FetchComplete was unsuccessful\nLastFetchStatus: Failure");
        ASSERT_TRUE(remote_->ShowDataAds());
        EXPECT_EQ(remote_->hienxenke, 5);
    }
}

TEST_F(RemoteConfigOverHttp, AValueThatIsNotANumberLeavesTheFrequencyUnread) {
    server_.Serve("/config", Route::Body(R"({"Hien_xen_ke": "three", "SHOW_OPENAPP": "yes"})"));
    auto& banner = runtime_->world().CreateObject("ShowBannerOpen").AddComponent<game::ShowBannerOpen>();
    // The test itself neither fetches nor reads; within these two seconds of game time the
    // components do both.
    RunUntil([&] { return runtime_->time().time > 2.05; });
    EXPECT_EQ(banner.solanhienxenke, 0);
    EXPECT_TRUE(remote_->ShowOpenAppOrBanner) << "what was read before the failure is kept";
    const auto errors = log_.texts(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("\"Hien_xen_ke\" cannot be read as a 64-bit integer"), std::string::npos);
    // This message would report the frequency, so its absence shows that the failed read stopped
    // the step before it got there.
    EXPECT_FALSE(Saw("so lan hien quang cao xen ke:"));
}

// A server that never answers: the frames go on and the frequency is read from what was active.
// The time-out is a minute, so however slowly the frames run, nothing has ended the fetch yet.
TEST_F(RemoteConfigOverHttp, AServerThatNeverAnswersDoesNotHoldUpTheGame) {
    testing_support::SilentServer silent;
    service_->SeedActive({{"Hien_xen_ke", "4"}});
    Listen(silent.Url("/config"), {60.0, 60.0, 4096});
    auto& banner = runtime_->world().CreateObject("ShowBannerOpen").AddComponent<game::ShowBannerOpen>();
    // 2.05 s of game time in frames of 1/60 s, as fast as they run.
    for (int frame = 0; frame < 123; ++frame) runtime_->Frame(1.0f / 60.0f);
    EXPECT_EQ(banner.solanhienxenke, 4);
    EXPECT_TRUE(log_.texts(LogLevel::Error).empty()) << "the fetch is still waiting";
}

TEST_F(RemoteConfigOverHttp, TheTimeOutEndsAFetchThatGetsNoAnswer) {
    testing_support::SilentServer silent;
    Listen(silent.Url("/config"), {0.3, 0.3, 4096});
    FetchAndWait();
    ASSERT_FALSE(log_.texts(LogLevel::Error).empty());
    EXPECT_NE(log_.texts(LogLevel::Error).front().find("timed out"), std::string::npos);
}

TEST(RemoteConfigFile, ADamagedFileIsSetAsideAndTheValuesStartEmpty) {
    testing_support::TempDataFolder folder;
    // The file is well-formed JSON, but the value is a number where text is expected, and that
    // alone makes it count as damaged.
    testing_support::WriteText(folder.path() / "remote.json", "{\"active\": {\"Hien_xen_ke\": 3}}");  // not text
    // The capture exists before the service, so an error logged while the service reads its file
    // is caught too.
    engine::LogCapture log;
    engine::Runtime runtime;
    game::RemoteConfigService service(runtime.network(), runtime.mainThread(), "", folder.path() / "remote.json");
    EXPECT_FALSE(service.GetValue("Hien_xen_ke").HasValue());
    ASSERT_EQ(log.texts(LogLevel::Error).size(), 1u);
    const auto entries = folder.Entries();
    // A single entry means the file was renamed, not copied: no remote.json remains beside the
    // damaged one.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].rfind("remote.json.damaged-", 0), 0u) << entries[0];
}

// One run of the service against a scripted server that publishes `answer`: fetch, activate.
struct ScriptedRun {
    engine::Runtime runtime;
    std::shared_ptr<game::RemoteConfigService> service;

    ScriptedRun(const std::filesystem::path& file, const std::string& answer, std::size_t answerCap) {
        auto web = std::make_unique<engine::ScriptedWebClient>();
        web->SetAnswer("http://config.test/values", {answer, 0.0});
        runtime.network().SetWebClient(std::move(web));
        service = std::make_shared<game::RemoteConfigService>(runtime.network(), runtime.mainThread(),
                                                              "http://config.test/values", file, answerCap);
    }
    void FetchAndActivate() {
        bool fetched = false;
        service->FetchAsync(std::chrono::seconds(0), [&](const game::RemoteTask&) { fetched = true; });
        for (int frame = 0; frame < 5 && !fetched; ++frame) runtime.Frame(1.0f / 60.0f);
        ASSERT_TRUE(fetched);
        service->ActivateAsync({});
        runtime.Frame(1.0f / 60.0f);
    }
};

// What the service writes it reads back: 36,000 short keys (900 KB, under a 1 MiB body cap) take
// about 2 MB as active plus fetched values, which the next start must still read.
TEST(RemoteConfigFile, AnAnswerUnderTheBodyCapIsStillActiveInTheNextRun) {
    testing_support::TempDataFolder folder;
    const auto file = folder.path() / "remote.json";
    std::string answer = "{";
    for (int i = 0; i < 36000; ++i) answer += (i > 0 ? ", " : "") + engine::Format("\"key-{0}\": \"v-{0}\"", i);
    answer += "}";
    ASSERT_LT(answer.size(), 1u << 20);
    ScriptedRun(file, answer, 1u << 20).FetchAndActivate();
    ASSERT_GT(std::filesystem::file_size(file), 1u << 20);

    engine::LogCapture log;
    ScriptedRun next(file, "{}", 1u << 20);
    EXPECT_EQ(next.service->GetValue("key-35999").StringValue(), "v-35999");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"remote.json"});
}

// Stored, a short value grows ({"ab":0} is "ab": "0" on a line of its own, twice): an answer
// under the body cap whose values would not fit in the file is refused as it arrives, and what
// was active stays.
TEST(RemoteConfigFile, AnAnswerWhoseStoredFormWouldNotFitIsRefusedAndTheOldValuesStay) {
    testing_support::TempDataFolder folder;
    const auto file = folder.path() / "remote.json";
    constexpr std::size_t kCap = 4096;
    ScriptedRun(file, R"({"Hien_xen_ke": 4})", kCap).FetchAndActivate();
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string swollen = R"({"Hien_xen_ke":9)";
    for (std::size_t i = 0; swollen.size() + 8 < kCap; ++i) {
        swollen += ",\"" + std::string{letters[i / letters.size()], letters[i % letters.size()]} + "\":0";
    }
    swollen += "}";

    engine::LogCapture log;
    ScriptedRun refused(file, swollen, kCap);
    refused.FetchAndActivate();
    EXPECT_EQ(refused.service->Info().LastFetchStatus, game::FetchStatus::Failure);
    EXPECT_NE(refused.service->Info().error.find("more than the 16384 the file may hold"), std::string::npos)
        << refused.service->Info().error;
    EXPECT_EQ(refused.service->GetValue("Hien_xen_ke").StringValue(), "4");
    EXPECT_EQ(ScriptedRun(file, "{}", kCap).service->GetValue("Hien_xen_ke").StringValue(), "4");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"remote.json"});
}

TEST(RemoteConfigObject, ASecondOneLeavesTheFirstInPlace) {
    engine::Runtime runtime;
    auto& first = runtime.world().CreateObject("first").AddComponent<game::RemoteConfig>();
    runtime.world().CreateObject("second").AddComponent<game::RemoteConfig>();
    // The frame lets the removal of the second object take effect before the world is searched for
    // it.
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(game::RemoteConfig::rab.Get(), &first);
    EXPECT_EQ(runtime.world().Find("second"), nullptr);
}

}  // namespace
