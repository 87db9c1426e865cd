#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/net/ScriptedReachability.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "game/ads/AdTypes.h"
#include "game/content/GameArt.h"
#include "game/scenes/GameOutside.h"
#include "game/content/SceneLayout.h"
#include "game/scenes/ScriptedOutside.h"
#include "game/scenes/StartupScene.h"
#include "tests/support/Found.h"

namespace testing_support {

// The real start-up scene over the scripted outside world of a session, headless, with a bare
// game scene (one object named "GameScene") at build index 1, so the launch can be watched on
// its own: frames of 1/60 s, the log and the advert events recorded.
class OutsideFixture : public ::testing::Test {
protected:
    // Can be called several times in one test. The old runtime is destroyed before the new one is
    // built, so two are not alive together while sharing class-wide references. The recorded
    // events, addresses and scene count start again from empty, but the log does not: a test that
    // launches twice clears it itself.
    void Launch(const game::ScriptedWorld& world, game::GameConfig config = Config()) {
        runtime_.reset();
        adEvents_.clear();
        opened_.clear();
        gameSceneBuilds_ = 0;
        runtime_ = std::make_unique<engine::Runtime>();
        auto reachability = std::make_unique<engine::ScriptedReachability>(world.network);
        // The raw pointer is taken before ownership moves to the network, so a test can switch the
        // connection later. It is valid only while this runtime lives.
        reachability_ = reachability.get();
        runtime_->network().SetReachability(std::move(reachability));
        outside_ = game::ScriptedOutside::Install(*runtime_, config, world, game::AssetsRoot());
        // Subscribing before the scene loads means that the requests made during start-up are
        // recorded too. The events share one type, so each name is picked by comparing addresses.
        for (auto* event : {&outside_.ads->AdLoadRequested, &outside_.ads->AdLoaded, &outside_.ads->AdLoadFailed,
                            &outside_.ads->AdShown, &outside_.ads->AdClosed}) {
            const char* name = event == &outside_.ads->AdLoadRequested ? "requested"
                               : event == &outside_.ads->AdLoaded      ? "loaded"
                               : event == &outside_.ads->AdLoadFailed  ? "failed"
                               : event == &outside_.ads->AdShown       ? "shown"
                                                                       : "closed";
            event->Add(this, [this, name](game::AdKind kind) {
                // An entry is the event name, a space and the kind, as in "requested appOpen" or
                // "shown banner". Tests compare these strings exactly.
                adEvents_.push_back(std::string(name) + " " + std::string(game::AdKindName(kind)));
            });
        }
        runtime_->network().urlOpened.Add(this, [this](const std::string& url) { opened_.push_back(url); });
        game::DataError error;
        auto scene = game::StartupScene::Load(game::AssetsRoot(), error);
        // A failed assertion returns from Launch only, before the scenes are registered, and the
        // calling test carries on.
        ASSERT_TRUE(scene) << error.ToString();
        startup_ = std::make_shared<game::StartupScene>(std::move(*scene));
        auto startup = startup_;
        const game::GameOutside outside = outside_;
        // The builder holds its own copies of the layout pointer, the config and the outside
        // world, because Launch's locals are gone if scene 0 is built again later.
        runtime_->world().RegisterScene(0, "Startup", [startup, config, outside](engine::Runtime& live) {
            startup->Build(live, config, outside);
        });
        runtime_->world().RegisterScene(1, "Game", [this](engine::Runtime& live) {
            ++gameSceneBuilds_;
            live.world().CreateObject("GameScene");
        });
        // Loaded last, once both scenes are registered, so that the launch has scene 1 to move on
        // to.
        runtime_->world().LoadSceneNow(0);
    }

    // A load failure is recorded with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The test then goes on with a default config.
    static game::GameConfig Config() {
        game::DataError error;
        auto config = game::GameConfig::Load(game::GameConfig::ShippedPath(), std::nullopt, error);
        EXPECT_TRUE(config) << error.ToString();
        return config.value_or(game::GameConfig{});
    }

    // Runs frames until `seconds` of frame-clock time have passed since the start.
    void RunUntil(double seconds) {
        while (runtime_->time().unscaledTime + 1e-9 < seconds) runtime_->Frame(1.0f / 60.0f);
    }

    // Searches the root objects in order and returns the first match, or null when no root has the
    // path.
    engine::GameObject* Find(const std::string& path) const {
        for (const auto& root : runtime_->world().roots()) {
            if (engine::GameObject* found = game::SceneLayout::Find(*root, path)) return found;
        }
        return nullptr;
    }
    // A missing object counts as inactive, so a false result does not tell a hidden object from
    // one that was never created or is already destroyed.
    bool Active(const std::string& path) const {
        const engine::GameObject* found = Find(path);
        return found != nullptr && found->activeInHierarchy();
    }
    // Raises the button's click event directly, with no pointer position or hit test involved. The
    // object must exist and be active in its hierarchy, or the test records a failure and nothing
    // is raised.
    void Click(const std::string& path) {
        engine::GameObject* found = Find(path);
        ASSERT_NE(found, nullptr) << path;
        ASSERT_TRUE(found->activeInHierarchy()) << path;
        testing_support::Found(found->GetComponent<engine::Button>(), "button").onClick.Raise();
    }

    std::vector<std::string> Infos() const { return log_.texts(engine::LogLevel::Info); }
    std::vector<std::string> Errors() const { return log_.texts(engine::LogLevel::Error); }
    // Matches a whole line exactly, at info or error level. Text logged at another level is not
    // found.
    bool Logged(const std::string& text) const {
        const auto infos = Infos();
        const auto errors = Errors();
        return std::find(infos.begin(), infos.end(), text) != infos.end() ||
               std::find(errors.begin(), errors.end(), text) != errors.end();
    }
    int Count(const std::vector<std::string>& list, const std::string& text) const {
        return static_cast<int>(std::count(list.begin(), list.end(), text));
    }

    // Declared before the runtime, so it is destroyed after it and is still there while the
    // runtime shuts down.
    engine::LogCapture log_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::ScriptedReachability* reachability_ = nullptr;
    game::GameOutside outside_;
    std::shared_ptr<game::StartupScene> startup_;
    std::vector<std::string> adEvents_;
    std::vector<std::string> opened_;
    int gameSceneBuilds_ = 0;
};

}  // namespace testing_support
