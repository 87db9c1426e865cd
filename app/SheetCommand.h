#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Command.h"
#include "engine/math/Rect.h"
#include "game/content/JsonReader.h"

namespace engine {
class RenderDevice;
}

namespace app {

// `loolines sheet`: the first frame of every level of an index side by side in one PNG, each
// with its number and name under it: the contact sheet a level designer looks over. Drawn
// offscreen, so it needs no display, a row at a time and written as it goes, so hundreds of
// levels take no more memory than a few.
class SheetCommand : public Command {
public:
    static constexpr std::string_view kName = "sheet";
    static constexpr std::string_view kSynopsis = "[INDEX] --output PNG [--columns C]";
    static constexpr std::string_view kSummary = "draw the first frame of every level of an index into one PNG";
    static constexpr std::string_view kOptions =
        "  INDEX               the level index (default: the shipped one)\n"
        "  --output PNG        where to write the sheet\n"
        "  --columns C         levels per row (default 6)\n";

    static constexpr int kCellWidth = 270;
    static constexpr int kCellHeight = 480;
    static constexpr int kCaptionHeight = 44;
    static constexpr int kMargin = 14;

    int Run(CommandLine& arguments) override;

    // Draws the first frame of one level file into `area` of the device, and gives the level's
    // own name; the fault when the file is not a usable level.
    static std::optional<game::DataError> DrawLevel(engine::RenderDevice& device, const engine::Rect& area,
                                                    const std::string& path, std::string& name);

private:
    static void DrawFault(engine::RenderDevice& device, const engine::Rect& cell, const game::DataError& fault);
    static void DrawCaption(engine::RenderDevice& device, const engine::Rect& cell, const std::string& text);
};

}  // namespace app
