#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::CylinderCollider;
using engine::GameObject;
using engine::SphereCollider;
using engine::Vec3;
using Journal = std::vector<std::string>;

// Writes "<tag><<other object>" for every trigger enter it hears; the tag defaults to the name of
// its object. An optional reaction runs after the entry is written.
class TriggerLog : public engine::Behaviour {
public:
    using Reaction = std::function<void(Collider& other)>;
    explicit TriggerLog(Journal& journal, std::string tag = "", Reaction reaction = {})
        : journal_(journal), tag_(std::move(tag)), reaction_(std::move(reaction)) {}

    // The entry goes in before the reaction, so a reaction that switches objects off cannot lose
    // the report that caused it.
    void OnTriggerEnter(Collider& other) override {
        journal_.push_back((tag_.empty() ? gameObject().name() : tag_) + "<" + other.gameObject().name());
        if (reaction_) reaction_(other);
    }

private:
    Journal& journal_;
    std::string tag_;
    Reaction reaction_;
};

// Puts its object at `target` in its first FixedUpdate.
class MoveInFixedUpdate : public engine::Behaviour {
public:
    explicit MoveInFixedUpdate(Vec3 target) : target_(target) {}
    void FixedUpdate() override {
        // Without this guard each later FixedUpdate would put the object back and undo positions
        // the test sets afterwards.
        if (moved_) return;
        moved_ = true;
        transform().SetPosition(target_);
    }

private:
    Vec3 target_;
    bool moved_ = false;
};

// A runtime whose objects each carry a TriggerLog writing into one journal.
struct TriggerScene {
    // The log goes on before the caller adds anything, so it hears ahead of logs added later to
    // the same object. Colliders are left to the caller, and the order in which they are added
    // decides the order of reports. The world owns the object, so the reference is good only while
    // the scene lives.
    GameObject& Thing(const std::string& name, const Vec3& position) {
        GameObject& object = rt.world().CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<TriggerLog>(journal);
        return object;
    }
    // Drives the physics world directly, so a test can change positions by hand and see the effect
    // of exactly one step.
    void Step() { rt.physics().Step(rt.time().fixedDeltaTime); }

    engine::Runtime rt;
    Journal journal;
};

// The scene is kept apart from the gtest fixture so that the table test below can build a fresh
// one for each case.
class TriggerContacts : public ::testing::Test, public TriggerScene {};

TEST_F(TriggerContacts, EnterIsReportedOncePerMeetingToBothSides) {
    Thing("zone", {0, 0, 0}).AddComponent<SphereCollider>(1.0f).SetTrigger(true);
    GameObject& visitor = Thing("visitor", {5, 0, 0});
    visitor.AddComponent<BoxCollider>();
    visitor.AddComponent<MoveInFixedUpdate>(Vec3{1.2f, 0, 0});

    rt.Frame(0.02f);  // moved in FixedUpdate, seen by the step that follows it
    EXPECT_EQ(journal, (Journal{"zone<visitor", "visitor<zone"}));
    // The overlap persists through these frames, so the count stays at the first two entries.
    for (int i = 0; i < 5; ++i) rt.Frame(0.02f);
    EXPECT_EQ(journal.size(), 2u);

    journal.clear();
    // The unit box spans 0.75 to 1.75 on x and y, inside the sphere's bounds of 1, but its nearest
    // corner (0.75, 0.75) is about 1.06 from the centre. The step must treat this as parted, or
    // the return below would not count as a new meeting.
    visitor.transform().SetPosition({1.25f, 1.25f, 0});  // bounds still overlap, shapes apart
    Step();
    visitor.transform().SetPosition({1.2f, 0, 0});
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"zone<visitor", "visitor<zone"}));
}

