#include "app/SheetCommand.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "app/GameLaunch.h"
#include "app/RegionDevice.h"
#include "app/StatusLine.h"
#include "app/UsageError.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameArt.h"
#include "game/scenes/GameScene.h"
#include "game/content/LevelFile.h"
#include "game/scenes/LevelTemplate.h"
#include "platform/desktop/PngRows.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace app {

namespace {

constexpr int kDefaultColumns = 6;
constexpr int kCaptionPixels = 20;
constexpr int kFaultPixels = 16;
constexpr std::size_t kFaultLineBytes = 26;
const engine::Color kSheetBackground{0.16f, 0.18f, 0.22f, 1.0f};
const engine::Color kCaptionColor{0.95f, 0.96f, 0.98f, 1.0f};
const engine::Color kBrokenCell{0.55f, 0.16f, 0.16f, 1.0f};

// A quad of a device's own texture (or a plain colour) over a rectangle, upright.
void DrawRect(engine::RenderDevice& device, engine::TextureId texture, const engine::Rect& at, const engine::Color& color) {
    // Positions count up from the bottom but texture rows down from the top, so the bottom corners
    // take v = 1.
    const std::vector<engine::Vertex> corners{{{at.x, at.y}, color, {0, 1}},
                                              {{at.xMax(), at.y}, color, {1, 1}},
                                              {{at.xMax(), at.yMax()}, color, {1, 0}},
                                              {{at.x, at.yMax()}, color, {0, 0}}};
    device.DrawGeometry(texture, corners, {0, 1, 2, 0, 2, 3});
}

std::string Caption(std::size_t number, const std::string& path, const std::string& name) {
    return std::to_string(number) + "  " + (name.empty() ? std::filesystem::path(path).filename().string() : name);
}

}  // namespace

int SheetCommand::Run(CommandLine& arguments) {
    const auto output = arguments.TakeValue("--output");
    const long columns = arguments.TakeInteger("--columns", 1).value_or(kDefaultColumns);
    const auto operands = arguments.TakeOperands();
    arguments.Finish();
    if (!output) throw UsageError("--output PNG is required");
    if (operands.size() > 1) throw UsageError("takes at most one INDEX");
    const std::string index = operands.empty() ? GameLaunch::ShippedIndex() : operands.front();
    game::DataError error;
    const auto levels = game::LevelFile::LoadIndex(index, error);
    if (!levels) {
        std::cerr << "loolines sheet: " << error.ToString() << '\n';
        return 2;
    }

    const int count = static_cast<int>(levels->size());
    const int across = static_cast<int>(std::min<long>(columns, std::max(count, 1)));
    const int rows = std::max(1, (count + across - 1) / across);
    const int rowHeight = kCellHeight + kCaptionHeight;
    const int width = across * kCellWidth + (across + 1) * kMargin;
    // The sheet is drawn a row at a time and written as it goes: the whole of hundreds of levels
    // at full size would not fit in memory.
    platform::PngRows png;
    std::string failure;
    if (!png.Open(*output, width, rows * rowHeight + (rows + 1) * kMargin, failure)) throw std::runtime_error(failure);
    platform::OffscreenRenderer margin(width, kMargin);
    margin.device().BeginFrame(kSheetBackground);
    margin.device().EndFrame();
    if (!png.Write(margin.Rgba(), failure)) throw std::runtime_error(failure);
    // A row is its cells with their captions and the margin below them; pixels count up from the bottom.
    platform::OffscreenRenderer band(width, rowHeight + kMargin);
    int broken = 0;
    for (int row = 0; row < rows; ++row) {
        band.device().BeginFrame(kSheetBackground);
        for (int i = row * across; i < std::min(count, (row + 1) * across); ++i) {
            const int column = i % across;
            const engine::Rect cell{static_cast<float>(kMargin + column * (kCellWidth + kMargin)), static_cast<float>(kMargin + kCaptionHeight),
                                    static_cast<float>(kCellWidth), static_cast<float>(kCellHeight)};
            const std::string& path = (*levels)[static_cast<std::size_t>(i)];
            std::string name;
            if (const auto fault = DrawLevel(band.device(), cell, path, name)) {
                std::cerr << "loolines sheet: " << fault->ToString() << '\n';
                DrawFault(band.device(), cell, *fault);
                name = "not a level: " + std::filesystem::path(path).filename().string();
                ++broken;
            }
            DrawCaption(band.device(), cell, Caption(static_cast<std::size_t>(i) + 1, path, name));
        }
        band.device().EndFrame();
        if (!png.Write(band.Rgba(), failure)) throw std::runtime_error(failure);
    }
    if (!png.Finish(failure)) throw std::runtime_error(failure);
    std::cout << "wrote " << *output << ": " << count - broken << " levels" << (broken > 0 ? ", " + std::to_string(broken) + " broken" : "")
              << std::endl;
    return broken == 0 ? 0 : 1;
}

