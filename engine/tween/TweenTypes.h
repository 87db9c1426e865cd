#pragma once

namespace engine {

// How a tween's normalised time bends before it is applied. OutQuad is the default for
// property tweens; sequences default to Linear so that their steps keep their own timing.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InOutSine };

// Restart jumps back to the start value for each cycle; Yoyo plays every other cycle backwards.
enum class LoopType { Restart, Yoyo };

// Linear: straight segments. CatmullRom: the centripetal Catmull-Rom curve, which passes through
// every waypoint and, unlike the uniform one, makes no cusps or loops where waypoints bunch up.
enum class PathType { Linear, CatmullRom };

}  // namespace engine
