#include "game/scenes/LevelParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/scenes/LevelLayout.h"
#include "game/scenes/ParticlePresets.h"
#include "game/hazards/Bang.h"
#include "game/hazards/Bee.h"
#include "game/hazards/BeeEnemy.h"
#include "game/hazards/Car.h"
#include "game/hazards/DetectorUnits.h"
#include "game/hazards/DrawingBlocker.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/EnemyAnimator.h"
#include "game/hazards/EnemyMovement.h"
#include "game/hazards/Gate.h"
#include "game/hazards/Gates.h"
#include "game/hazards/Guide.h"
#include "game/hazards/GuideTrail.h"
#include "game/hazards/Lever.h"
#include "game/hazards/PathPoint.h"
#include "game/hazards/PathPool.h"
#include "game/hazards/Rock.h"
#include "game/hazards/SightRing.h"
#include "game/hazards/Wall.h"
#include "game/level/GameLayers.h"

namespace game::parts {

using namespace layout;

constexpr float kSightRingWidth = 0.06f;
constexpr float kRoadMargin = 0.3f;  // the road is this much wider than a car
constexpr float kFieldEdgeWidth = 0.1f;
constexpr float kFieldEdgeThickness = 1.0f;
// The edges stand in front of the ground (z = 0), so a pointer beyond the field lands on them,
// and behind the front of everything else, so whatever pokes out over an edge is still picked.
constexpr float kFieldEdgeFront = -0.3f;

engine::Vec3 At(engine::Vec2 point, float z) { return {point.x, point.y, z}; }

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec2 at, float angleDegrees) {
    engine::GameObject& child = parent.CreateChild(name);
    child.transform().SetLocalPosition(At(at));
    if (angleDegrees != 0.0f) child.transform().SetLocalEulerAngles({0, 0, angleDegrees});
    return child;
}

engine::SpriteRenderer& Picture(engine::GameObject& object, const engine::Sprite& sprite, int sortingOrder) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

engine::AudioSource& Sound(engine::GameObject& object, const std::string& clipPath, bool loop, const std::string& group) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = object.runtime().audio().LoadClip(clipPath);
    source.loop = loop;
    source.mixerGroup = group;
    return source;
}

engine::Prefab BangPrefab(const GameArt& art) {
    // The prefab is copied into every hazard that can explode, so it carries the one sound it
    // needs rather than the whole art.
    return engine::Prefab("Bang", [explosionSound = art.explosionSound](engine::GameObject& root) {
        auto settings = ParticlePresets::Explosion();
        settings.sortingOrder = kEffectOrder;
        auto& effect = root.AddComponent<engine::ParticleEffect>(settings);
        auto& sound = Sound(root, explosionSound);
        root.AddComponent<Bang>(&sound, &effect, 1.0f);
    });
}

namespace {
engine::BoxCollider& Box(engine::GameObject& object, engine::Vec2 size, bool trigger = false) {
    auto& box = object.AddComponent<engine::BoxCollider>(engine::Vec3{size.x, size.y, kDepth});
    box.SetTrigger(trigger);
    return box;
}

enum class Outline { Box, Oval };

engine::GameObject& Block(engine::GameObject& root, const std::string& name, const LevelData::BlockEntry& entry,
                          const engine::Sprite& look, Outline outline = Outline::Box) {
    auto& object = Child(root, name, entry.at, entry.angle);
    object.transform().SetLocalScale({entry.size.x, entry.size.y, 1});
    object.SetLayer(entry.blocksDrawing ? kBarrierLayer : engine::kDefaultLayer);
    // The collider fits the unit square and has the outline of the picture (a rock is drawn as
    // an oval, so it touches as one); the object's scale gives both the size.
    if (outline == Outline::Oval) {
        object.AddComponent<engine::CylinderCollider>(engine::Vec3{1, 1, kDepth});
    } else {
        Box(object, {1, 1});
    }
    Picture(object, {look.path, 1, 1}, kFurnitureOrder);
    return object;
}
}  // namespace

