#pragma once

#include <string>
#include <vector>

#include "app/sim/TraceWriter.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/log/LogCapture.h"

namespace engine {
class Button;
class GameObject;
class Runtime;
}  // namespace engine

namespace game {
class AdService;
enum class AdKind;
}  // namespace game

namespace app {

class LevelTracer;

// Everything a session prints while the whole game runs: the log, scene loads, the windows
// coming and going, clicks, adverts, time scale, audio pause, mixer levels, save and preference
// writes, opened addresses, and the live level's own events (a LevelTracer goes onto every
// level as it comes to life). Last, the summary of where the game stands.
class SessionTrace {
public:
    SessionTrace(TraceWriter& trace, engine::Runtime& runtime);
    SessionTrace(const SessionTrace&) = delete;
    SessionTrace& operator=(const SessionTrace&) = delete;

    void WatchAds(game::AdService& ads);
    void ClickMissed(const std::string& name);
    // After every frame: what shows only in the live level's state.
    void Poll();
    LevelTracer* LiveLevel() const { return live_.Get(); }

    void WriteSummary();

    // The objects whose activation is traced and whose state the summary gives.
    static const std::vector<std::string>& WindowNames();

private:
    void OnActiveChanged(engine::GameObject& object, bool active);
    void OnClicked(engine::Button& button);
    void Hear(engine::Subscription subscription);
    nlohmann::ordered_json Windows() const;
    nlohmann::ordered_json Texts() const;
    nlohmann::ordered_json Mixer() const;

    TraceWriter& trace_;
    engine::Runtime& runtime_;
    engine::LogCapture log_;
    engine::Ref<LevelTracer> live_;
    engine::Subscriptions subscriptions_;  // released first: nothing is heard once the trace goes
};

}  // namespace app
