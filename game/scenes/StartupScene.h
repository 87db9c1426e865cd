#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "game/content/GameConfig.h"
#include "game/scenes/GameOutside.h"
#include "game/content/JsonReader.h"
#include "game/content/SceneLayout.h"

namespace engine {
class Runtime;
}

namespace game {

// The start-up scene (build index 0): the service objects Admod, RemoteConfig and
// ShowBannerOpen, which survive into the game scene; the update check(s) that updateCheck
// chooses, each with its cover and dialog; and the advert views AdView and BannerView, which
// survive too. Laid out by assets/ui/StoreUpdateCover, StoreUpdateDialog, RemoteUpdateCover,
// RemoteUpdateDialog, AdView and BannerView.
//
// The update dialogs and their components survive the move to the game scene (the ad service
// moves on 3.5 s after launch, maybe while a dialog is up, and a dialog must not vanish before
// the player answers it); the covers do not.
class StartupScene {
public:
    // Reads and checks every layout the scene needs; nothing, and the fault, when one is bad.
    static std::optional<StartupScene> Load(const std::filesystem::path& assets, DataError& error);

    void Build(engine::Runtime& runtime, const GameConfig& config, const GameOutside& outside) const;

private:
    struct Layouts {
        SceneLayout storeCover, storeDialog, remoteCover, remoteDialog, adView, bannerView;
    };
    explicit StartupScene(Layouts layouts) : layouts_(std::move(layouts)) {}

    void BuildAdViews(engine::Runtime& runtime, const GameOutside& outside) const;
    void BuildStoreCheck(engine::Runtime& runtime, const GameConfig& config) const;
    void BuildRemoteCheck(engine::Runtime& runtime, const GameConfig& config) const;

    Layouts layouts_;
};

}  // namespace game
