#include "game/scenes/ScriptedOutside.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/net/ScriptedWebClient.h"
#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/JsonText.h"

namespace game {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMostFeedBytes = 1u << 20;

// 2026-01-01 00:00:00 UTC: sessions print the same fetch times every run.
constexpr std::chrono::seconds kSessionEpoch{1767225600};

// The bundled feed with the kinds that do not fill taken out, its pictures made absolute.
std::string FeedFor(const ScriptedWorld& world, const std::filesystem::path& assets) {
    const std::filesystem::path file = assets / "ads" / "feed.json";
    std::string error;
    std::optional<Json> read = engine::ReadJsonFile(file, kMostFeedBytes, error);
    if (!read) {
        engine::Log::Error("the bundled advert feed {0} cannot be read: {1}", file, error);
        return "{}";
    }
    Json& feed = *read;
    const std::string base = engine::url::FromPath(std::filesystem::absolute(file));
    Json kept = Json::array();
    for (Json creative : feed.value("creatives", Json::array())) {
        const std::string kind = creative.value("kind", std::string());
        const auto fill = world.ads.find(kind);
        if (fill != world.ads.end() && !fill->second) continue;
        if (const auto picture = engine::url::Resolve(base, creative.value("picture", std::string()))) {
            creative["picture"] = *picture;
        }
        kept.push_back(creative);
    }
    feed["creatives"] = kept;
    return feed.dump();
}

}  // namespace

GameOutside ScriptedOutside::Install(engine::Runtime& runtime, GameConfig& config, const ScriptedWorld& world,
                                     const std::filesystem::path& assets) {
    if (world.version) config.version = *world.version;
    // The script is the advert network: its feed stands at the bundled feed's address, whatever
    // the configuration names, so the bundled pictures are always reachable from it.
    config.adServerUrl = engine::url::FromPath(std::filesystem::absolute(assets / "ads" / "feed.json"));
    if (world.updateCheck) config.updateCheck = *world.updateCheck;

    engine::Network& network = runtime.network();
    auto web = std::make_unique<engine::ScriptedWebClient>();
    web->SetOnline([&network] { return network.IsReachable(); });
    std::optional<std::string> published;
    if (world.remote) published = Json(*world.remote).dump();
    web->SetAnswer(config.remoteConfigUrl, {published, world.remoteDelay, "the remote configuration server failed"});
    web->SetAnswer(config.storePageUrl, {world.storePage, world.storePageDelay, "the store page did not download"});
    web->SetAnswer(config.adServerUrl, {FeedFor(world, assets), world.adsDelay});
    network.SetWebClient(std::move(web));
    network.SetVersion(config.version);

    GameOutside outside = GameOutside::Create(runtime, config, {});
    const engine::Time& time = runtime.time();
    outside.remote->SetClock([&time] {
        return std::chrono::system_clock::time_point(kSessionEpoch) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(
                   std::chrono::duration<double>(time.unscaledTime));
    });
    if (!world.activeRemote.empty()) outside.remote->SeedActive(world.activeRemote);
    return outside;
}

}  // namespace game
