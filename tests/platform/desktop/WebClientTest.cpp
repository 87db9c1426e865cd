#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/desktop/CurlWebClient.h"
#include "engine/net/Url.h"
#include "engine/time/MainThreadQueue.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/support/LoopbackServer.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::Route;

// A GET through the real client, with the main-thread queue drained the way frames drain it,
// until the answer arrives (or a generous wall-clock bound passes).
struct Fetch {
    engine::MainThreadQueue queue;
    engine::WebLimits limits{60.0, 60.0, 64 * 1024};

    std::optional<engine::WebResponse> Get(const std::string& url) {
        platform::CurlWebClient client(queue, limits);
        std::optional<engine::WebResponse> answer;
        client.Get(url, [&](const engine::WebResponse& response) { answer = response; });
        // The answer never arrives inside Get. (Only before the first drain: a file read by the
        // worker may well be posted by the time the queue is drained.)
        EXPECT_FALSE(answer) << "answered inside Get";
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!answer && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            queue.Drain();
        }
        return answer;
    }
};

TEST(WebClient, ServedBodiesAndHttpErrorsOverLoopback) {
    LoopbackServer server;
    server.Serve("/ok", Route::Body("hello"));
    server.Serve("/gone", Route::Body("no", 404));
    server.Serve("/chunks", Route::Chunked(std::string(3000, 'x')));
    Fetch fetch;

    const auto ok = fetch.Get(server.Url("/ok"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "hello");

    const auto chunks = fetch.Get(server.Url("/chunks"));
    ASSERT_TRUE(chunks);
    EXPECT_TRUE(chunks->ok);
    EXPECT_EQ(chunks->body.size(), 3000u);

    const auto gone = fetch.Get(server.Url("/gone"));
    ASSERT_TRUE(gone);
    EXPECT_FALSE(gone->ok);
    EXPECT_EQ(gone->status, 404);
    EXPECT_EQ(gone->error, "HTTP 404");
    EXPECT_TRUE(gone->body.empty());
}

TEST(WebClient, BodiesOverTheCapAreRefusedWithOrWithoutALength) {
    LoopbackServer server;
    const std::string big(200 * 1024, 'b');
    server.Serve("/sized", Route::Body(big));
    server.Serve("/streamed", Route::Chunked(big));
    Fetch fetch;
    for (const char* path : {"/sized", "/streamed"}) {
        const auto answer = fetch.Get(server.Url(path));
        ASSERT_TRUE(answer) << path;
        EXPECT_FALSE(answer->ok) << path;
        EXPECT_EQ(answer->error, "the answer is larger than 65536 bytes") << path;
        EXPECT_TRUE(answer->body.empty()) << path;
    }
}

TEST(WebClient, AServerThatNeverAnswersTimesOut) {
    testing_support::SilentServer silent;
    Fetch fetch;
    fetch.limits = {0.5, 0.5, 1024};
    const auto answer = fetch.Get(silent.Url("/hang"));  // without the time-out, no answer ever comes
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
}

TEST(WebClient, AHangingServerHoldsUpNoOtherRequest) {
    testing_support::SilentServer silent;
    LoopbackServer server;
    server.Serve("/ok", Route::Body("quick"));
    engine::MainThreadQueue queue;
    // A time-out of a minute: the hung request is still waiting when the quick one is in,
    // however slowly the machine runs.
    platform::CurlWebClient client(queue, {60.0, 60.0, 1024});
    std::optional<engine::WebResponse> hung, quick;
    client.Get(silent.Url("/hang"), [&](const engine::WebResponse& r) { hung = r; });
    client.Get(server.Url("/ok"), [&](const engine::WebResponse& r) { quick = r; });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(50);
    while (!quick && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        queue.Drain();
    }
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->body, "quick");
    EXPECT_FALSE(hung);
    // Destroying the client with a transfer running stops it without a completion.
}

TEST(WebClient, RedirectsOnlyToWebAddresses) {
    LoopbackServer server;
    server.Serve("/target", Route::Body("landed"));
    server.Serve("/hop", Route::Redirect(server.Url("/target")));
    server.Serve("/to-file", Route::Redirect("file:///etc/passwd"));
    Fetch fetch;
    const auto hop = fetch.Get(server.Url("/hop"));
    ASSERT_TRUE(hop);
    EXPECT_EQ(hop->body, "landed");
    const auto toFile = fetch.Get(server.Url("/to-file"));
    ASSERT_TRUE(toFile);
    EXPECT_FALSE(toFile->ok);
    EXPECT_TRUE(toFile->body.empty());
}

TEST(WebClient, HttpsWithASelfSignedCertificateIsRefused) {
    testing_support::TempDataFolder folder;
    const auto certificate = testing_support::SelfSignedCertificate::Make(folder.path());
    if (certificate.certificate.empty()) GTEST_SKIP() << "no openssl command to make a certificate";
    LoopbackServer server(certificate.certificate, certificate.key);
    server.Serve("/secret", Route::Body("should not be read"));
    Fetch fetch;
    const auto answer = fetch.Get(server.Url("/secret"));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_TRUE(answer->body.empty());
    EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
}

// With the test's own authority trusted, a certificate for 127.0.0.1 is accepted and one for
// another host name is refused: the host check is on, not only the chain check.
TEST(WebClient, HttpsChecksTheHostNameAgainstTheCertificate) {
    testing_support::TempDataFolder folder;
    for (const auto& [name, accepted] : {std::pair{"IP:127.0.0.1", true}, std::pair{"DNS:other.example", false}}) {
        const auto sub = folder.path() / (accepted ? "right" : "wrong");
        std::filesystem::create_directories(sub);
        const auto signed_ = testing_support::SignedCertificate::Make(sub, name);
        if (signed_.certificate.empty()) GTEST_SKIP() << "no openssl command to make certificates";
        LoopbackServer server(signed_.certificate, signed_.key);
        server.Serve("/secret", Route::Body("over tls"));
        engine::MainThreadQueue queue;
        std::optional<engine::WebResponse> answer;
        {
            platform::CurlWebClient client(queue, {60.0, 60.0, 1024}, signed_.authority.string());
            client.Get(server.Url("/secret"), [&](const engine::WebResponse& r) { answer = r; });
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
            while (!answer && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                queue.Drain();
            }
        }
        ASSERT_TRUE(answer) << name;
        EXPECT_EQ(answer->ok, accepted) << name << ": " << answer->error;
        EXPECT_EQ(answer->body, accepted ? "over tls" : "") << name;
    }
}

TEST(WebClient, FileAddressesReadRegularFilesOnly) {
    testing_support::TempDataFolder folder;
    testing_support::WriteText(folder.path() / "feed.json", "{\"a\": 1}");
    testing_support::WriteText(folder.path() / "big.txt", std::string(70 * 1024, 'z'));
    const std::string fifo = (folder.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Fetch fetch;

    const auto file = fetch.Get(engine::url::FromPath(folder.path() / "feed.json"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->ok);
    EXPECT_EQ(file->body, "{\"a\": 1}");

    for (const auto& [name, expected] : {std::pair{"big.txt", "larger than"}, std::pair{"pipe", "not a regular file"},
                                         std::pair{"missing.json", "open failed"}}) {
        const auto answer = fetch.Get(engine::url::FromPath(folder.path() / name));
        ASSERT_TRUE(answer) << name;
        EXPECT_FALSE(answer->ok) << name;
        EXPECT_NE(answer->error.find(expected), std::string::npos) << name << ": " << answer->error;
    }
    const auto other = fetch.Get("ftp://127.0.0.1/file");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->ok);
}

}  // namespace