TEST(TriggerPairs, OnlyRealOverlapsWithATriggerCount) {
    struct PairCase {
        const char* name;
        std::function<void(TriggerScene&)> build;
        Journal expected;
    };
    const PairCase cases[] = {
        {"TriggerMeetsSolid",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<BoxCollider>().SetTrigger(true);
             t.Thing("b", {0.9f, 0, 0}).AddComponent<SphereCollider>();
         },
         {"a<b", "b<a"}},
        {"TwoTriggers",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<SphereCollider>().SetTrigger(true);
             t.Thing("b", {0, 0.9f, 0}).AddComponent<SphereCollider>().SetTrigger(true);
         },
         {"a<b", "b<a"}},
        {"TwoSolids",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<BoxCollider>();
             t.Thing("b", {0.5f, 0, 0}).AddComponent<BoxCollider>();
         },
         {}},
        {"SameObject",
         [](TriggerScene& t) {
             GameObject& a = t.Thing("a", {0, 0, 0});
             a.AddComponent<BoxCollider>().SetTrigger(true);
             a.AddComponent<SphereCollider>();
         },
         {}},
        {"SphereNearABoxCornerButApart",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<BoxCollider>().SetTrigger(true);
             t.Thing("b", {0.9f, 0.9f, 0}).AddComponent<SphereCollider>();
         },
         {}},
        {"RotatedBoxCornerReaches",
         [](TriggerScene& t) {
             GameObject& a = t.Thing("a", {0, 0, 0});
             a.transform().SetLocalEulerAngles({0, 0, 45});
             a.AddComponent<BoxCollider>().SetTrigger(true);
             t.Thing("b", {1.15f, 0, 0}).AddComponent<BoxCollider>();
         },
         {"a<b", "b<a"}},
        {"UnrotatedBoxesApart",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<BoxCollider>().SetTrigger(true);
             t.Thing("b", {1.15f, 0, 0}).AddComponent<BoxCollider>();
         },
         {}},
        {"ScaledBoxReaches",
         [](TriggerScene& t) {
             GameObject& a = t.Thing("a", {0, 0, 0});
             a.transform().SetLocalScale({3, 1, 1});
             a.AddComponent<BoxCollider>().SetTrigger(true);
             t.Thing("b", {1.8f, 0, 0}).AddComponent<BoxCollider>();
         },
         {"a<b", "b<a"}},
        {"SphereWhollyInsideABox",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<BoxCollider>(Vec3{10, 10, 10}).SetTrigger(true);
             t.Thing("b", {1, 2, 0}).AddComponent<SphereCollider>(0.1f);
         },
         {"a<b", "b<a"}},
        {"BoxWhollyInsideABox",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<BoxCollider>(Vec3{10, 10, 10});
             t.Thing("b", {1, 2, 0}).AddComponent<BoxCollider>(Vec3{0.1f, 0.1f, 0.1f}).SetTrigger(true);
         },
         {"a<b", "b<a"}},
        {"TriggerBoxMeetsAnOvalsTip",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<CylinderCollider>(Vec3{4, 2, 1});
             t.Thing("b", {2.4f, 0, 0}).AddComponent<BoxCollider>().SetTrigger(true);
         },
         {"a<b", "b<a"}},
        {"SphereInAnOvalsBoundsButBesideIt",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<CylinderCollider>(Vec3{4, 2, 1});
             t.Thing("b", {1.8f, 0.9f, 0}).AddComponent<SphereCollider>(0.3f).SetTrigger(true);
         },
         {}},
        {"DisabledTrigger",
         [](TriggerScene& t) {
             BoxCollider& a = t.Thing("a", {0, 0, 0}).AddComponent<BoxCollider>();
             a.SetTrigger(true);
             a.SetEnabled(false);
             t.Thing("b", {0.5f, 0, 0}).AddComponent<BoxCollider>();
         },
         {}},
        {"InactiveVisitor",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<BoxCollider>().SetTrigger(true);
             GameObject& b = t.Thing("b", {0.5f, 0, 0});
             b.AddComponent<BoxCollider>();
             b.SetActive(false);
         },
         {}},
        {"BackdropWithoutContacts",
         [](TriggerScene& t) {
             t.Thing("a", {0, 0, 0}).AddComponent<BoxCollider>(Vec3{10, 10, 10}).SetMakesContacts(false);
             t.Thing("b", {1, 2, 0}).AddComponent<SphereCollider>().SetTrigger(true);
         },
         {}},
        {"TriggerWithoutContacts",
         [](TriggerScene& t) {
             auto& a = t.Thing("a", {0, 0, 0}).AddComponent<SphereCollider>();
             a.SetTrigger(true);
             a.SetMakesContacts(false);
             t.Thing("b", {0, 0.9f, 0}).AddComponent<SphereCollider>().SetTrigger(true);
         },
         {}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        TriggerScene scene;
        c.build(scene);
        scene.Step();
        EXPECT_EQ(scene.journal, c.expected);
    }
}

