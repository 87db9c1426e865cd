#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/LineRenderer.h"

namespace game {

// The rings that mark the parties of the contact that lost a level, where they were at that
// moment, so the player sees what went wrong before the lose panel comes. They pulse until the
// level is built again.
class HitMarks : public engine::Behaviour {
public:
    static constexpr float kRadius = 0.75f;
    // Parties nearer than this share one ring (a character against a wall is marked once).
    static constexpr float kSameSpot = 0.5f;
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseSeconds = 0.3f;

    explicit HitMarks(std::vector<engine::LineRenderer*> rings);

    void Mark(const std::vector<engine::Vec3>& parties);
    // The rings shown, in the order of the parties they mark.
    std::vector<const engine::LineRenderer*> Shown() const;

private:
    std::vector<engine::Ref<engine::LineRenderer>> _rings;
};

}  // namespace game
