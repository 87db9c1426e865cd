#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

// Two copies of the same little tree (grandparent > parent > child, and a stranger root). In one
// the world values are read before a change, so they sit in its caches; the other is read only
// afterwards. A change that fails to mark a cache stale shows as a difference between them.
struct Tree {
    explicit Tree(engine::World& world)
        : grandparent(world.CreateObject("grandparent")),
          parent(grandparent.CreateChild("parent")),
          child(parent.CreateChild("child")),
          stranger(world.CreateObject("stranger")) {
        // Turns, offsets and an uneven scale are mixed along the chain, so that the values of each
        // level affect the world values below it.
        grandparent.transform().SetLocalPosition({1, 2, 3});
        grandparent.transform().SetLocalEulerAngles({0, 0, 30});
        parent.transform().SetLocalPosition({-4, 0.5f, 0});
        parent.transform().SetLocalScale({2, 1, 3});
        child.transform().SetLocalPosition({0.25f, -1, 2});
        child.transform().SetLocalEulerAngles({10, 0, -45});
        stranger.transform().SetLocalPosition({7, -7, 0});
        stranger.transform().SetLocalEulerAngles({0, 90, 0});
    }
    // Members are initialized in the order they are declared, and each of the first three is
    // created from the one before, so this order must stay.
    GameObject& grandparent;
    GameObject& parent;
    GameObject& child;
    GameObject& stranger;
};

void ReadAll(const Tree& tree) {
    // The results are thrown away; the calls matter because they make each transform work out its
    // world values before the change.
    for (const GameObject* o : {&tree.grandparent, &tree.parent, &tree.child, &tree.stranger}) {
        (void)o->transform().position();
        (void)o->transform().WorldVersion();
    }
}

// Compares for exact equality: both trees go through the same arithmetic, so a difference means an
// old value was used and not a rounding error.
void ExpectSame(const Transform& cached, const Transform& fresh) {
    EXPECT_EQ(cached.position(), fresh.position());
    EXPECT_EQ(cached.rotation(), fresh.rotation());
    EXPECT_EQ(cached.lossyScale(), fresh.lossyScale());
}

TEST(Transform, WorldValuesKeptBetweenQueriesFollowEveryChange) {
    struct ChangeCase {
        const char* name;
        std::function<void(Tree&)> change;
    };
    const ChangeCase cases[] = {
        {"GrandparentMoves", [](Tree& t) { t.grandparent.transform().SetLocalPosition({-3, 8, 1}); }},
        {"GrandparentTurns", [](Tree& t) { t.grandparent.transform().SetLocalEulerAngles({0, 0, -120}); }},
        {"GrandparentScales", [](Tree& t) { t.grandparent.transform().SetLocalScale({0.5f, 4, 1}); }},
        {"ParentMovesInTheWorld", [](Tree& t) { t.parent.transform().SetPosition({9, 9, 9}); }},
        {"ParentTurnsInTheWorld", [](Tree& t) { t.parent.transform().SetRotation(Quat::Euler({0, 45, 0})); }},
        {"ChildMoves", [](Tree& t) { t.child.transform().SetLocalPosition({1, 1, 1}); }},
        {"ChildGoesToTheStrangerKeepingItsPlace", [](Tree& t) { t.child.SetParent(&t.stranger); }},
        {"ChildGoesToTheStrangerTakingItsLocalValues", [](Tree& t) { t.child.SetParent(&t.stranger, false); }},
        {"ChildBecomesARoot", [](Tree& t) { t.child.SetParent(nullptr, false); }},
        {"ParentGoesToTheStrangerAndThenTheStrangerMoves",
         [](Tree& t) {
             // The read that follows stores the child's place under its new ancestors. The
             // stranger's move must then reach the child through a link that did not exist when
             // the tree was built.
             t.parent.SetParent(&t.stranger, false);
             (void)t.child.transform().position();
             t.stranger.transform().SetLocalPosition({0, 0, -5});
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime runtime;
        // Both trees live in one world and share their names, so the objects are reached through
        // the tree's references and never looked up by name.
        Tree cached(runtime.world());
        Tree fresh(runtime.world());
        ReadAll(cached);
        // Read before the change, so the version has to grow even if nobody asked for a position
        // in between.
        const std::uint64_t before = cached.child.transform().WorldVersion();
        c.change(cached);
        c.change(fresh);
        // Every case changes the child or something above it, so its version must rise in all of
        // them.
        EXPECT_GT(cached.child.transform().WorldVersion(), before);
        ExpectSame(cached.child.transform(), fresh.child.transform());
        ExpectSame(cached.parent.transform(), fresh.parent.transform());
        // One point carried through the whole transform checks that position, rotation and scale
        // are also combined correctly.
        EXPECT_EQ(cached.child.transform().TransformPoint({1, 2, 3}), fresh.child.transform().TransformPoint({1, 2, 3}));
    }
}

TEST(Transform, AStillTreeKeepsItsVersion) {
    engine::Runtime runtime;
    Tree tree(runtime.world());
    const std::uint64_t version = tree.child.transform().WorldVersion();
    tree.stranger.transform().SetLocalPosition({0, 0, 0});  // another tree changes
    // A new child and its move affect only what lies below, so the parent's own world values, and
    // with them its version, stay as they were.
    tree.child.CreateChild("grandchild").transform().SetLocalPosition({1, 0, 0});  // below changes
    EXPECT_EQ(tree.child.transform().WorldVersion(), version);
}

// A parent without rotation or scale moves points by its offset alone; the answers must be the
// general formula's to the bit, signs of zeros included, or kept world values and traces drift.
TEST(Transform, APlainParentGivesTheGeneralFormulasVeryBits) {
    const auto bits = [](const Vec3& v) {
        return std::array<std::uint32_t, 3>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                            std::bit_cast<std::uint32_t>(v.z)};
    };
    const float kDenormal = std::numeric_limits<float>::denorm_min();
    const float values[] = {0.0f, -0.0f, kDenormal, -kDenormal, 0.1f, -2.5f, 3e38f, 7.0f};
    const Vec3 offsets[] = {{0, 0, 0}, {2.5f, -0.1f, 7.0f}, {-2.5f, 0.0f, kDenormal}, {-0.0f, 1, 0}};
    const Quat identity = Quat::Identity();
    engine::Runtime runtime;
    GameObject& parent = runtime.world().CreateObject("parent");
    GameObject& child = parent.CreateChild("child");
    for (const Vec3& offset : offsets) {
        parent.transform().SetLocalPosition(offset);
        for (float x : values) {
            for (float y : values) {
                for (float z : {0.0f, -0.0f, -2.5f}) {
                    const Vec3 v{x, y, z};
                    SCOPED_TRACE(testing::Message() << "offset " << offset.x << "," << offset.y << "," << offset.z
                                                    << " point " << x << "," << y << "," << z);
                    const Vec3 out = identity * Vec3::Scale(v, {1, 1, 1}) + offset;
                    EXPECT_EQ(bits(parent.transform().TransformPoint(v)), bits(out));
                    const Vec3 back = identity.Inverse() * (v - offset);
                    child.transform().SetPosition(v);
                    EXPECT_EQ(bits(child.transform().localPosition()), bits(Vec3{back.x / 1, back.y / 1, back.z / 1}));
                }
            }
        }
    }
}

}  // namespace
