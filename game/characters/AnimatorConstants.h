#pragma once

namespace game {

// The animators' bool parameters.
struct AnimatorConstants {
    static constexpr const char* Run = "Run";
    static constexpr const char* SitOnToilet = "SitOnToilet";
    static constexpr const char* ArrivedOnCabine = "ArrivedOnCabine";
};

}  // namespace game
