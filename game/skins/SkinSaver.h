#pragma once

namespace game {

// The skin chosen for each gender, and the key of the new-skin award's progress, in the save file.
// Skin indices are one space for both genders; 0 and 1 are the default male and female looks.
class SkinSaver {
public:
    static constexpr const char* IndexNewSkin = "IndexNewSkin";

    static int LoadMaleSkin();
    static int LoadFemaleSkin();
    static void SaveMaleSkinIndex(int index);
    static void SaveFemaleSkinIndex(int index);

private:
    static constexpr const char* Male = "Male";
    static constexpr const char* Female = "Female";
};

}  // namespace game
