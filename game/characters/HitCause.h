#pragma once

namespace game {

// What a character ran into: the reason a level is lost, as the lose panel's tip names it.
enum class HitCause { Walker, Enemy, Car, Bee, Obstacle, ClosedGate };

// The lower-case name the simulator's trace gives the cause.
constexpr const char* NameOf(HitCause cause) {
    switch (cause) {
        case HitCause::Walker: return "walker";
        case HitCause::Enemy: return "enemy";
        case HitCause::Car: return "car";
        case HitCause::Bee: return "bee";
        case HitCause::Obstacle: return "obstacle";
        case HitCause::ClosedGate: return "gate";
    }
    return "walker";
}

// A walker, an enemy, a car or a bee is a figure of its own, marked where it stands; walls, rocks
// and gates are long or wide, and marked where they were touched.
constexpr bool MarkedWhereItStands(HitCause cause) {
    return cause == HitCause::Walker || cause == HitCause::Enemy || cause == HitCause::Car || cause == HitCause::Bee;
}

}  // namespace game
