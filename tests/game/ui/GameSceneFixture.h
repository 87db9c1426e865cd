#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Vec3.h"
#include "engine/runtime/Runtime.h"
#include "platform/headless/ScriptedInput.h"

namespace game {
class Level;
class LevelHandler;
class UIHandler;
}  // namespace game

namespace scene_test {

using Store = std::map<std::string, int, std::less<>>;

// Level files for a fixture index: each one is named "L<i>" (so is its live copy) and has two
// characters at (-2, -5) and (2, -5) with universal toilets at (-2, 5) and (2, 5).
class LevelSet {
public:
    explicit LevelSet(int count);
    ~LevelSet();
    const std::string& index() const { return index_; }

private:
    std::filesystem::path folder_;
    std::string index_;
};

struct SceneOptions {
    int levels = 5;
    Store saves;
    Store prefs;
    long long frequency = 3;  // the interstitial frequency the result panels read
    bool storesOnDisk = false;  // the stores of the data folder of the moment, not in memory

    SceneOptions& Save(const std::string& key, int value) { saves[key] = value; return *this; }
    SceneOptions& Pref(const std::string& key, int value) { prefs[key] = value; return *this; }
    SceneOptions& Frequency(long long value) { frequency = value; return *this; }
    SceneOptions& StoresOnDisk() { storesOnDisk = true; return *this; }
};

// The real game scene, headless: the scene builder over the shipped windows and art and a level
// set of its own, fresh stores in memory (or on disk), a pointer that clicks objects by name through the real
// pointer routing. The advert service object is there without a network, so every interstitial
// asked for logs "Interstitial ad is not ready yet." once.
class GameSceneFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameSceneFixture(SceneOptions options = {});
    ~GameSceneFixture();

    engine::Runtime& runtime() { return *runtime_; }
    engine::GameObject* Find(const std::string& path);
    engine::GameObject& Object(const std::string& path);
    game::LevelHandler& levelHandler();
    game::UIHandler& ui();
    game::Level* level();
    std::string LiveLevelName();
    std::string TextOf(const std::string& path);
    bool Active(const std::string& path);

    void Frames(int count = 1);
    void Seconds(double seconds);
    // A press and release in one frame at the centre of the first active object of that name.
    void Click(const std::string& path);
    void Focus(bool hasFocus);
    // World-point drags in the live level, at 10 units a second.
    void Drag(const std::vector<engine::Vec2>& points);
    void Win();   // both characters straight up
    void Lose();  // their lines cross
    // Wins, waits for the won panel and skips the new skin offered over it, if any.
    void WinToPanel();
    void SkipAward();

    int InterstitialRequests() const;
    std::vector<int> saved;   // every value written under "Level", in order
    engine::LogCapture log;

private:
    void Step(engine::PlatformFrame frame);
    engine::Vec3 ScreenOf(engine::Vec2 world);

    LevelSet levels_;
    std::unique_ptr<engine::Runtime> runtime_;
    platform::ScriptedInput input_;
    engine::Vec3 pointer_;
};

}  // namespace scene_test
