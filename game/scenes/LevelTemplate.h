#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Prefab.h"
#include "game/content/GameArt.h"
#include "game/content/LevelData.h"

namespace engine {
class GameObject;
}

namespace game {

// Turns a validated level into a prefab that builds the Level root with its ground, characters,
// toilets, hazards, gates and guides, every behaviour wired. The edit-time steps of the toilets
// and characters run when the copy is made live.
class LevelTemplate {
public:
    LevelTemplate(LevelData level, GameArt art);
    // The prefab refers back to this object: it stays where it was made.
    LevelTemplate(const LevelTemplate&) = delete;
    LevelTemplate& operator=(const LevelTemplate&) = delete;

    const LevelData& Data() const { return level_; }
    const GameArt& Art() const { return art_; }
    const engine::Prefab& Prefab() const { return prefab_; }
    const engine::Prefab& BangTemplate() const { return bang_; }

private:
    void Build(engine::GameObject& root) const;
    void BuildGround(engine::GameObject& root) const;
    void BuildHitMarks(engine::GameObject& root) const;
    void BuildUnit(engine::GameObject& root, std::size_t index) const;
    void BuildToilet(engine::GameObject& root, std::size_t index) const;
    // The line colour of a character's guide (the colour its character's line is drawn in).
    std::optional<engine::Color> GuideColor(const LevelData::GuideEntry& guide) const;

    LevelData level_;
    GameArt art_;
    std::vector<std::shared_ptr<const engine::AnimatorController>> unitControllers_;
    std::shared_ptr<const engine::AnimatorController> enemyController_;
    engine::Prefab bang_;
    engine::Prefab prefab_;
};

}  // namespace game
