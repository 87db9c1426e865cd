#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace {

using Journal = std::vector<std::string>;

// Notes every stage of a frame it takes part in; destroys its own object in its Update.
class StageRecorder : public engine::Behaviour, public engine::Drawable {
public:
    explicit StageRecorder(Journal& journal) : journal_(journal) {}

    void OnEnable() override { runtime().renderer().Add(*this); }
    void OnDisable() override { runtime().renderer().Remove(*this); }
    void Start() override { journal_.push_back("start"); }
    void FixedUpdate() override { journal_.push_back("fixed update"); }
    void OnTriggerEnter(engine::Collider&) override { journal_.push_back("contact"); }
    void Update() override {
        journal_.push_back("update");
        runtime().world().Destroy(gameObject());
    }
    void OnDestroy() override { journal_.push_back("destroy"); }

    int drawOrder() const override { return 0; }
    float drawDepth() const override { return 0.0f; }
    void Advance(float) override { journal_.push_back("render"); }
    void Draw(engine::DrawContext&) const override {}

private:
    Journal& journal_;
};

class RecordedInput : public engine::InputSource {
public:
    explicit RecordedInput(Journal& journal) : journal_(journal) {}
    engine::PlatformFrame Poll() override {
        journal_.push_back("poll");
        return {};
    }

private:
    Journal& journal_;
};

TEST(FrameOrder, EveryStageOfOneFrameRunsInItsPlace) {
    Journal journal;
    engine::Runtime rt;
    RecordedInput input(journal);
    rt.SetInputSource(&input);
    engine::GameObject& recorded = rt.world().CreateObject("recorded");
    recorded.AddComponent<engine::SphereCollider>(0.5f).SetTrigger(true);
    auto& recorder = recorded.AddComponent<StageRecorder>(journal);
    rt.scheduler().Invoke(recorder, 0.02f, [&] { journal.push_back("delayed call"); });
    rt.tweens().Float(&recorder, 0.0f, 1.0f, 0.02f, [](float) {}).OnComplete([&] { journal.push_back("tween callback"); });
    rt.world().CreateObject("touched").AddComponent<engine::SphereCollider>(0.5f);

    rt.Frame(0.02f);  // exactly one fixed step; the delayed call and the tween are due in it

    EXPECT_EQ(journal, (Journal{"poll", "start", "fixed update", "contact", "update", "delayed call",
                                "tween callback", "render", "destroy"}));
}

// Counts the fixed steps; a frame far longer than a step still runs at most the cap of them.
class StepCounter : public engine::Behaviour {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

TEST(FrameOrder, ALongFrameRunsAtMostEightFixedStepsAndDropsTheRest) {
    engine::Runtime rt;
    auto& counter = rt.world().CreateObject("counter").AddComponent<StepCounter>();
    rt.Frame(0.1f);
    EXPECT_EQ(counter.steps, 5);
    counter.steps = 0;
    rt.Frame(1.0f);  // a one-second hitch: 50 steps due
    EXPECT_EQ(counter.steps, 8);
    EXPECT_NEAR(rt.time().fixedTime, rt.time().time, 1e-6);
    counter.steps = 0;
    rt.Frame(0.02f);  // the backlog is gone, not carried over
    EXPECT_EQ(counter.steps, 1);
}

}  // namespace
