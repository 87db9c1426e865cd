#include "game/ads/HouseAdService.h"

#include <filesystem>
#include <functional>
#include <utility>

#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DurableFile.h"
#include "engine/time/MainThreadQueue.h"
#include "game/ads/HouseAd.h"
#include "game/ads/HouseAdFeed.h"
#include "game/ads/HouseBanner.h"

namespace game {

namespace {

// Downloaded pictures are kept by the hash of their address, so the same creative is fetched once.
std::filesystem::path CachedPicture(const std::string& address) {
    return engine::DataFolder() / "ad-cache" / (std::to_string(std::hash<std::string>{}(address)) + ".svg");
}

}  // namespace

HouseAdService::HouseAdService(engine::Network& network, engine::MainThreadQueue& mainThread, std::string feedUrl)
    : network_(network), mainThread_(mainThread), feedUrl_(std::move(feedUrl)) {}

void HouseAdService::SetViews(FullScreenAdView* fullScreen, BannerAdView* banner) {
    fullScreen_ = engine::Ref<FullScreenAdView>(fullScreen);
    banner_ = engine::Ref<BannerAdView>(banner);
}

void HouseAdService::Post(std::function<void()> task) const { mainThread_.Post(std::move(task)); }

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
        if (const auto self = weak.lock()) (creative ? self->AdLoaded : self->AdLoadFailed).Raise(kind);
        done(std::move(creative), error);
    };
    network_.web().Get(feedUrl_, [weak, kind, traced](const engine::WebResponse& response) {
        const auto self = weak.lock();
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
    LocalPicture(std::move(creative), done);
}

// The views draw local SVG files: a bundled picture is used where it lies, a picture on a server
// is downloaded (under the body cap) into the data folder first.
void HouseAdService::LocalPicture(HouseCreative creative, const CreativeCompletion& done) {
    if (const auto path = engine::url::FilePath(creative.picture)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(*path, error)) {
            return done(std::nullopt, "the creative's picture is missing: " + path->string());
        }
        creative.picture = path->string();
        return done(std::move(creative), {});
    }
    const std::filesystem::path cached = CachedPicture(creative.picture);
    std::error_code error;
    if (std::filesystem::is_regular_file(cached, error)) {
        creative.picture = cached.string();
        return done(std::move(creative), {});
    }
    const std::string address = creative.picture;
    network_.web().Get(address, [creative, cached, done](const engine::WebResponse& response) mutable {
        if (!response.ok) return done(std::nullopt, "the creative's picture did not download: " + response.error);
        std::error_code ignored;
        std::filesystem::create_directories(cached.parent_path(), ignored);
        if (!engine::DurableFile(cached).Write(response.body)) {
            return done(std::nullopt, "the creative's picture cannot be kept: " + cached.string());
        }
        creative.picture = cached.string();
        done(std::move(creative), {});
    });
}

}  // namespace game
