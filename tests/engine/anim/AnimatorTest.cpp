#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// Idle loops three frames; Scared holds its last; Cheer needs two bools at once and is listed
// before Walk, so the file order decides when both could be taken.
const char* const kCharacter = R"({
  "parameters": { "walking": false, "scared": false, "happy": false },
  "states": [
    { "name": "Idle", "frames": ["idle-0.svg", "idle-1.svg", "idle-2.svg"], "fps": 10 },
    { "name": "Walk", "frames": ["walk-0.svg", "walk-1.svg"], "fps": 10, "size": [2, 3] },
    { "name": "Scared", "frames": ["scared-0.svg", "scared-1.svg"], "fps": 10, "loop": false },
    { "name": "Cheer", "frames": ["cheer-0.svg"] }
  ],
  "transitions": [
    { "from": "Idle", "to": "Cheer", "when": { "happy": true, "walking": true } },
    { "from": "Idle", "to": "Walk", "when": { "walking": true } },
    { "from": "Walk", "to": "Idle", "when": { "walking": false } },
    { "from": "any", "to": "Scared", "when": { "scared": true } },
    { "from": "Scared", "to": "Idle", "when": { "scared": false } }
  ]
})";

// The null check is non-fatal, so a refused controller is still returned, as null, with its reason
// in the test output. Text that is not JSON at all never gets that far: the JSON parser throws
// first.
std::shared_ptr<const AnimatorController> Controller(const std::string& text) {
    std::string error;
    auto controller = AnimatorController::Parse(nlohmann::json::parse(text), &error);
    EXPECT_NE(controller, nullptr) << error;
    return controller;
}

class Animation : public ::testing::Test {
protected:
    // The animator is added without a renderer argument, so it drives the sprite renderer on its
    // own object. That is why the renderer goes on first. The runtime owns both components; the
    // fixture's raw pointers are valid only as long as it lives.
    Animation() {
        auto& object = runtime.world().CreateObject("character");
        renderer = &object.AddComponent<engine::SpriteRenderer>();
        animator = &object.AddComponent<Animator>();
        animator->SetController(Controller(kCharacter));
    }

    // Frames of 0.05 s of game time.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Frame(0.05f);
    }
    // Returns a reference into the live sprite, which changes as frames run. Copy it to keep a
    // value from an earlier frame, as the loop that fills a vector does.
    const std::string& shown() const { return renderer->sprite().path; }

    engine::Runtime runtime;
    engine::SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animation, FramesAdvanceOnGameTimeAndLoop) {
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(shown(), "idle-0.svg");  // before the first frame
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        Run(1);
        seen.push_back(shown());
    }
    // At 10 fps a picture lasts 0.1 s, two steps of 0.05 s. After step 1 the time is 0.05
    // (idle-0), after step 2 it is 0.10 (idle-1), after step 4 it is 0.20 (idle-2), and step 6
    // reaches 0.30, the clip's length, which wraps to idle-0.
    EXPECT_EQ(seen, (std::vector<std::string>{"idle-0.svg", "idle-1.svg", "idle-1.svg", "idle-2.svg", "idle-2.svg",
                                              "idle-0.svg", "idle-0.svg", "idle-1.svg"}));
    // At scale zero the 20 frames still run but carry no game time, so the picture must stay where
    // step 8 left it.
    runtime.time().timeScale = 0.0f;
    Run(20);
    EXPECT_EQ(shown(), "idle-1.svg");
}

TEST_F(Animation, ClipThatDoesNotLoopHoldsItsLastFrame) {
    animator->SetBool("scared", true);
    Run(1);
    EXPECT_EQ(shown(), "scared-0.svg");
    // The any-state transition still holds; re-entering would start the clip over.
    Run(40);
    EXPECT_EQ(animator->currentState(), "Scared");
    EXPECT_EQ(shown(), "scared-1.svg");
}

