#include "app/session/SessionTrace.h"

#include <algorithm>
#include <cstdint>

#include "app/session/NamedObjects.h"
#include "app/sim/LevelTracer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdService.h"
#include "game/ads/ShowBannerOpen.h"
#include "game/level/Level.h"

namespace app {

namespace {

// Labels are looked up from Skin0 to Skin63; a panel with a higher number would not show in the
// summary.
constexpr int kMostSkinPanels = 64;
// Used both to filter the mixer events and to fill the summary, so a name added here appears in
// both.
const std::vector<std::string> kMixerNames{"Music", "Effects"};

using Json = nlohmann::ordered_json;

Json Stored(const std::map<std::string, int, std::less<>>& values) {
    Json object = Json::object();
    // The map is sorted and ordered_json keeps the order of insertion, so the keys come out sorted
    // in each run.
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

// Alpha and interactable as the canvas groups from the object up to its root leave them.
Json WindowState(const engine::GameObject& object) {
    float alpha = 1.0f;
    bool interactable = true;
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        for (const auto* group : at->GetComponents<engine::CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Alphas multiply on the way up: a group at 0.5 under another at 0.5 gives 0.25. A
            // single group that is not interactable blocks the whole branch below it.
            alpha *= group->alpha;
            interactable = interactable && group->interactable;
        }
    }
    // The control's own switch counts only on the object itself, not on its parents.
    if (const auto* control = object.GetComponent<engine::Selectable>()) interactable = interactable && control->interactable;
    return {{"active", object.activeInHierarchy()},
            {"alpha", TraceWriter::Rounded(alpha)},
            {"scale", TraceWriter::Rounded(object.transform().localScale().x)},
            {"interactable", interactable}};
}

}  // namespace

const std::vector<std::string>& SessionTrace::WindowNames() {
    // OnActiveChanged compares names exactly, so "lopPhu" and "LopPhu" are two entries. The order
    // here is also the order of the summary's windows.
    static const std::vector<std::string> names{
        "lopPhu",        "popUpUpdate",        "LopPhu",         "hopthoaiUpdate", "AdView",      "BannerView",
        "MainMenu",      "InGameOverlay",      "CompleteLevelPanel", "LoseLevelPanel", "FinalGameUI", "OptionsPanel",
        "ShopPanel",     "NewSkinPanel",       "LeaderboardView", "AuthorizeWindow", "bttSkip",     "MusicSlider",
        "EffectsSlider"};
    return names;
}

SessionTrace::SessionTrace(TraceWriter& trace, engine::Runtime& runtime) : trace_(trace), runtime_(runtime) {
    log_.onLine = [this](const engine::LogLine& line) { trace_.Log(line); };
    engine::World& world = runtime_.world();
    Hear(world.activeInHierarchyChanged.Subscribe(this, &SessionTrace::OnActiveChanged));
    Hear(world.sceneLoaded.Subscribe([this](int index) { trace_.Event("SceneLoaded", {{"index", index}}); }));
    Hear(engine::Button::AnyClicked().Subscribe(this, &SessionTrace::OnClicked));
    Hear(runtime_.time().timeScale.changed.Subscribe(
        [this](float scale) { trace_.Event("TimeScale", {{"value", TraceWriter::Rounded(scale)}}); }));
    Hear(runtime_.audio().pausedChanged.Subscribe([this](bool paused) { trace_.Event("AudioPaused", {{"value", paused}}); }));
    Hear(runtime_.audio().mixer().parameterSet.Subscribe([this](const std::string& name, float decibels) {
        if (std::ranges::find(kMixerNames, name) == kMixerNames.end()) return;
        trace_.Event("Mixer", {{"name", name}, {"db", TraceWriter::Rounded(decibels)}});
    }));
    Hear(engine::Saves().written.Subscribe(
        [this](const std::string& key, int value) { trace_.Event("Saved", {{"key", key}, {"value", value}}); }));
    Hear(engine::Preferences().written.Subscribe(
        [this](const std::string& key, int value) { trace_.Event("Pref", {{"key", key}, {"value", value}}); }));
    Hear(runtime_.network().urlOpened.Subscribe([this](const std::string& url) { trace_.Event("OpenURL", {{"url", url}}); }));
}

void SessionTrace::Hear(engine::Subscription subscription) { subscriptions_.Add(std::move(subscription)); }

void SessionTrace::WatchAds(game::AdService& ads) {
    auto note = [this](const char* name) {
        return [this, name](game::AdKind kind) { trace_.Event(name, {{"kind", std::string(game::AdKindName(kind))}}); };
    };
    Hear(ads.AdLoadRequested.Subscribe(note("AdLoadRequested")));
    Hear(ads.AdLoaded.Subscribe(note("AdLoaded")));
    Hear(ads.AdLoadFailed.Subscribe(note("AdLoadFailed")));
    Hear(ads.AdShown.Subscribe(note("AdShown")));
    Hear(ads.AdClosed.Subscribe(note("AdClosed")));
}

void SessionTrace::OnActiveChanged(engine::GameObject& object, bool active) {
    const auto& names = WindowNames();
    if (std::ranges::find(names, object.name()) != names.end()) {
        trace_.Event(active ? "Activated" : "Deactivated", {{"object", object.name()}});
    }
    // A level coming to life gets its tracer before any of its own behaviours wake, so the
    // tracer hears each of the level's events first.
    if (active && object.GetComponent<game::Level>() != nullptr && object.GetComponent<LevelTracer>() == nullptr) {
        live_ = object.AddComponent<LevelTracer>(trace_);
    }
}

void SessionTrace::OnClicked(engine::Button& button) {
    // AnyClicked is shared by all buttons, whichever runtime they belong to, so clicks from
    // another runtime are dropped here.
    if (&button.runtime() != &runtime_) return;
    trace_.Event("Clicked", {{"object", button.gameObject().name()}});
}

void SessionTrace::ClickMissed(const std::string& name) { trace_.Event("ClickMissed", {{"object", name}}); }

void SessionTrace::Poll() {
    if (LevelTracer* live = live_.Get()) live->Poll();
}

Json SessionTrace::Windows() const {
    Json windows = Json::object();
    for (const std::string& name : WindowNames()) {
        const engine::GameObject* object = NamedObjects::Find(runtime_.world(), name, true);
        // A window that is not found is written as null, so the summary has the same set of window
        // keys in every run.
        windows[name] = object != nullptr ? WindowState(*object) : Json(nullptr);
    }
    return windows;
}

Json SessionTrace::Texts() const {
    std::vector<std::string> names{"LevelCounter", "LevelCaption"};
    for (int i = 0; i < kMostSkinPanels; ++i) names.push_back("Skin" + std::to_string(i) + "/Label");
    names.emplace_back("NewSkin/Label");
    Json texts = Json::object();
    for (const std::string& name : names) {
        const engine::GameObject* object = NamedObjects::Find(runtime_.world(), name, true);
        const auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        // Unlike the windows, a label that is not found is left out, which keeps unused skin
        // numbers out of the summary.
        if (text != nullptr) texts[name] = text->text;
    }
    return texts;
}

Json SessionTrace::Mixer() const {
    Json mixer = Json::object();
    for (const std::string& name : kMixerNames) {
        // Starts at 0, which is what the summary shows if the mixer does not set it.
        float decibels = 0.0f;
        runtime_.audio().mixer().GetFloat(name, decibels);
        mixer[name] = TraceWriter::Rounded(decibels);
    }
    return mixer;
}

void SessionTrace::WriteSummary() {
    Json summary;
    summary["event"] = "summary";
    summary["t"] = TraceWriter::Rounded(trace_.time());
    summary["frame"] = trace_.frame();
    summary["scene"] = runtime_.world().activeSceneIndex();
    summary["timeScale"] = TraceWriter::Rounded(runtime_.time().timeScale);
    summary["audioPaused"] = runtime_.audio().paused();
    summary["mixer"] = Mixer();
    summary["save"] = Stored(engine::Saves().values());
    summary["prefs"] = Stored(engine::Preferences().values());
    summary["windows"] = Windows();
    summary["texts"] = Texts();
    // `reff` can be unset, and null in the summary then keeps that case apart from a stored 0.
    if (game::ShowBannerOpen::reff) {
        summary["frequency"] = game::ShowBannerOpen::reff.Read(&game::ShowBannerOpen::solanhienxenke, std::int64_t{0});
    } else {
        summary["frequency"] = nullptr;
    }
    const LevelTracer* live = live_.Get();
    // Null when there is no live tracer, for example before a first level has come to life.
    summary["level"] = live != nullptr ? live->Summary() : Json(nullptr);
    trace_.Line(summary);
}

}  // namespace app
