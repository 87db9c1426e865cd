#include "game/scenes/LevelTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEffect.h"
#include "game/characters/Cloud.h"
#include "game/characters/ToiletEditor.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitAnimator.h"
#include "game/characters/UnitCollisionHandler.h"
#include "game/characters/UnitEditor.h"
#include "game/characters/UnitMovement.h"
#include "game/characters/UnitSound.h"
#include "game/hazards/SightRing.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/LevelLayout.h"
#include "game/scenes/ParticlePresets.h"
#include "game/content/LevelField.h"
#include "game/content/StoredSolution.h"
#include "game/level/GameLayers.h"
#include "game/level/HitMarks.h"
#include "game/level/Level.h"
#include "game/level/LevelView.h"

namespace game {

using namespace layout;

namespace {
// The marks of a lost level's contact: a strong red, over everything in the level.
constexpr engine::Color kHitMarkColor{0.9f, 0.12f, 0.16f, 1.0f};
constexpr float kHitMarkWidth = 0.14f;
constexpr int kHitMarkCount = 2;  // the two parties of one contact
}  // namespace

LevelTemplate::LevelTemplate(LevelData level, GameArt art) : LevelTemplate(std::move(level), LevelLooks::Load(std::move(art))) {}

LevelTemplate::LevelTemplate(LevelData level, std::shared_ptr<const LevelLooks> looks)
    : level_(std::move(level)), looks_(std::move(looks)), art_(looks_->art) {
    bang_ = parts::BangPrefab(art_);
    prefab_ = engine::Prefab(level_.name.empty() ? "Level" : level_.name, [this](engine::GameObject& root) { Build(root); });
}

void LevelTemplate::Build(engine::GameObject& root) const {
    root.AddComponent<Level>(level_.guidesEnabledOnStart);
    root.AddComponent<StoredSolution>(level_.solution);
    // Beyond the field (a screen wider or taller than it) the screen shows out of bounds.
    root.AddComponent<LevelView>(level_.viewCenter, level_.viewHeight, art_.outOfBoundsColor);
    BuildGround(root);
    for (std::size_t i = 0; i < level_.toilets.size(); ++i) BuildToilet(root, i);
    for (std::size_t i = 0; i < level_.walls.size(); ++i) parts::BuildWall(root, level_.walls[i], i, art_, bang_);
    for (std::size_t i = 0; i < level_.blockers.size(); ++i) parts::BuildBlocker(root, level_.blockers[i], i, art_);
    for (std::size_t i = 0; i < level_.rocks.size(); ++i) parts::BuildRock(root, level_.rocks[i], i, art_, bang_);
    for (std::size_t i = 0; i < level_.gates.size(); ++i) parts::BuildGate(root, level_.gates[i], i, art_, bang_);
    for (std::size_t i = 0; i < level_.guides.size(); ++i) parts::BuildGuide(root, level_.guides[i], i, art_, GuideColor(level_.guides[i]));
    // Cars drive in their parent's coordinates: the level's own, through a holder at its origin.
    if (!level_.cars.empty()) {
        auto& cars = root.CreateChild("Cars");
        for (std::size_t i = 0; i < level_.cars.size(); ++i) parts::BuildCar(cars, level_.cars[i], i, LevelField::Of(level_), art_, bang_);
    }
    for (std::size_t i = 0; i < level_.bees.size(); ++i) parts::BuildBee(root, level_.bees[i], i, art_, bang_);
    for (std::size_t i = 0; i < level_.enemies.size(); ++i) {
        parts::BuildEnemy(root, level_.enemies[i], i, art_, bang_, looks_->enemyController);
    }
    for (std::size_t i = 0; i < level_.units.size(); ++i) BuildUnit(root, i);
    BuildHitMarks(root);
}

void LevelTemplate::BuildHitMarks(engine::GameObject& root) const {
    std::vector<engine::LineRenderer*> rings;
    for (int i = 0; i < kHitMarkCount; ++i) {
        auto& mark = root.CreateChild("Hit Mark " + std::to_string(i));
        mark.SetActive(false);
        auto& ring = mark.AddComponent<engine::LineRenderer>();
        ring.width = kHitMarkWidth;
        ring.color = kHitMarkColor;
        ring.sortingOrder = kEffectOrder;
        SightRing::Shape(ring, HitMarks::kRadius);
        rings.push_back(&ring);
    }
    root.AddComponent<HitMarks>(rings);
}

std::optional<engine::Color> LevelTemplate::GuideColor(const LevelData::GuideEntry& guide) const {
    if (!guide.unit) return std::nullopt;
    const auto unit = static_cast<std::size_t>(*guide.unit);
    const auto gender = unit < level_.units.size() ? static_cast<std::size_t>(level_.units[unit].gender) : art_.lineColors.size();
    if (gender >= art_.lineColors.size()) return std::nullopt;
    return art_.lineColors[gender];
}

void LevelTemplate::BuildGround(engine::GameObject& root) const {
    auto& ground = parts::Child(root, "Ground", level_.viewCenter);
    // A box behind z = 0, far wider than any screen: its front face is what the pointer lands on.
    const float side = level_.viewHeight * kGroundMargin;
    auto& collider = ground.AddComponent<engine::BoxCollider>(engine::Vec3{side, side, kDepth}, engine::Vec3{0, 0, kDepth / 2});
    collider.SetMakesContacts(false);  // every character stands on it, and nothing cares
    // The grass covers the field alone; beyond its edges lies the out-of-bounds colour. The
    // picture is drawn in its own colours (the ground colour's): untinted, an opaque picture is a
    // plain copy.
    const LevelField field = LevelField::Of(level_);
    parts::Picture(ground, {art_.ground.path, field.width, field.height}, kGroundOrder);
    parts::BuildFieldEdges(root, field, art_);
}

void LevelTemplate::BuildUnit(engine::GameObject& root, std::size_t index) const {
    const auto& entry = level_.units[index];
    auto& object = parts::Child(root, "Unit " + std::to_string(index), entry.at);
    auto& picture = parts::Picture(object, {}, kUnitOrder);
    object.AddComponent<engine::SphereCollider>(kUnitRadius).SetTrigger(true);
    // A press anywhere on the drawn figure picks the character; the area takes part in no
    // contact, so the character touches with its circle alone.
    auto& pressArea = object.CreateChild("Press Area");
    pressArea.SetLayer(kPressLayer);
    pressArea.AddComponent<engine::BoxCollider>(engine::Vec3{kUnitPressWidth, kUnitPressHeight, kDepth}).SetMakesContacts(false);

    auto& cloudObject = object.CreateChild("Cloud");
    cloudObject.SetActive(false);
    parts::Picture(cloudObject, art_.cloud, kCloudOrder);
    auto& cloud = cloudObject.AddComponent<Cloud>(&parts::Sound(cloudObject, art_.fightSound));

    auto confettiSettings = ParticlePresets::Confetti();
    confettiSettings.sortingOrder = kEffectOrder;
    auto& confetti = object.AddComponent<engine::ParticleEffect>(confettiSettings);
    auto& confettiSound = parts::Sound(object, art_.arrivalSound);
    auto& movement = object.AddComponent<UnitMovement>();
    auto& detector = object.AddComponent<UnitCollisionHandler>(&cloud);
    auto& unit = object.AddComponent<Unit>(Unit::Parts{&movement, &detector, &confettiSound, &picture, &confetti});
    auto& animator = object.AddComponent<engine::Animator>(&picture);
    object.AddComponent<UnitAnimator>(unit, animator);
    object.AddComponent<UnitSound>(unit, parts::Sound(object, art_.walkSound, true));
    object.AddComponent<UnitEditor>(unit, entry.gender,
                                    UnitEditor::Looks{&picture, art_.unitSkins, &animator, looks_->unitControllers, art_.lineColors});
}

void LevelTemplate::BuildToilet(engine::GameObject& root, std::size_t index) const {
    const auto& entry = level_.toilets[index];
    auto& object = parts::Child(root, "Toilet " + std::to_string(index), entry.at);
    auto& picture = parts::Picture(object, {}, kToiletOrder);
    object.AddComponent<engine::BoxCollider>(engine::Vec3{kToiletWidth, kToiletHeight, kDepth});
    auto& sign = parts::Child(object, "Sign", {0, kToiletHeight * 0.75f});
    auto& signPicture = parts::Picture(sign, {}, kSignOrder);
    object.AddComponent<ToiletEditor>(entry.gender, entry.type,
                                      ToiletEditor::Looks{&signPicture, &picture, art_.toiletSigns, art_.toiletPictures});
}

}  // namespace game
