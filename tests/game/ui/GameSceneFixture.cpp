#include "tests/game/ui/GameSceneFixture.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/Stores.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/Admod.h"
#include "game/ads/ShowBannerOpen.h"
#include "game/content/GameArt.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/level/Level.h"
#include "game/level/LevelHandler.h"
#include "game/ui/UIHandler.h"
#include "tests/support/Found.h"

namespace scene_test {

namespace {

std::filesystem::path FreshFolder() {
    static std::atomic<int> made{0};
    // The process id keeps test programs running at the same time apart, and the counter keeps
    // fixtures within one process apart.
    auto folder = std::filesystem::temp_directory_path() /
                  ("scene-levels-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::create_directories(folder);
    return folder;
}

// Depth first, children in order, active objects only; "A/B" is a B somewhere below an A.
engine::GameObject* FindActive(engine::GameObject& object, std::string_view path) {
    // An inactive object hides its whole subtree, so whatever is found is active in the hierarchy
    // too.
    if (!object.activeSelf()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (object.name() == first) {
        if (slash == std::string_view::npos) return &object;
        for (engine::Transform* child : object.transform().children()) {
            if (auto* found = FindActive(child->gameObject(), path.substr(slash + 1))) return found;
        }
    }
    // The whole path is tried again further down when this object does not match, or matches
    // without the rest below it. For "A/B", an A that has no B may still contain another A that
    // does.
    for (engine::Transform* child : object.transform().children()) {
        if (auto* found = FindActive(child->gameObject(), path)) return found;
    }
    return nullptr;
}

}  // namespace

LevelSet::LevelSet(int count) : folder_(FreshFolder()) {
    nlohmann::json index{{"levels", nlohmann::json::array()}};
    for (int i = 0; i < count; ++i) {
        std::string name = "L";  // appended in steps: gcc 12 misreads `"L" + string` as an overlapping copy
        name += std::to_string(i);
        const std::string file = name + ".json";
        nlohmann::json level{{"format", 1},
                             {"name", name},
                             {"units", {{{"at", {-2, -5}}, {"gender", "Male"}}, {{"at", {2, -5}}, {"gender", "Female"}}}},
                             {"toilets", {{{"at", {-2, 5}}, {"gender", "Universal"}, {"type", "Toilet"}},
                                          {{"at", {2, 5}}, {"gender", "Universal"}, {"type", "Toilet"}}}},
                             {"guides", {{{"color", "yellow"}, {"route", {{-2, -5}, {-2, 5}}}}}}};
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the scene builder reads it.
        std::ofstream(folder_ / file) << level.dump();
        index["levels"].push_back(file);
    }
    index_ = (folder_ / "index.json").string();
    std::ofstream(index_) << index.dump();
}

LevelSet::~LevelSet() { std::filesystem::remove_all(folder_); }

GameSceneFixture::GameSceneFixture(SceneOptions options)
    : levels_(options.levels), runtime_(std::make_unique<engine::Runtime>()) {
    if (options.storesOnDisk) {
        for (const auto& [key, value] : options.saves) engine::Saves().SetInt(key, value);
        for (const auto& [key, value] : options.prefs) engine::Preferences().SetInt(key, value);
    } else {
        engine::UseStoresInMemory(options.saves, options.prefs);
    }
    engine::Saves().written.Add(this, [this](const std::string& key, int value) {
        if (key == "Level") saved.push_back(value);
    });
    runtime_->SetInputSource(&input_);
    engine::World& world = runtime_->world();
    // The services of the start-up scene, without their launch: only what the panels reach.
    engine::GameObject& services = world.Instantiate(engine::Prefab("Services", [](engine::GameObject& root) {
        root.AddComponent<game::ShowBannerOpen>().SetEnabled(false);
        root.AddComponent<game::Admod>().SetEnabled(false);
    }), nullptr);
    auto& banner = testing_support::Found(services.GetComponent<game::ShowBannerOpen>(), "banner service");
    banner.solanhienxenke = options.frequency;
    game::ShowBannerOpen::reff.Set(&banner);
    game::Admod::instance.Set(services.GetComponent<game::Admod>());

    const game::GameSceneSettings settings{game::AssetsRoot(), levels_.index(), "https://store.example/loolines"};
    if (const auto fault = game::GameSceneBuilder::Build(*runtime_, settings)) throw std::runtime_error(fault->ToString());
    runtime_->Frame(0.0f);
}

GameSceneFixture::~GameSceneFixture() {
    // The listener captures this fixture, so it has to go before the fixture does.
    engine::Saves().written.Remove(this);
    // Reset by hand because input_ is declared after runtime_ and would otherwise be destroyed
    // first, while the runtime still has its address.
    runtime_.reset();
}

engine::GameObject* GameSceneFixture::Find(const std::string& path) {
    for (const auto& root : runtime_->world().roots()) {
        if (auto* found = FindActive(*root, path)) return found;
    }
    return nullptr;
}

// Unlike Find, this also returns inactive objects, and it throws when there is none. Active relies
// on both: a closed window reads as false, while a misspelt name stops the test.
engine::GameObject& GameSceneFixture::Object(const std::string& path) {
    for (const auto& root : runtime_->world().roots()) {
        if (auto* found = game::SceneLayout::Find(*root, path)) return *found;
    }
    throw std::runtime_error("no object " + path);
}

game::LevelHandler& GameSceneFixture::levelHandler() {
    return *runtime_->world().FindObjectsOfType<game::LevelHandler>(true).front();
}

game::UIHandler& GameSceneFixture::ui() { return *runtime_->world().FindObjectsOfType<game::UIHandler>(true).front(); }

game::Level* GameSceneFixture::level() { return levelHandler().CurrentLevel(); }

std::string GameSceneFixture::LiveLevelName() {
    const game::Level* live = level();
    return live != nullptr ? live->gameObject().name() : "none";
}

std::string GameSceneFixture::TextOf(const std::string& path) { return testing_support::Found(Object(path).GetComponent<engine::Text>(), "text").text; }

bool GameSceneFixture::Active(const std::string& path) { return Object(path).activeInHierarchy(); }

void GameSceneFixture::Step(engine::PlatformFrame frame) {
    input_.Queue(frame);
    runtime_->Frame(kFrame);
}

void GameSceneFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::PlatformFrame frame;
        frame.pointer.position = pointer_;
        Step(frame);
    }
}

// Rounded because kFrame as a float is slightly above 1/60: 3.8 s divides to just under 228
// frames, and cutting that off would run only 227.
void GameSceneFixture::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

void GameSceneFixture::Click(const std::string& path) {
    engine::GameObject* target = Find(path);
    if (target == nullptr) throw std::runtime_error("no active object " + path);
    const engine::Rect area = target->GetComponent<engine::RectTransform>()->screenRect();
    pointer_ = {area.center().x, area.center().y, 0};
    engine::PlatformFrame frame;
    frame.pointer.Tap(pointer_);
    Step(frame);
}

void GameSceneFixture::Focus(bool hasFocus) {
    engine::PlatformFrame frame;
    frame.pointer.position = pointer_;
    frame.focusChanges.push_back(hasFocus);
    Step(frame);
}

engine::Vec3 GameSceneFixture::ScreenOf(engine::Vec2 world) {
    return engine::Camera::Main(*runtime_)->WorldToScreenPoint({world.x, world.y, 0});
}

void GameSceneFixture::Drag(const std::vector<engine::Vec2>& points) {
    engine::PlatformFrame press;
    // Needs at least one point; a single one gives a press, a held frame and a release.
    pointer_ = ScreenOf(points.front());
    press.pointer.Press(pointer_);
    Step(press);
    const float step = 10.0f * kFrame;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 a = points[i - 1];
        const engine::Vec2 b = points[i];
        // Rounding up keeps each move at or below a sixth of a unit: the 10 units of a straight
        // line take 60 frames, the 10.77 of a crossing one take 65. The minimum of 1 gives a
        // repeated point one frame and keeps the division below away from zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / step)));
        for (int s = 1; s <= steps; ++s) {
            const float f = static_cast<float>(s) / static_cast<float>(steps);
            engine::PlatformFrame move;
            // Converted anew for each frame, so the drag keeps to its world points even if the
            // camera changes on the way.
            pointer_ = ScreenOf({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
            move.pointer.position = pointer_;
            move.pointer.held = true;
            Step(move);
        }
    }
    // One more held frame at the last point, so the release comes after a frame without movement.
    engine::PlatformFrame rest;
    rest.pointer.position = pointer_;
    rest.pointer.held = true;
    Step(rest);
    engine::PlatformFrame release;
    release.pointer.Release(pointer_);
    Step(release);
}

void GameSceneFixture::Win() {
    Drag({{-2, -5}, {-2, 5}});
    Drag({{2, -5}, {2, 5}});
}

void GameSceneFixture::Lose() {
    // The two diagonals meet at (0, 0), halfway between the characters and the toilets.
    Drag({{-2, -5}, {2, 5}});
    Drag({{2, -5}, {-2, 5}});
}

// The award's skip button shows a moment after the award.
void GameSceneFixture::SkipAward() {
    if (Find("NewSkinPanel") == nullptr) return;
    // Waits at most 600 frames, which is 10 s; if the button has still not appeared, Click throws
    // instead of the test hanging.
    for (int frame = 0; frame < 600 && Find("bttSkip") == nullptr; ++frame) Frames(1);
    Click("bttSkip");
    Frames(1);
}

void GameSceneFixture::WinToPanel() {
    Win();
    // The two waits add up to 3.5 s, which leaves 0.3 s to spare.
    Seconds(3.8);  // a 2 s walk, then the won panel 1.5 s after the win
    SkipAward();
}

int GameSceneFixture::InterstitialRequests() const {
    int count = 0;
    // Counts everything logged since the fixture was made, so a test of a single action has to
    // compare the count before and after it.
    for (const std::string& text : log.texts(engine::LogLevel::Error)) count += text == "Interstitial ad is not ready yet." ? 1 : 0;
    return count;
}

}  // namespace scene_test
