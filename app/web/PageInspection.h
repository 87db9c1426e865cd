#pragma once

namespace engine {
class Runtime;
}

namespace app {

// What the page can ask the running game about what it shows, so that tools and tests play the
// page as a person would, by touch at the places things are drawn: what a named interface object
// is (a name or an `A/B` path, as session scripts name them; the first active match), where a
// point of the live level is, and what the game's own web client answers for an address. Nothing
// in the game changes; places are canvas pixels with the origin at the bottom left. The page
// wraps them as Module.loolinesDescribe, Module.loolinesWorldToScreen (in CSS pixels) and
// Module.loolinesGet (a promise of the answer) in LooLinesPre.js.
class PageInspection {
public:
    // The runtime asked about from now on; null: none, every question finds nothing.
    static void Inspect(engine::Runtime* runtime);
};

}  // namespace app