void BuildEnemy(engine::GameObject& root, const LevelData::EnemyEntry& entry, std::size_t index, const GameArt& art,
                const engine::Prefab& bang, const std::shared_ptr<const engine::AnimatorController>& controller) {
    auto& object = Child(root, "Enemy " + std::to_string(index), entry.at);
    auto& picture = Picture(object, art.enemy, kEnemyOrder);
    object.AddComponent<engine::SphereCollider>(kEnemyRadius);
    auto& roar = Sound(object, art.roarSound);
    auto& movement = object.AddComponent<EnemyMovement>(entry.speed, &roar);
    object.AddComponent<Enemy>(movement, bang);
    object.AddComponent<DetectorUnits>(movement, entry.radius);
    auto& animator = object.AddComponent<engine::Animator>(&picture);
    if (controller) animator.SetController(controller);
    object.AddComponent<EnemyAnimator>(movement, &animator);
    auto& ring = Child(object, "Sight", {0, 0}).AddComponent<engine::LineRenderer>();
    ring.width = kSightRingWidth;
    ring.color = art.sightRingColor;
    ring.sortingOrder = kToiletOrder;
    SightRing::Shape(ring, entry.radius);
    object.AddComponent<SightRing>(movement, ring);
}

void BuildRock(engine::GameObject& root, const LevelData::BlockEntry& entry, std::size_t index, const GameArt& art,
               const engine::Prefab& bang) {
    Block(root, "Rock " + std::to_string(index), entry, art.rock, Outline::Oval).AddComponent<Rock>(bang);
}

void BuildWall(engine::GameObject& root, const LevelData::BlockEntry& entry, std::size_t index, const GameArt& art,
               const engine::Prefab& bang) {
    Block(root, "Wall " + std::to_string(index), entry, art.wall).AddComponent<Wall>(bang);
}

void BuildBlocker(engine::GameObject& root, const LevelData::BlockEntry& entry, std::size_t index, const GameArt& art) {
    Block(root, "Blocker " + std::to_string(index), entry, art.blocker).AddComponent<DrawingBlocker>();
}

namespace {
// The stretch of the line through a and b (as parameters along a -> b) that lies in the field,
// by the slab method; empty (first > second) when the line misses it.
std::pair<float, float> FieldChord(engine::Vec2 a, engine::Vec2 b, const LevelField& field) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const auto slab = [&](float from, float along, float low, float high) {
        if (along == 0.0f) {
            if (from < low || from > high) enter = 1.0f, leave = 0.0f;
            return;
        }
        const float t1 = (low - from) / along;
        const float t2 = (high - from) / along;
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
    };
    slab(a.x, b.x - a.x, field.Left(), field.Right());
    slab(a.y, b.y - a.y, field.Bottom(), field.Top());
    return {enter, leave};
}
}  // namespace

void BuildCar(engine::GameObject& cars, const LevelData::CarEntry& entry, std::size_t index, const LevelField& field, const GameArt& art,
              const engine::Prefab& bang) {
    // The road runs the car's whole drive, so a car still off screen shows where it will come
    // from, and across the whole field, wherever the drive starts and ends; it reaches half a car
    // beyond both ends of the drive, which the car's picture covers at the turns.
    const engine::Vec2 along{entry.to.x - entry.at.x, entry.to.y - entry.at.y};
    const float length = std::hypot(along.x, along.y);
    float from = 0.0f;
    float to = 1.0f;
    if (length > 0.0f) {
        if (const auto [enter, leave] = FieldChord(entry.at, entry.to, field); enter <= leave) {
            from = std::min(from, enter);
            to = std::max(to, leave);
        }
        const float overhang = kCarWidth / 2 / length;
        from -= overhang;
        to += overhang;
    }
    const auto point = [&](float t) { return engine::Vec2{entry.at.x + along.x * t, entry.at.y + along.y * t}; };
    auto& road = Child(cars, "Road " + std::to_string(index), {0, 0}).AddComponent<engine::LineRenderer>();
    road.useWorldSpace = false;
    road.width = kCarHeight + kRoadMargin;
    road.roundCaps = false;
    road.color = art.roadColor;
    road.sortingOrder = kGroundOrder + 1;  // under everything standing on the ground
    road.SetPositions({At(point(from)), At(point(to))});
    auto& object = Child(cars, "Car " + std::to_string(index), entry.at);
    Picture(object, art.car, kCarOrder);
    Box(object, {kCarWidth, kCarHeight});
    object.AddComponent<Car>(At(entry.to), entry.duration, bang);
}