TEST_F(TriggerContacts, EveryEnabledBehaviourOfBothObjectsHears) {
    GameObject& a = Thing("a", {0, 0, 0});
    a.AddComponent<BoxCollider>().SetTrigger(true);
    a.AddComponent<TriggerLog>(journal, "a2");
    a.AddComponent<TriggerLog>(journal, "a3").SetEnabled(false);
    Thing("b", {0, 0, 0.5f}).AddComponent<SphereCollider>();
    Step();
    // All of a's enabled logs hear, in the order they were added, before b hears; a3 is disabled
    // and stays silent.
    EXPECT_EQ(journal, (Journal{"a<b", "a2<b", "b<a"}));
}

TEST_F(TriggerContacts, PairsAreReportedInRegistrationOrder) {
    // Created x, y, z; x is enabled again last, so the registration order is y, z, x.
    SphereCollider& x = Thing("x", {0, 0, 0}).AddComponent<SphereCollider>();
    x.SetTrigger(true);
    Thing("y", {0.5f, 0, 0}).AddComponent<SphereCollider>().SetTrigger(true);
    Thing("z", {0, 0.5f, 0}).AddComponent<BoxCollider>();
    x.SetEnabled(false);
    x.SetEnabled(true);
    Step();
    // Pairs run by their earlier member, then by their later one: (y, z), (y, x), (z, x). Within a
    // pair the earlier registered side hears first.
    EXPECT_EQ(journal, (Journal{"y<z", "z<y", "y<x", "x<y", "z<x", "x<z"}));
}