struct TransitionCase {
    std::string name;
    // The outer list has one entry per frame; the pairs inside an entry are set together before
    // that frame. Two changes in one entry therefore compete in the same evaluation, while two
    // entries are seen one after the other.
    std::vector<std::vector<std::pair<std::string, bool>>> framesOfChanges;  // set, then one frame
    std::string expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of a raw
// dump of the struct.
void PrintTo(const TransitionCase& testCase, std::ostream* out) { *out << testCase.name; }

class Transitions : public Animation, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(Transitions, LeadToTheExpectedState) {
    for (const auto& changes : GetParam().framesOfChanges) {
        for (const auto& [name, value] : changes) animator->SetBool(name, value);
        Run(1);
    }
    EXPECT_EQ(animator->currentState(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Animator, Transitions,
    ::testing::Values(
        TransitionCase{"FromStateWhenItsConditionHolds", {{{"walking", true}}}, "Walk"},
        TransitionCase{"BackWhenTheConditionClears", {{{"walking", true}}, {{"walking", false}}}, "Idle"},
        TransitionCase{"OneConditionOfTwoIsNotEnough", {{{"happy", true}}}, "Idle"},
        TransitionCase{"TheOtherConditionAFrameLater", {{{"happy", true}}, {{"walking", true}}}, "Cheer"},
        TransitionCase{"AllConditionsAndTheFirstInFileOrder", {{{"happy", true}, {"walking", true}}}, "Cheer"},
        TransitionCase{"FromAnotherStateOnlyFromThatState", {{{"walking", true}}, {{"happy", true}}}, "Walk"},
        TransitionCase{"AnyStateFromEveryState", {{{"walking", true}}, {{"scared", true}}}, "Scared"},
        TransitionCase{"EarlierTransitionBeatsALaterAnyState", {{{"scared", true}, {"walking", true}}}, "Walk"},
        TransitionCase{"OutOfTheAnyStateTarget", {{{"scared", true}}, {{"scared", false}}}, "Idle"},
        TransitionCase{"UnknownParameterIsIgnored", {{{"running", true}}}, "Idle"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(Animation, ControllerSwapKeepsParametersAndTheStateOfTheSameName) {
    animator->SetBool("walking", true);
    animator->SetBool("running", true);  // not declared: ignored
    // The first frame enters Walk at time zero and the second brings it to 0.05 s, still short of
    // the 0.1 s at which walk-1 is due.
    Run(2);
    ASSERT_EQ(animator->currentState(), "Walk");
    ASSERT_EQ(shown(), "walk-0.svg");
    EXPECT_EQ(renderer->sprite().width, 2.0f);

    std::string skin = kCharacter;
    // The inserted text itself contains "walk-", starting at offset 5. Searching on from offset 9,
    // its final dash, skips that copy; starting at offset 5 or lower would find it again and never
    // finish.
    for (std::size_t at = skin.find("walk-"); at != std::string::npos; at = skin.find("walk-", at + 9)) {
        skin.replace(at, 5, "gold-walk-");
    }
    animator->SetController(Controller(skin));
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_EQ(shown(), "gold-walk-0.svg");  // at once, and at the time it had reached
    // The swap kept the 0.05 s already spent in Walk, so one more step reaches 0.10 s and the
    // second picture. Had the time been reset, this step would still show the first.
    Run(1);
    EXPECT_EQ(shown(), "gold-walk-1.svg");
    EXPECT_TRUE(animator->GetBool("walking"));
    EXPECT_FALSE(animator->GetBool("running"));

    // This controller has no Walk state, so the animator falls back to the default. It declares
    // walking as false, but the true set earlier outlives the swap and takes Rest to Run on the
    // next frame.
    animator->SetController(Controller(R"({
      "parameters": { "walking": false },
      "states": [ { "name": "Rest", "frames": ["rest.svg"] }, { "name": "Run", "frames": ["run.svg"] } ],
      "default": "Rest",
      "transitions": [ { "from": "Rest", "to": "Run", "when": { "walking": true } } ]
    })"));
    EXPECT_EQ(animator->currentState(), "Rest");
    Run(1);
    EXPECT_EQ(animator->currentState(), "Run");  // the value set before the swap still holds
}

TEST(Animator, DrivesTheRendererItWasGiven) {
    engine::Runtime runtime;
    auto& picture = runtime.world().CreateObject("picture").AddComponent<engine::SpriteRenderer>();
    auto& own = runtime.world().CreateObject("animated").AddComponent<engine::SpriteRenderer>();
    // Passing a renderer overrides the one on the animator's own object, which must then stay
    // without a sprite.
    auto& animator = own.gameObject().AddComponent<Animator>(&picture);
    animator.SetController(Controller(kCharacter));
    // A single step of 0.1 s is exactly one picture at 10 fps, so the second picture is due.
    runtime.Frame(0.1f);
    EXPECT_EQ(picture.sprite().path, "idle-1.svg");
    EXPECT_TRUE(own.sprite().empty());
}

// A controller file in a temporary folder, with its sprites next to it.
class ControllerFile : public ::testing::Test {
protected:
    ControllerFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "loolines-anim-XXXXXX").string();
        // mkdtemp fills in the X characters inside the buffer itself, so it needs a writable
        // string. It returns a pointer into that buffer, and the path takes its copy before the
        // string goes away.
        folder = ::mkdtemp(pattern.data());
    }
    ~ControllerFile() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& text) {
        // The file sits one level down so that a "../" sprite path still lands inside the
        // temporary folder and is removed with it.
        const auto path = folder / "skins" / "character.json";
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is handed to a loader. A second call in the same test overwrites the
        // first file.
        std::ofstream(path) << text;
        return path.string();
    }

    std::filesystem::path folder;
};

TEST_F(ControllerFile, SpritePathsAreRelativeToTheFile) {
    std::string error;
    auto controller = AnimatorController::LoadFile(Write(R"({
      "states": [ { "name": "Idle", "frames": ["art/idle.svg", "../shared/idle.svg", "/abs/idle.svg"] } ]
    })"), &error);
    ASSERT_NE(controller, nullptr) << error;
    const auto& frames = controller->states[0].clip.frames;
    EXPECT_EQ(frames[0].path, (folder / "skins/art/idle.svg").string());
    // The loader has to collapse "skins/../shared", since the comparison is on the plain string.
    EXPECT_EQ(frames[1].path, (folder / "shared/idle.svg").string());
    EXPECT_EQ(frames[2].path, "/abs/idle.svg");
    // The file gives no size, fps or loop, so these are the defaults: one unit wide, 8 fps,
    // looping.
    EXPECT_EQ(frames[0].width, 1.0f);
    EXPECT_EQ(controller->states[0].clip.framesPerSecond, 8.0f);
    EXPECT_TRUE(controller->states[0].clip.loop);
}

struct RefusalCase {
    std::string name;
    std::string text;
    std::string message;  // after "<file>: "
};

void PrintTo(const RefusalCase& testCase, std::ostream* out) { *out << testCase.name; }

class Refusals : public ControllerFile, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, NameTheFileThePlaceAndTheFault) {
    std::string error;
    const std::string path = Write(GetParam().text);
    EXPECT_EQ(AnimatorController::LoadFile(path, &error), nullptr);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// A valid state to splice into the cases, so that each text has its fault elsewhere. Used twice in
// one list, it becomes the fault: a repeated name, reported at index 1 because places count from
// zero.
const std::string kIdle = R"({ "name": "Idle", "frames": ["idle.svg"] })";

INSTANTIATE_TEST_SUITE_P(
    AnimatorController, Refusals,
    ::testing::Values(
        RefusalCase{"NotJson", "{ \"states\": [", "not valid JSON"},
        RefusalCase{"NoStates", R"({ "states": [] })", "/states: must be a non-empty list"},
        RefusalCase{"NoFrames", R"({ "states": [ { "name": "Idle", "frames": [] } ] })", "/states/0/frames:"},
        RefusalCase{"RepeatedState", R"({ "states": [ )" + kIdle + "," + kIdle + " ] }",
                    "/states/1/name: repeats the state \"Idle\""},
        RefusalCase{"StateNamedAny", R"({ "states": [ { "name": "any", "frames": ["a.svg"] } ] })",
                    "/states/0/name: \"any\" is reserved"},
        RefusalCase{"ZeroFps", R"({ "states": [ { "name": "Idle", "frames": ["a.svg"], "fps": 0 } ] })",
                    "/states/0/fps: must be a positive number"},
        RefusalCase{"UnknownDefault", R"({ "default": "Run", "states": [ )" + kIdle + " ] }",
                    "/default: names no state \"Run\""},
        RefusalCase{"TransitionToUnknownState",
                    R"({ "states": [ )" + kIdle + R"( ], "transitions": [ { "from": "any", "to": "Run" } ] })",
                    "/transitions/0/to: names no state \"Run\""},
        RefusalCase{"UndeclaredParameter",
                    R"({ "states": [ )" + kIdle +
                        R"( ], "transitions": [ { "from": "Idle", "to": "Idle", "when": { "fast": true } } ] })",
                    "/transitions/0/when/fast: names no declared parameter"},
        RefusalCase{"ParameterNotBool", R"({ "parameters": { "fast": 1 }, "states": [ )" + kIdle + " ] }",
                    "/parameters/fast: must be true or false"}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
