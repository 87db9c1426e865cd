/*
 * Checks the events by which outside observers follow the engine: activation of objects, time
 * scale, audio pause, mixer settings and writes to the stores. Each test adds handlers that turn
 * what they are told into short texts, makes a series of changes, and compares the whole list, so
 * a missing, repeated or extra notice fails. Some events tell only real changes, while others tell
 * every set, and the expected lists fix which is which.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Stores.h"

namespace {

// What the world's active-in-hierarchy observer heard, as "+name" and "-name".
struct Heard {
    // The handler is keyed by this object's address and captures it. The destructor removes it by
    // the same key, so the world must still exist by then, and the object must stay where it was
    // made.
    explicit Heard(engine::World& world) : world_(world) {
        world_.activeInHierarchyChanged.Add(this, [this](engine::GameObject& object, bool active) {
            names.push_back((active ? "+" : "-") + object.name());
        });
    }
    ~Heard() { world_.activeInHierarchyChanged.Remove(this); }

    engine::World& world_;
    std::vector<std::string> names;
};

TEST(ObserverHooks, ActivationIsHeardOnCreationChangeAndDestructionButNotAtTeardown) {
    std::vector<std::string> names;
    {
        engine::Runtime runtime;
        // Declared after the runtime, so it goes first and can still unsubscribe from a living
        // world.
        Heard heard(runtime.world());
        engine::GameObject& menu = runtime.world().CreateObject("Menu");
        engine::GameObject& button = menu.CreateChild("Button");
        engine::GameObject& hidden = menu.CreateChild("Hidden");
        hidden.SetActive(false);
        // Heard as "-Menu" and "-Button", the parent first, because the button is inactive in the
        // hierarchy once its parent is.
        menu.SetActive(false);  // the hidden child was inactive already: not heard again
        menu.SetActive(true);
        runtime.world().Destroy(button);
        runtime.world().Destroy(hidden);  // inactive: its end changes nothing
        runtime.Frame(0.0f);
        runtime.world().CreateObject("Left");
        // Copied out here because heard ends with this block, while the check comes after the
        // runtime's teardown.
        names = heard.names;
        heard.names.clear();
        // By the time the runtime is torn down, heard has unsubscribed. This handler stays on and
        // writes straight into the outer list, so one notice during teardown would add an entry
        // and fail the comparison.
        runtime.world().activeInHierarchyChanged.Add(&names, [&names](engine::GameObject& object, bool) { names.push_back("teardown " + object.name()); });
    }
    EXPECT_EQ(names, (std::vector<std::string>{"+Menu", "+Button", "+Hidden", "-Hidden", "-Menu", "-Button", "+Menu", "+Button",
                                               "-Button", "+Left"}));
}

TEST(ObserverHooks, TimeScaleAudioPauseAndMixerTellEveryChangeOrSet) {
    engine::Runtime runtime;
    std::vector<std::string> heard;
    // The list's address is the key on three separate events, so the handlers do not get in each
    // other's way.
    runtime.time().timeScale.changed.Add(&heard, [&heard](float scale) { heard.push_back("scale " + std::to_string(scale)); });
    runtime.audio().pausedChanged.Add(&heard, [&heard](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
    runtime.audio().mixer().parameterSet.Add(&heard, [&heard](const std::string& name, float db) {
        heard.push_back(name + " " + std::to_string(static_cast<int>(db)));
    });
    runtime.time().timeScale = 0.0f;
    runtime.time().timeScale = 0.0f;  // no change, nothing to tell
    runtime.time().timeScale = 1.0f;
    runtime.audio().SetPaused(true);
    // Already paused, so nothing is told: "paused" stands only once in the expected list.
    runtime.audio().SetPaused(true);
    runtime.audio().SetPaused(false);
    runtime.audio().mixer().SetFloat("Music", -20.0f);
    runtime.audio().mixer().SetFloat("Music", -20.0f);  // every set is told, changed or not
    // The handler gets the value the mixer keeps, -80, and not the -200 passed in.
    runtime.audio().mixer().SetFloat("Effects", -200.0f);  // as kept: clamped to silence
    EXPECT_FALSE(runtime.audio().mixer().SetFloat("MusicVolume", 0.0f));  // not a parameter: nothing told
    EXPECT_EQ(heard, (std::vector<std::string>{"scale 0.000000", "scale 1.000000", "paused", "resumed", "Music -20", "Music -20",
                                               "Effects -80"}));
}

TEST(ObserverHooks, InMemoryStoresTellEveryWriteAndStartFromTheirSeeds) {
    // The first set of seeds fills the saves and the second the preferences. They are not told as
    // writes; only the two SetInt calls below are.
    engine::UseStoresInMemory({{"Level", 4}}, {{"number", 2}});
    std::vector<std::string> heard;
    engine::Saves().written.Add(&heard, [&heard](const std::string& key, int value) { heard.push_back("save " + key + "=" + std::to_string(value)); });
    engine::Preferences().written.Add(&heard, [&heard](const std::string& key, int value) { heard.push_back("pref " + key + "=" + std::to_string(value)); });
    EXPECT_EQ(engine::Saves().GetInt("Level"), 4);
    EXPECT_EQ(engine::Preferences().GetInt("number"), 2);
    engine::Saves().SetInt("Level", 5);
    engine::Preferences().SetInt("number", 0);
    // Flush reports success although the stores live in memory and the saves have no file path.
    EXPECT_TRUE(engine::Preferences().Flush());
    EXPECT_TRUE(engine::Saves().file().empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"save Level=5", "pref number=0"}));
    // The stores are reached through global functions and outlive this test, so they are reset
    // before another test uses them.
    engine::ResetStoresForTests();
}

}  // namespace
