#include "app/solve/WaitScribble.h"

#include <cmath>

namespace app {

Polyline::Points WaitScribble::Added(const Polyline::Points& line, double seconds, double drawSpeed) {
    if (line.empty()) return line;
    // Each turn point adds 2 * kReach of drawing: out and across, and back to the start at the end.
    const auto turns = static_cast<long>(std::lround(seconds * drawSpeed / (2 * kReach)));
    if (turns <= 0) return line;
    const engine::Vec2 start = line.front();
    Polyline::Points scribbled{start};
    for (long i = 0; i < turns; ++i) scribbled.push_back({start.x + (i % 2 == 0 ? kReach : -kReach), start.y});
    scribbled.push_back(start);
    scribbled.insert(scribbled.end(), line.begin() + 1, line.end());
    return scribbled;
}

}  // namespace app
