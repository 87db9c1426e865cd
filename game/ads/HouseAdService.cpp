#include "game/ads/HouseAdService.h"

#include <filesystem>
#include <functional>
#include <utility>

#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/storage/DataFolder.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/RegularFile.h"
#include "engine/time/MainThreadQueue.h"
#include "game/ads/HouseAd.h"
#include "game/ads/HouseAdFeed.h"
#include "game/ads/HouseBanner.h"

namespace game {

namespace {

// A picture is a few tens of kilobytes; the download cap bounds the ones from servers.
constexpr std::size_t kMostPictureBytes = 4u << 20;
// What a picture is made for when its view is not there (tests of the service alone).
constexpr engine::Vec2 kFullScreenSize{1080.0f, 1920.0f};
constexpr engine::Vec2 kBannerSize{1080.0f, 170.0f};

// Downloaded pictures are kept by the hash of their address, so the same creative is fetched once.
std::filesystem::path CachedPicture(const std::string& address) {
    // A file found under this name is used without asking the server again, so a changed picture
    // needs a new address to be seen.
    return engine::DataFolder() / "ad-cache" / (std::to_string(std::hash<std::string>{}(address)) + ".svg");
}

}  // namespace

HouseAdService::HouseAdService(engine::Network& network, engine::MainThreadQueue& mainThread, engine::Renderer& renderer,
                               std::string feedUrl)
    : network_(network), mainThread_(mainThread), renderer_(renderer), feedUrl_(std::move(feedUrl)) {}

void HouseAdService::SetViews(FullScreenAdView* fullScreen, BannerAdView* banner) {
    fullScreen_ = engine::Ref<FullScreenAdView>(fullScreen);
    banner_ = engine::Ref<BannerAdView>(banner);
}

void HouseAdService::Post(std::function<void()> task) const { mainThread_.Post(std::move(task)); }

// The answer goes through the main-thread queue instead of being called here, and an empty done is
// accepted.
void HouseAdService::Initialize(std::function<void(const InitializationStatus&)> done) {
    Post([done = std::move(done)] {
        if (done) done(InitializationStatus{});
    });
}

void HouseAdService::LoadAppOpenAd(const std::string& unitId, ScreenOrientation /*orientation*/,
                                   const AdRequest& /*request*/, LoadCompletion done) {
    LoadFullScreen(AdKind::AppOpen, unitId, std::move(done));
}

void HouseAdService::LoadInterstitialAd(const std::string& unitId, const AdRequest& /*request*/, LoadCompletion done) {
    LoadFullScreen(AdKind::Interstitial, unitId, std::move(done));
}

void HouseAdService::LoadRewardedAd(const std::string& unitId, const AdRequest& /*request*/, LoadCompletion done) {
    LoadFullScreen(AdKind::Rewarded, unitId, std::move(done));
}

void HouseAdService::LoadFullScreen(AdKind kind, const std::string& unitId, LoadCompletion done) {
    std::weak_ptr<HouseAdService> weak = weak_from_this();
    FetchCreative(kind, [weak, unitId, done = std::move(done)](std::optional<HouseCreative> creative,
                                                                const std::string& error) {
        if (!creative) {
            done(nullptr, AdError{error});
            return;
        }
        done(std::make_shared<HouseAd>(weak, std::move(*creative), unitId), std::nullopt);
    });
}

// Creating the view fetches nothing; the first creative is asked for by its LoadAd.
std::shared_ptr<BannerView> HouseAdService::CreateBannerView(const std::string& unitId, AdSize /*size*/,
                                                             AdPosition /*position*/) {
    return std::make_shared<HouseBanner>(weak_from_this(), unitId);
}

void HouseAdService::FetchCreative(AdKind kind, CreativeCompletion done) {
    AdLoadRequested.Raise(kind);
    std::weak_ptr<HouseAdService> weak = weak_from_this();
    // Every answer raises the trace event of its outcome before the caller hears of it.
    CreativeCompletion traced = [weak, kind, done = std::move(done)](std::optional<HouseCreative> creative,
                                                                     const std::string& error) {
        // The outcome must be read before the next line moves creative away. With the service gone
        // the event is skipped, but the caller still gets its answer.
        if (const auto self = weak.lock()) (creative ? self->AdLoaded : self->AdLoadFailed).Raise(kind);
        done(std::move(creative), error);
    };
    network_.web().Get(feedUrl_, [weak, kind, traced](const engine::WebResponse& response) {
        const auto self = weak.lock();
        // If the service went away while the feed was loading, the load ends here and done is not
        // called.
        if (!self) return;
        if (!response.ok) return traced(std::nullopt, "the advert network did not answer: " + response.error);
        self->Pick(kind, response.body, traced);
    });
}

void HouseAdService::Pick(AdKind kind, const std::string& feedText, const CreativeCompletion& done) {
    std::string error;
    const auto feed = HouseAdFeed::Parse(feedText, feedUrl_, error);
    if (!feed) return done(std::nullopt, error);
    const std::vector<HouseCreative> offered = feed->Of(kind);
    if (offered.empty()) return done(std::nullopt, "No fill.");
    std::size_t& next = nextOfKind_[kind];
    HouseCreative creative = offered[next % offered.size()];
    ++next;
    FetchPicture(std::move(creative), done);
}

// A bundled picture is read where it lies, one on a server is downloaded (under the body cap)
// and kept in the data folder for the next run, written behind the game's back.
void HouseAdService::FetchPicture(HouseCreative creative, const CreativeCompletion& done) {
    const auto local = engine::url::FilePath(creative.picture);
    const std::filesystem::path cached = CachedPicture(creative.picture);
    std::error_code error;
    if (local || std::filesystem::is_regular_file(cached, error)) {
        const engine::FileText read = engine::ReadRegularFile(local ? *local : cached, kMostPictureBytes);
        if (!read.ok) return done(std::nullopt, "the creative's picture cannot be read: " + read.error);
        return Rasterize(std::move(creative), read.text, done);
    }
    std::weak_ptr<HouseAdService> weak = weak_from_this();
    const std::string address = creative.picture;
    network_.web().Get(address, [weak, creative, cached, done](const engine::WebResponse& response) mutable {
        const auto self = weak.lock();
        if (!self) return;
        if (!response.ok) return done(std::nullopt, "the creative's picture did not download: " + response.error);
        engine::FileWrites().Write(cached, response.body);
        self->Rasterize(std::move(creative), response.body, done);
    });
}

void HouseAdService::Rasterize(HouseCreative creative, std::string svg, const CreativeCompletion& done) {
    const FullScreenAdView* fullScreen = fullScreen_.Get();
    const BannerAdView* banner = banner_.Get();
    const engine::Vec2 size = creative.kind == AdKind::Banner ? (banner != nullptr ? banner->PictureSize() : kBannerSize)
                              : fullScreen != nullptr ? fullScreen->PictureSize()
                                                      : kFullScreenSize;
    const std::string address = creative.picture;
    renderer_.outsidePictures().Rasterize(
        std::move(svg), static_cast<int>(size.x), static_cast<int>(size.y),
        [creative = std::move(creative), address, done](std::shared_ptr<const engine::PixelImage> pixels,
                                                        const std::string& whyNot) mutable {
            if (!pixels) return done(std::nullopt, "the creative's picture " + address + " is refused: " + whyNot);
            creative.pixels = std::move(pixels);
            done(std::move(creative), {});
        });
}

}  // namespace game
