#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// Genders and toilet types travel as their member names in text; the names of the two shared
// genders must be spelt alike in Gender and ToiletGender, since acceptance compares texts.
enum class Gender { Male = 0, Female = 1 };
enum class ToiletGender { Male = 0, Female = 1, Universal = 2 };
enum class ToiletType { Cabine = 0, Toilet = 1 };

inline std::string NameOf(Gender value) { return value == Gender::Female ? "Female" : "Male"; }

inline std::string NameOf(ToiletGender value) {
    constexpr std::array<const char*, 3> names{"Male", "Female", "Universal"};
    return names[static_cast<std::size_t>(value)];
}

inline std::string NameOf(ToiletType value) { return value == ToiletType::Toilet ? "Toilet" : "Cabine"; }

}  // namespace game
