/*
 * Tests how the skin catalogue is read from JSON and refused when it is faulty. One test loads the
 * shipped file; the others take a small valid document, break it in one place with With() or
 * Without(), and hand it to Read(). Each refusal must report the file, a JSON pointer to the place
 * and a telling part of the message.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/content/GameArt.h"
#include "game/skins/SkinCatalogueFile.h"

namespace {

using nlohmann::json;

TEST(SkinCatalogueFile, TheShippedCatalogueListsEverySkinAndOffersTheLockedOnesInOrder) {
    game::DataError error;
    const auto catalogue = game::SkinCatalogueFile::Load((game::AssetsRoot() / "skins.json").string(),
                                                         game::GameArt::kSkinCount, error);
    ASSERT_TRUE(catalogue.has_value()) << error.ToString();
    EXPECT_EQ(catalogue->skins.size(), 8u);
    EXPECT_EQ(catalogue->skins[0], game::Gender::Male);
    EXPECT_EQ(catalogue->skins[1], game::Gender::Female);
    EXPECT_EQ(catalogue->award, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(game::SkinCatalogue::ActiveKey(3), "Skin3Active");
    EXPECT_EQ(game::SkinCatalogue::BuyedKey(3), "Skin3Buyed");
}

// With three skins the valid indices are 0 to 2, and the award may name only skin 2, as the first
// two are the starting male and female.
json Valid() {
    return {{"format", 1},
            {"usedColor", "#b4f0a8"},
            {"unusedColor", "#ffffff"},
            {"skins", {{{"gender", "Male"}}, {{"gender", "Female"}}, {{"gender", "Male"}}}},
            {"award", {2}}};
}

struct Broken {
    std::string name;
    json document;
    // The JSON pointer that the error must carry. For a missing key it names the place where the
    // key should have been.
    std::string pointer;
    std::string says;
};

// GoogleTest finds this overload by its name and prints the case's name instead of the whole
// document.
void PrintTo(const Broken& c, std::ostream* out) { *out << c.name; }

class SkinCatalogueFault : public ::testing::TestWithParam<Broken> {};

TEST_P(SkinCatalogueFault, IsRefusedWithOneMessageNamingTheFileAndThePlace) {
    game::DataError error;
    // The 4 is the number of skins that have pictures. The valid document stays below it, while
    // the case with five skins goes over it at index 4.
    EXPECT_FALSE(game::SkinCatalogueFile::Read("skins.json", GetParam().document, 4, error).has_value());
    EXPECT_EQ(error.file, "skins.json");
    EXPECT_EQ(error.pointer, GetParam().pointer);
    EXPECT_NE(error.message.find(GetParam().says), std::string::npos) << error.ToString();
}

// Takes a JSON pointer, so it can reach nested values. Assigning through a pointer creates a key
// that is missing, which is how the unknown "/price" gets in.
json With(const std::string& pointer, json value) {
    json document = Valid();
    document[json::json_pointer(pointer)] = std::move(value);
    return document;
}

// Takes a plain top-level key without a slash, unlike With().
json Without(const std::string& key) {
    json document = Valid();
    document.erase(key);
    return document;
}

// In AwardWrappingRound, 4294967298 is 2^32 + 2, which would shrink to the valid index 2 if it
// were cut to 32 bits before the range check. A repeated award is reported at its second place,
// hence "/award/1". In AwardOutsideTheSkins, 3 is the first index past the three skins.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinCatalogueFault,
    ::testing::Values(
        Broken{"UnknownKey", With("/price", 3), "/price", "unknown key"},
        Broken{"WrongFormat", With("/format", 2), "/format", "must be 1"},
        Broken{"BadColour", With("/usedColor", "green"), "/usedColor", "colour"},
        Broken{"NoSkins", Without("skins"), "/skins", "required"},
        Broken{"UnknownGender", With("/skins/2/gender", "Robot"), "/skins/2/gender", "one of"},
        Broken{"OnlyOneSkin", With("/skins", json::array({{{"gender", "Male"}}})), "/skins", "two starting skins"},
        Broken{"StartingMaleIsFemale", With("/skins/0/gender", "Female"), "/skins/0/gender", "starting male"},
        Broken{"StartingFemaleIsMale", With("/skins/1/gender", "Male"), "/skins/1/gender", "starting female"},
        Broken{"MoreSkinsThanPictures",
               With("/skins", json::array({{{"gender", "Male"}}, {{"gender", "Female"}}, {{"gender", "Male"}},
                                           {{"gender", "Female"}}, {{"gender", "Male"}}})),
               "/skins/4", "no character picture"},
        Broken{"NoAward", Without("award"), "/award", "required"},
        Broken{"AwardNotAList", With("/award", 2), "/award", "list"},
        Broken{"AwardOutsideTheSkins", With("/award", json::array({2, 3})), "/award/1", "index of a skin"},
        Broken{"AwardNegative", With("/award", json::array({-1})), "/award/0", "index of a skin"},
        Broken{"AwardWrappingRound", With("/award", json::array({4294967298LL})), "/award/0", "index of a skin"},
        Broken{"AwardTwice", With("/award", json::array({2, 2})), "/award/1", "offered twice"}));

}  // namespace