TEST_F(TriggerContacts, CallbacksMayChangeTheWorldBeforeLaterReports) {
    GameObject& zone = Thing("zone", {0, 0, 0});
    zone.AddComponent<SphereCollider>(1.0f).SetTrigger(true);
    bool reacted = false;
    // Built by hand because Thing would put a plain log first, and the reacting log has to be the
    // first of a's behaviours to hear.
    GameObject& a = rt.world().CreateObject("a");
    a.transform().SetPosition({0.8f, 0, 0});
    a.AddComponent<TriggerLog>(journal, "", [&](Collider& other) {
        // Reacts once only, so the zone stays on when it meets a again in the second half of the
        // test.
        if (reacted) return;
        reacted = true;
        other.gameObject().SetActive(false);
    });
    a.AddComponent<TriggerLog>(journal, "a2");
    a.AddComponent<BoxCollider>();
    Thing("b", {-0.8f, 0, 0}).AddComponent<BoxCollider>();

    // Pairs (zone, a) and (zone, b) are found together; a switches the zone off on hearing it,
    // so a's second behaviour, and the pair with b, hear nothing.
    Step();
    EXPECT_EQ(journal, (Journal{"zone<a", "a<zone"}));

    // Back on, the zone is registered after a and b, and meets both again.
    journal.clear();
    zone.SetActive(true);
    Step();
    EXPECT_EQ(journal, (Journal{"a<zone", "a2<zone", "zone<a", "b<zone", "zone<b"}));
    Step();
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(TriggerContacts, AColliderEnabledOrMovedBetweenStepsIsSeenByTheNextStep) {
    Thing("zone", {0, 0, 0}).AddComponent<BoxCollider>(Vec3{2, 2, 2}).SetTrigger(true);
    // Runs with the zone alone, so the next collider joins a world that has already stepped.
    Step();
    GameObject& late = Thing("late", {0.5f, 0, 0});
    late.AddComponent<SphereCollider>();
    Step();
    EXPECT_EQ(journal, (Journal{"zone<late", "late<zone"}));

    journal.clear();
    late.transform().SetPosition({5, 0, 0});
    // This step has to see the pair apart; otherwise growing the sphere would only continue the
    // old meeting.
    Step();
    // From x = 5 a radius of 4.5 reaches back to 0.5, inside the zone's face at 1.
    late.GetComponent<SphereCollider>()->SetRadius(4.5f);  // grows back into the zone
    Step();
    EXPECT_EQ(journal, (Journal{"zone<late", "late<zone"}));
}

TEST_F(TriggerContacts, ABackdropWithoutContactsIsStillSeenByQueriesAndCanTakePartAgain) {
    BoxCollider& ground = Thing("ground", {0, 0, 0}).AddComponent<BoxCollider>(Vec3{10, 10, 1});
    ground.SetMakesContacts(false);
    Thing("unit", {1, 1, 0}).AddComponent<SphereCollider>(0.4f).SetTrigger(true);
    Step();
    EXPECT_TRUE(journal.empty());
    engine::RaycastHit hit;
    ASSERT_TRUE(rt.physics().Raycast({{3, 3, -10}, {0, 0, 1}}, 100.0f, engine::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &ground);

    ground.SetMakesContacts(true);
    Step();
    EXPECT_EQ(journal, (Journal{"ground<unit", "unit<ground"}));
}

TEST_F(TriggerContacts, AColliderThatMakesNoContactsIsSeenByQueriesOnly) {
    Thing("zone", {0, 0, 0}).AddComponent<SphereCollider>(1.0f).SetTrigger(true);
    auto& area = Thing("area", {0.5f, 0, 0}).AddComponent<BoxCollider>();
    area.SetMakesContacts(false);
    auto& areaTrigger = Thing("areaTrigger", {-0.5f, 0, 0}).AddComponent<BoxCollider>();
    areaTrigger.SetTrigger(true);
    areaTrigger.SetMakesContacts(false);
    rt.Frame(0.02f);
    EXPECT_EQ(journal, (Journal{}));
    engine::RaycastHit hit;
    // At x = 0.95 the ray meets the area's face at z = -0.5 before the zone's sphere at about z =
    // -0.31, so the nearest hit is the area.
    EXPECT_TRUE(rt.physics().Raycast(engine::Ray{{0.95f, 0, -5}, {0, 0, 1}}, 10.0f, engine::kAllLayers, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &area.gameObject());

    // Only the area is switched on; areaTrigger still makes no contacts, so it adds nothing to the
    // journal.
    area.SetMakesContacts(true);  // honoured from the next step on
    rt.Frame(0.02f);
    EXPECT_EQ(journal, (Journal{"zone<area", "area<zone"}));
}

// Two boxes are decided by Bullet's pair test, whose answer is kept while neither side moves. Each
// change below parts the shapes by less than the room around their bounds, so the pair is still
// tested: a move, a size written into the field, the parent's move; and each is undone.
TEST_F(TriggerContacts, AKeptPairAnswerGoesWhenEitherSideChanges) {
    Thing("zone", {0, 0, 0}).AddComponent<BoxCollider>().SetTrigger(true);
    GameObject& holder = rt.world().CreateObject("holder");
    GameObject& wall = Thing("wall", {0.9f, 0, 0});
    wall.SetParent(&holder, true);
    BoxCollider& box = wall.AddComponent<BoxCollider>();
    const Journal met{"zone<wall", "wall<zone"};
    Step();
    EXPECT_EQ(journal, met);

    journal.clear();
    wall.transform().SetPosition({0.9f, 0, 0});  // a new version, the same place
    Step();
    EXPECT_EQ(journal, Journal{});

    const std::vector<std::function<void(bool apart)>> changes = {
        [&](bool apart) { wall.transform().SetPosition({apart ? 1.0005f : 0.9f, 0, 0}); },
        [&](bool apart) { box.SetSize(apart ? Vec3{0.799f, 1, 1} : Vec3{1, 1, 1}); },
        [&](bool apart) { holder.transform().SetPosition({apart ? 0.1005f : 0.0f, 0, 0}); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i](true);
        Step();
        changes[i](false);
        Step();
        EXPECT_EQ(journal, met) << "change " << i;
        journal.clear();
    }
}

}  // namespace
