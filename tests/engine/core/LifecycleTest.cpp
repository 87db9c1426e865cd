#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/Found.h"
#include "tests/support/Recorder.h"

namespace {

using Journal = std::vector<std::string>;
using testing_support::Recorder;

// Counts the children its object has when it is enabled.
class ChildCounter : public engine::Behaviour {
public:
    explicit ChildCounter(std::size_t& seen) : seen_(seen) {}
    // The search includes the object itself, so a root and one child with a Recorder each give 2.
    void OnEnable() override { seen_ = gameObject().GetComponentsInChildren<Recorder>().size(); }

private:
    std::size_t& seen_;
};

// Runs a given action in its Update.
class Action : public engine::Behaviour {
public:
    explicit Action(std::function<void()> fn) : fn_(std::move(fn)) {}
    void Update() override {
        // An empty function is allowed: a test further down adds components made with a null
        // action.
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

// In its own Update it leaves and comes back (at the end of the update list), asks for its
// object's destruction and falls to the empty default, which would take it out of the list.
class LeavesAndComesBack : public engine::Behaviour {
public:
    explicit LeavesAndComesBack(int& updates) : updates_(updates) {}
    void Update() override {
        ++updates_;
        SetEnabled(false);
        SetEnabled(true);
        runtime().world().Destroy(gameObject());
        Behaviour::Update();
    }

private:
    int& updates_;
};

engine::Prefab RecordedTree(Journal& journal) {
    return engine::Prefab("R", [&journal](engine::GameObject& root) {
        root.AddComponent<Recorder>(journal);
        auto& child = root.CreateChild("C");
        child.AddComponent<Recorder>(journal);
        child.CreateChild("G").AddComponent<Recorder>(journal);
        auto& hidden = root.CreateChild("H");
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>(journal);
    });
}

// One row of the table below: act runs on a freshly built tree, and expected lists only what is
// written from then on.
struct LifecycleCase {
    std::string name;
    std::function<void(engine::Runtime&, engine::GameObject& root, Journal&)> act;
    Journal expected;
};

// GoogleTest finds this function by its argument type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const LifecycleCase& testCase, std::ostream* out) { *out << testCase.name; }

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallbacksInOrder) {
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    engine::Runtime runtime;
    engine::GameObject& root = runtime.world().Instantiate(RecordedTree(journal), nullptr);
    journal.clear();
    GetParam().act(runtime, root, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Core, Lifecycle,
    ::testing::Values(
        LifecycleCase{"FirstFrameStartsBeforeUpdate",
                      [](engine::Runtime& rt, engine::GameObject&, Journal&) { rt.Frame(0.0f); },
                      {"R.Start", "C.Start", "G.Start", "R.Update", "C.Update", "G.Update"}},
        LifecycleCase{"DeactivateAndReactivate",
                      [](engine::Runtime&, engine::GameObject& root, Journal& j) {
                          // Both directions go from parent to children. H is missing from the
                          // expected list because it is inactive in its own right and stays so.
                          root.SetActive(false);
                          j.push_back("--");
                          root.SetActive(true);
                      },
                      {"R.OnDisable", "C.OnDisable", "G.OnDisable", "--", "R.OnEnable", "C.OnEnable", "G.OnEnable"}},
        LifecycleCase{"InactiveChildWakesWhenActivated",
                      [](engine::Runtime&, engine::GameObject& root, Journal&) {
                          // Index 1 is H. It has never been active, so its delayed Awake comes
                          // now, just before OnEnable.
                          testing_support::Found(root.transform().GetChild(1)).gameObject().SetActive(true);
                      },
                      {"H.Awake", "H.OnEnable"}},
        LifecycleCase{"DestroyParentRemovesChildrenFirstAtEndOfFrame",
                      [](engine::Runtime& rt, engine::GameObject& root, Journal& j) {
                          // The marker stands first in the expected list, so Destroy itself calls
                          // nothing. The doomed objects still get Start and Update in this frame,
                          // and are then taken down from the deepest up: G, C, R.
                          rt.world().Destroy(root);
                          rt.world().Destroy(root);  // harmless
                          j.push_back("--");
                          rt.Frame(0.0f);
                      },
                      {"--", "R.Start", "C.Start", "G.Start", "R.Update", "C.Update", "G.Update", "G.OnDisable",
                       "G.OnDestroy", "C.OnDisable", "C.OnDestroy", "R.OnDisable", "R.OnDestroy"}},
        LifecycleCase{"DisabledBehaviourGetsNoUpdateAndStartsWhenEnabled",
                      [](engine::Runtime& rt, engine::GameObject& root, Journal& j) {
                          auto* c = &testing_support::Found(
                              testing_support::Found(root.transform().GetChild(0)).gameObject().GetComponent<Recorder>());
                          // Only the component is disabled, not its object, so G below it still
                          // starts and updates, while C's Start is held back.
                          c->SetEnabled(false);
                          rt.Frame(0.0f);
                          j.push_back("--");
                          // OnEnable runs at once and the late Start comes in the next frame. C
                          // now updates after G, because enabling it again put it at the end of
                          // the update order.
                          c->SetEnabled(true);
                          rt.Frame(0.0f);
                      },
                      {"C.OnDisable", "R.Start", "G.Start", "R.Update", "G.Update", "--", "C.OnEnable", "C.Start",
                       "R.Update", "G.Update", "C.Update"}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(Lifecycle, InstantiateBuildsTheSubtreeBeforeAnyCallback) {
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    engine::Runtime runtime;
    std::size_t seenInOnEnable = 0;
    engine::Prefab prefab("R", [&](engine::GameObject& root) {
        // The counter is added before the root's Recorder and before the child exists, so it can
        // see 2 only if OnEnable waits until the whole subtree is built.
        root.AddComponent<ChildCounter>(seenInOnEnable);
        root.AddComponent<Recorder>(journal);
        root.CreateChild("C").AddComponent<Recorder>(journal);
    });
    int told = 0;
    // The journal's address is only the key for this handler.
    runtime.world().Instantiated.Add(&journal, [&](engine::GameObject& root) {
        journal.push_back("Instantiated " + root.name());
        ++told;
    });
    runtime.world().Instantiate(prefab, nullptr);
    EXPECT_EQ(seenInOnEnable, 2u);
    // OnValidate runs over the whole tree first, then each object gets Awake and OnEnable
    // together, parent before child. The observer is told after all of them.
    EXPECT_EQ(journal, (Journal{"R.OnValidate", "C.OnValidate", "R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable",
                                "Instantiated R"}));
    runtime.world().Instantiate(prefab, engine::Vec3{1, 2, 0});
    runtime.world().CreateObject("plain");  // made empty, not from a template
    // Two Instantiate calls count; the CreateObject call does not.
    EXPECT_EQ(told, 2);
}

TEST(Lifecycle, InstantiateAtPositionAndUnderParent) {
    engine::Runtime runtime;
    // The position set here is the template's own. Under a parent it stays local, so x is 10 + 1 =
    // 11; a position passed to Instantiate replaces it, giving (3, 4, 5) and not (4, 4, 5).
    engine::Prefab empty("P", [](engine::GameObject& root) { root.transform().SetLocalPosition({1, 0, 0}); });
    auto& parent = runtime.world().CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    auto& child = runtime.world().Instantiate(empty, &parent);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_FLOAT_EQ(child.transform().position().x, 11.0f);
    auto& placed = runtime.world().Instantiate(empty, engine::Vec3{3, 4, 5});
    EXPECT_EQ(placed.transform().position(), (engine::Vec3{3, 4, 5}));
}

TEST(Lifecycle, DestroyFromAnotherUpdateTakesEffectAtEndOfFrameAndRefsEmpty) {
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    engine::Runtime runtime;
    auto& target = runtime.world().CreateObject("T");
    engine::Ref<engine::GameObject> ref(target);
    engine::Ref<Recorder> recorderRef(target.AddComponent<Recorder>(journal));
    auto& killer = runtime.world().CreateObject("K");
    // The action runs in the middle of a frame, while the world is going through its updates, so
    // the target must stay whole until that frame ends.
    killer.AddComponent<Action>([&] { runtime.world().Destroy(target); });
    // The target is already active, so this writes nothing to the journal.
    target.SetActive(true);
    // The killer was enabled after the target, so the target updates first in this frame.
    runtime.Frame(0.0f);
    // Refs to the object and to its component both turn empty once the object is gone, so holders
    // can test them before use.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recorderRef);
    // There is no OnValidate here, unlike for instantiated prefabs: this object was put together
    // by hand.
    EXPECT_EQ(journal, (Journal{"T.Awake", "T.OnEnable", "T.Start", "T.Update", "T.OnDisable", "T.OnDestroy"}));
}

// The update list must still know of it when it is destroyed, or the next frame calls it freed.
TEST(Lifecycle, ABehaviourBackInTheUpdateListDuringItsUpdateLeavesItWhenDestroyed) {
    int updates = 0;
    engine::Runtime runtime;
    runtime.world().CreateObject("B").AddComponent<LeavesAndComesBack>(updates);
    runtime.Frame(0.0f);
    runtime.Frame(0.0f);
    EXPECT_EQ(updates, 1);
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    engine::Runtime runtime;
    bool spawned = false;
    runtime.world().CreateObject("spawner").AddComponent<Action>([&] {
        // The action runs every frame; without the flag the second frame would create another N
        // and add to the journal.
        if (spawned) return;
        spawned = true;
        runtime.world().CreateObject("N").AddComponent<Recorder>(journal);
    });
    runtime.Frame(0.0f);
    journal.push_back("--");
    runtime.Frame(0.0f);
    // Awake and OnEnable run inside AddComponent, but Start and the first Update wait for the next
    // frame, even though N appeared during an update.
    EXPECT_EQ(journal, (Journal{"N.Awake", "N.OnEnable", "--", "N.Start", "N.Update"}));
}

TEST(Lifecycle, ComponentLookupsAreDepthFirstOverActiveObjects) {
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    engine::Runtime runtime;
    auto& root = runtime.world().Instantiate(RecordedTree(journal), nullptr);
    auto names = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> out;
        for (auto* r : found) out.push_back(r->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(root.GetComponentsInChildren<Recorder>()), (std::vector<std::string>{"R", "C", "G"}));
    EXPECT_EQ(names(root.GetComponentsInChildren<Recorder>(true)), (std::vector<std::string>{"R", "C", "G", "H"}));
    EXPECT_EQ(root.transform().GetChild(1)->gameObject().GetComponentsInChildren<Recorder>().size(), 0u);
}

TEST(Lifecycle, SceneLoadKeepsSurvivorsAndHappensAtEndOfFrame) {
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    engine::Runtime runtime;
    runtime.world().RegisterScene(0, "start", [&](engine::Runtime& rt) {
        rt.world().CreateObject("service").AddComponent<Recorder>(journal);
        rt.world().CreateObject("menu").AddComponent<Recorder>(journal);
    });
    runtime.world().RegisterScene(1, "game", [&](engine::Runtime& rt) {
        rt.world().CreateObject("board").AddComponent<Recorder>(journal);
    });
    runtime.world().LoadSceneNow(0);
    // Must come before the frame that carries out the load, or the service would go together with
    // the menu.
    runtime.world().DontDestroyOnLoad(*runtime.world().Find("service"));
    runtime.world().LoadScene(1);
    EXPECT_NE(runtime.world().Find("menu"), nullptr);  // not yet
    runtime.Frame(0.0f);
    EXPECT_NE(runtime.world().Find("service"), nullptr);
    EXPECT_EQ(runtime.world().Find("menu"), nullptr);
    EXPECT_NE(runtime.world().Find("board"), nullptr);
    EXPECT_EQ(runtime.world().activeSceneIndex(), 1);
}

TEST(Lifecycle, FocusReachesEnabledBehaviours) {
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    engine::Runtime runtime;
    runtime.world().CreateObject("A").AddComponent<Recorder>(journal);
    auto& b = runtime.world().CreateObject("B");
    b.AddComponent<Recorder>(journal);
    b.SetActive(false);
    journal.clear();
    runtime.world().BroadcastFocus(false);
    // B has a Recorder too, but its object is inactive, so only A hears about the focus.
    EXPECT_EQ(journal, (Journal{"A.Unfocus"}));
}

}  // namespace

// Runs a given action in its OnDestroy, after noting it.
class OnDestroyAction : public engine::Behaviour {
public:
    OnDestroyAction(Journal& journal, std::function<void(OnDestroyAction&)> fn) : journal_(journal), fn_(std::move(fn)) {}
    void OnDestroy() override {
        // Noted before the action runs, so the entry is in place whatever the action does to the
        // object or its scene.
        journal_.push_back(gameObject().name() + ".OnDestroy");
        if (fn_) fn_(*this);
    }

private:
    Journal& journal_;
    std::function<void(OnDestroyAction&)> fn_;
};

// Runs two reactions from inside OnDestroy, one that adds 32 components to the dying object and
// one that loads another scene at once. Both must give the same journal: the teardown neither
// repeats a callback nor leaves one out.
TEST(Lifecycle, DestroyCallbacksMayChangeTheObjectsAndScenesBeingTornDown) {
    struct DestroyCase {
        const char* name;
        std::function<void(OnDestroyAction&)> reaction;
    };
    const DestroyCase cases[] = {
        {"AddsComponentsToItsOwnObject",
         [](OnDestroyAction& self) {
             for (int i = 0; i < 32; ++i) self.gameObject().AddComponent<Action>(nullptr);
         }},
        {"LoadsASceneThatDestroysItsObjectAgain", [](OnDestroyAction& self) { self.runtime().world().LoadSceneNow(1); }},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        {
            engine::Runtime runtime;
            // An empty scene: loading it creates nothing, so the reaction only clears the world
            // while O is already being destroyed.
            runtime.world().RegisterScene(1, "empty", [](engine::Runtime&) {});
            auto& object = runtime.world().CreateObject("O");
            object.AddComponent<OnDestroyAction>(journal, c.reaction);
            object.AddComponent<Recorder>(journal);
            object.CreateChild("K").AddComponent<Recorder>(journal);
            journal.clear();
            runtime.world().Destroy(object);
            runtime.Frame(0.0f);
            EXPECT_EQ(runtime.world().Find("O"), nullptr);
        }
        // The runtime has ended by now, so a callback repeated during its teardown would show up
        // here. O.OnDestroy stands twice because both the OnDestroyAction and the Recorder on O
        // write it.
        EXPECT_EQ(journal, (Journal{"O.Start", "K.Start", "O.Update", "K.Update", "K.OnDisable", "K.OnDestroy",
                                    "O.OnDisable", "O.OnDestroy", "O.OnDestroy"}));
    }
}

TEST(LifecycleDeathTest, UsingAnEmptyRefStopsWithAMessage) {
    engine::Ref<engine::GameObject> empty;
    // GoogleTest runs the statement in a child process and looks for the text in its error output,
    // so the stop does not end the test run.
    EXPECT_DEATH(empty->name(), "destroyed or missing object");
}
