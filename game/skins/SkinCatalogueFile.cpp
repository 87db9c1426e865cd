/*
 * Turns the parsed skins JSON into a SkinCatalogue, or into one error and no catalogue. Load
 * parses the file and passes the document to Read, which checks the format and colours, then the
 * skin list, then the award list. One JsonReader goes through these steps and carries the failure
 * state, and the two lists are read only while it is still Ok.
 */
#include "game/skins/SkinCatalogueFile.h"

#include <algorithm>
#include <cstdint>

namespace game {

namespace {

using nlohmann::json;

constexpr int kFormat = 1;

// The two starting looks are the defaults of the stored choice: skin 0 a male's, 1 a female's.
void ReadSkins(JsonReader& in, const json& document, int pictureCount, SkinCatalogue& catalogue) {
    in.Each(document, "", "skins", [&](const json& entry, const std::string& at) {
        in.ExpectObject(entry, at, {"gender"});
        // The position in this list is cast straight to Gender, so the order of the names must
        // match that enum's values.
        catalogue.skins.push_back(static_cast<Gender>(in.Choice(entry, at, "gender", {"Male", "Female"}, std::nullopt)));
    });
    if (!in.Ok()) return;
    const int count = static_cast<int>(catalogue.skins.size());
    // Tested first because the branches further down read entries 0 and 1.
    if (count < 2) {
        in.Fail("/skins", "must list at least the two starting skins");
    } else if (count > pictureCount) {
        // Points at the first skin without a picture: 12 skins and 10 pictures fail at /skins/10.
        in.Fail(JsonReader::Child("/skins", static_cast<std::size_t>(pictureCount)),
                "no character picture for skin " + std::to_string(pictureCount) + " (there are " +
                    std::to_string(pictureCount) + ")");
    } else if (catalogue.skins[0] != Gender::Male) {
        in.Fail("/skins/0/gender", "must be \"Male\": skin 0 is the starting male look");
    } else if (catalogue.skins[1] != Gender::Female) {
        in.Fail("/skins/1/gender", "must be \"Female\": skin 1 is the starting female look");
    }
}

void ReadAward(JsonReader& in, const json& document, SkinCatalogue& catalogue) {
    const json* award = in.Find(document, "", "award");
    if (award == nullptr) {
        in.Fail("/award", "is required");
        return;
    }
    if (!award->is_array()) {
        in.Fail("/award", "must be a list of skin indices");
        return;
    }
    for (std::size_t i = 0; i < award->size() && in.Ok(); ++i) {
        const std::string at = JsonReader::Child("/award", i);
        const json& entry = (*award)[i];
        // Read wide, so that a huge number cannot wrap round into a valid index.
        const std::int64_t wide = entry.is_number_integer() ? entry.get<std::int64_t>() : -1;
        // Used only once wide has passed the range check; a non-integer entry has become -1 and
        // fails there.
        const int index = static_cast<int>(wide);
        if (wide < 0 || wide >= static_cast<std::int64_t>(catalogue.skins.size())) {
            // The upper bound cannot wrap below zero, as ReadSkins has already required at least
            // two skins.
            in.Fail(at, "must be the index of a skin listed in /skins (0 to " +
                            std::to_string(catalogue.skins.size() - 1) + ")");
        } else if (std::find(catalogue.award.begin(), catalogue.award.end(), index) != catalogue.award.end()) {
            in.Fail(at, "skin " + std::to_string(index) + " is offered twice");
        } else {
            catalogue.award.push_back(index);
        }
    }
}

}  // namespace

std::optional<SkinCatalogue> SkinCatalogueFile::Load(const std::string& path, int pictureCount, DataError& error) {
    const std::optional<json> document = JsonReader::ParseFile(path, error);
    if (!document) return std::nullopt;
    return Read(path, *document, pictureCount, error);
}

std::optional<SkinCatalogue> SkinCatalogueFile::Read(const std::string& file, const json& document, int pictureCount,
                                                     DataError& error) {
    JsonReader in(file);
    SkinCatalogue catalogue;
    in.ExpectObject(document, "", {"format", "usedColor", "unusedColor", "skins", "award"});
    // The second Ok call matters: if Integer itself failed, its own error stands and is not
    // followed by a format mismatch.
    if (in.Ok() && in.Integer(document, "", "format", std::nullopt) != kFormat && in.Ok()) {
        in.Fail("/format", "must be " + std::to_string(kFormat));
    }
    catalogue.usedColor = in.Colour(document, "", "usedColor", std::nullopt);
    catalogue.unusedColor = in.Colour(document, "", "unusedColor", std::nullopt);
    if (in.Ok() && !document.contains("skins")) in.Fail("/skins", "is required");
    // Skins come before the award, whose indices are checked against the list read here.
    if (in.Ok()) ReadSkins(in, document, pictureCount, catalogue);
    if (in.Ok()) ReadAward(in, document, catalogue);
    if (!in.Ok()) {
        error = in.Error();
        return std::nullopt;
    }
    return catalogue;
}

}  // namespace game
