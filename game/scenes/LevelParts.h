#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/GameArt.h"
#include "game/content/LevelData.h"
#include "game/content/LevelField.h"

// Small pieces shared by the level, line and effect templates.
namespace game::parts {

engine::Vec3 At(engine::Vec2 point, float z = 0.0f);
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec2 at, float angleDegrees = 0.0f);
engine::SpriteRenderer& Picture(engine::GameObject& object, const engine::Sprite& sprite, int sortingOrder);
// An audio source for a clip file routed to a mixer group ("Effects" or "Music").
engine::AudioSource& Sound(engine::GameObject& object, const std::string& clipPath, bool loop = false,
                           const std::string& group = "Effects");

// The explosion every hazard leaves at a touched character: a burst and a sound, gone after 1 s.
engine::Prefab BangPrefab(const GameArt& art);

void BuildEnemy(engine::GameObject& root, const LevelData::EnemyEntry& entry, std::size_t index, const GameArt& art,
                const engine::Prefab& bang, const std::shared_ptr<const engine::AnimatorController>& controller);
void BuildRock(engine::GameObject& root, const LevelData::BlockEntry& entry, std::size_t index, const GameArt& art, const engine::Prefab& bang);
void BuildWall(engine::GameObject& root, const LevelData::BlockEntry& entry, std::size_t index, const GameArt& art, const engine::Prefab& bang);
void BuildBlocker(engine::GameObject& root, const LevelData::BlockEntry& entry, std::size_t index, const GameArt& art);
// The car and its road, which runs the car's whole drive and on to the field's edges.
void BuildCar(engine::GameObject& cars, const LevelData::CarEntry& entry, std::size_t index, const LevelField& field, const GameArt& art,
              const engine::Prefab& bang);
void BuildBee(engine::GameObject& root, const LevelData::BeeEntry& entry, std::size_t index, const GameArt& art, const engine::Prefab& bang);
void BuildGate(engine::GameObject& root, const LevelData::GateEntry& entry, std::size_t index, const GameArt& art, const engine::Prefab& bang);
// The field's edges: barriers to drawing all round it and a border line along them. They harm no one.
void BuildFieldEdges(engine::GameObject& root, const LevelField& field, const GameArt& art);
// A guide in its `ColorType` colour, or in `ownColor` (a character's line colour) when given.
void BuildGuide(engine::GameObject& root, const LevelData::GuideEntry& entry, std::size_t index, const GameArt& art,
                std::optional<engine::Color> ownColor);

}  // namespace game::parts
