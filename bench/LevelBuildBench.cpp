#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/BusyWalk.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameArt.h"
#include "game/scenes/GameScene.h"
#include "game/content/JsonReader.h"
#include "game/content/LevelFile.h"
#include "game/scenes/LevelTemplate.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Text to live level: parse, validate, make the template (with its animator controllers) and
// instantiate it into a running scene. Tearing the previous copy down is not counted.
void BM_BuildBusyLevel(benchmark::State& state) {
    const std::string path = bench::BusyWalk::LevelPath("busy.json");
    const std::string text = ReadText(path);
    engine::Runtime runtime;
    game::GameScene scene = game::GameScene::Build(runtime);
    std::unique_ptr<game::LevelTemplate> levelTemplate;
    for (auto _ : state) {
        game::DataError error;
        auto document = game::JsonReader::Parse(path, text, error);
        auto data = document ? game::LevelFile::Read(path, *document, error) : std::nullopt;
        if (!data) {
            state.SkipWithError(error.ToString().c_str());
            break;
        }
        auto next = std::make_unique<game::LevelTemplate>(std::move(*data), game::GameArt::Standard(game::AssetsRoot()));
        benchmark::DoNotOptimize(scene.Spawn(*next));

        state.PauseTiming();
        runtime.Frame(0.0f);  // the old copy goes at the end of the frame, before its template
        levelTemplate = std::move(next);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBusyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