std::optional<game::DataError> SheetCommand::DrawLevel(engine::RenderDevice& device, const engine::Rect& area,
                                                       const std::string& path, std::string& name) {
    game::DataError error;
    auto data = game::LevelFile::Load(path, error);
    if (!data) return error;
    // Copied out before data is moved into the template.
    name = data->name;
    // Declared before the runtime, which must let go of the level copy first.
    const game::LevelTemplate level(std::move(*data), game::GameArt::Standard(game::AssetsRoot()));
    // Must outlive the runtime too, whose renderer is given a pointer to it.
    RegionDevice region(device, area);
    engine::Runtime runtime;
    runtime.renderer().SetDevice(&region);
    game::GameScene scene = game::GameScene::Build(runtime);
    scene.Spawn(level);
    // A frame of zero length draws the level with no time gone by.
    runtime.Frame(0.0f);
    return std::nullopt;
}

void SheetCommand::DrawFault(engine::RenderDevice& device, const engine::Rect& cell, const game::DataError& fault) {
    DrawRect(device, engine::kNoTexture, cell, kBrokenCell);
    const std::string text = (fault.pointer.empty() ? "" : fault.pointer + ": ") + fault.message;
    float top = cell.yMax() - static_cast<float>(kMargin);
    std::size_t from = 0;
    // The added newline ends the last line as well, so the loop below can find each line by its
    // terminator.
    const std::string lines = StatusLine::Wrapped(text, kFaultLineBytes) + '\n';
    for (std::size_t end = lines.find('\n'); end != std::string::npos; from = end + 1, end = lines.find('\n', from)) {
        const engine::TextImage image = device.LoadText(lines.substr(from, end - from), kFaultPixels, false, engine::FontFace::Plain);
        top -= static_cast<float>(image.height);
        if (image.texture == engine::kNoTexture) continue;
        DrawRect(device, image.texture,
                 {cell.x + static_cast<float>(kMargin), top, static_cast<float>(image.width), static_cast<float>(image.height)},
                 kCaptionColor);
    }
}

void SheetCommand::DrawCaption(engine::RenderDevice& device, const engine::Rect& cell, const std::string& text) {
    std::string shown = text;
    engine::TextImage image = device.LoadText(shown, kCaptionPixels, true, engine::FontFace::Plain);
    // A long name is cut short, by whole characters, until it fits under its cell.
    while (image.width > kCellWidth && shown.size() > 4) {
        while ((static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
        // The inner loop has dropped the continuation bytes (10xxxxxx), and this drops the byte
        // that leads them: for the UTF-8 pair C3 A9, first A9 and then C3. Captions from Run begin
        // with an ASCII number and two spaces, so the inner loop stops there at the latest.
        shown.pop_back();
        image = device.LoadText(shown + "\u2026", kCaptionPixels, true, engine::FontFace::Plain);
    }
    if (image.texture == engine::kNoTexture) return;
    const float x = cell.x + (cell.width - static_cast<float>(image.width)) * 0.5f;
    // Centres the text in the 44-pixel band under the cell: an image 24 high starts 34 below the
    // cell's bottom edge and ends 10 below it.
    const float y = cell.y - (static_cast<float>(kCaptionHeight) + static_cast<float>(image.height)) * 0.5f;
    DrawRect(device, image.texture, {std::round(x), std::round(y), static_cast<float>(image.width), static_cast<float>(image.height)},
             kCaptionColor);
}

}  // namespace app