void BuildBee(engine::GameObject& root, const LevelData::BeeEntry& entry, std::size_t index, const GameArt& art,
              const engine::Prefab& bang) {
    auto& bee = root.CreateChild("Bee " + std::to_string(index));
    auto& model = Child(bee, "Model", entry.at);
    Picture(model, art.bee, kBeeOrder);
    model.AddComponent<engine::SphereCollider>(kBeeRadius);
    model.AddComponent<BeeEnemy>(bang);
    auto& farEnd = Child(bee, "End", entry.to);
    bee.AddComponent<Bee>(farEnd, model, entry.duration);
}

void BuildGate(engine::GameObject& root, const LevelData::GateEntry& entry, std::size_t index, const GameArt& art,
               const engine::Prefab& bang) {
    auto& group = root.CreateChild("Gates " + std::to_string(index));
    auto& lever = Child(group, "Lever", entry.lever);
    Picture(lever, art.leverLooks.empty() ? engine::Sprite{} : art.leverLooks.back(), kToiletOrder);
    Box(lever, {kLeverSize, kLeverSize}, true);
    lever.AddComponent<Lever>();
    auto& gate = Child(group, "Gate", entry.at, entry.angle);
    gate.transform().SetLocalScale({entry.size.x, entry.size.y, 1});
    Picture(gate, {art.gate.path, 1, 1}, kSignOrder);
    Box(gate, {1, 1});
    gate.AddComponent<Gate>(bang);
    group.AddComponent<Gates>(entry.color, art.gateTints, art.leverLooks);
}

void BuildFieldEdges(engine::GameObject& root, const LevelField& field, const GameArt& art) {
    auto& edges = root.CreateChild("Field Edges");
    const float depth = kDepth / 2 - kFieldEdgeFront;
    // Each side a box from the edge outwards, left and right also over the corners. A line test
    // stops at the box's inner face however far out the pointer is, so a unit is deep enough.
    const float reach = kFieldEdgeThickness;
    const auto side = [&](const char* name, engine::Vec2 centre, engine::Vec2 size) {
        auto& object = Child(edges, name, centre);
        object.SetLayer(kBarrierLayer);
        object.AddComponent<engine::BoxCollider>(engine::Vec3{size.x, size.y, depth}, engine::Vec3{0, 0, kFieldEdgeFront + depth / 2})
            .SetMakesContacts(false);
    };
    const float tall = field.height + 2 * reach;
    side("Left", {field.Left() - reach / 2, field.center.y}, {reach, tall});
    side("Right", {field.Right() + reach / 2, field.center.y}, {reach, tall});
    side("Bottom", {field.center.x, field.Bottom() - reach / 2}, {field.width, reach});
    side("Top", {field.center.x, field.Top() + reach / 2}, {field.width, reach});

    auto& border = edges.AddComponent<engine::LineRenderer>();
    border.width = kFieldEdgeWidth;
    border.color = art.fieldEdgeColor;
    border.roundCaps = false;
    border.sortingOrder = kGroundOrder + 2;  // over the roads, under everything standing
    border.SetPositions({{field.Left(), field.Bottom(), 0},
                         {field.Right(), field.Bottom(), 0},
                         {field.Right(), field.Top(), 0},
                         {field.Left(), field.Top(), 0},
                         {field.Left(), field.Bottom(), 0}});
}

void BuildGuide(engine::GameObject& root, const LevelData::GuideEntry& entry, std::size_t index, const GameArt& art,
                std::optional<engine::Color> ownColor) {
    auto& guide = root.CreateChild("Guide " + std::to_string(index));
    auto& trailObject = Child(guide, "Trail", entry.route.front());
    auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
    trail.time = 0.6f;
    trail.width = 0.3f;
    trail.sortingOrder = kGuideOrder;
    auto& guideTrail = trailObject.AddComponent<GuideTrail>();
    // The pool stands on the route's first point; the rest are its children, in order.
    auto& pool = Child(guide, "Pool", entry.route.front());
    pool.AddComponent<PathPool>();
    for (std::size_t i = 1; i < entry.route.size(); ++i) {
        const engine::Vec2 local{entry.route[i].x - entry.route.front().x, entry.route[i].y - entry.route.front().y};
        Child(pool, "Point " + std::to_string(i), local).AddComponent<PathPoint>();
    }
    if (ownColor) {
        guide.AddComponent<Guide>(guideTrail, *ownColor);
    } else {
        guide.AddComponent<Guide>(guideTrail, art.guideColors, entry.color);
    }
}

}  // namespace game::parts
