#include "app/CheckCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/sim/Simulation.h"
#include "app/solve/CandidateRunner.h"
#include "app/solve/Difficulty.h"
#include "app/solve/FairnessReport.h"
#include "app/sim/TraceWriter.h"
#include "engine/storage/Stores.h"
#include "engine/log/Log.h"
#include "game/content/GameArt.h"
#include "game/content/LevelFile.h"

namespace app {

namespace {

constexpr double kFirstDrag = 0.5;
constexpr double kBetweenDrags = 0.25;
constexpr double kDragSpeed = 10.0;
constexpr int kFps = 60;

// A file that cannot be parsed counts as no index. LevelPaths then passes it on as a level, and
// loading it in CheckLevel is what reports the error.
bool IsIndex(const std::string& path) {
    game::DataError ignored;
    const auto document = game::JsonReader::ParseFile(path, ignored);
    return document && document->is_object() && document->contains("levels");
}

std::string Seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", t);
    return text;
}

// What went wrong in a replay that was not won, from its trace: the first contacts and blasts.
std::string Explain(const Simulation::Result& result, const TraceWriter& trace) {
    // Any outcome other than "fail" reads as "not decided" here, because CheckLevel calls this for
    // replays that are not "complete".
    std::string why = result.outcome == "fail" ? "lost" : "not decided";
    int told = 0;
    for (const auto& line : trace.keptLines()) {
        const std::string event = line["event"];
        if (event != "WasCollision" && event != "Explosion" && event != "Detected") continue;
        // The first event follows a colon and later ones a semicolon, as in "lost: Explosion at
        // 1.20 s; Detected unit 0 at 1.35 s". The trace is read in order, so the three events told
        // are the earliest.
        why += told == 0 ? ": " : "; ";
        why += event;
        if (line.contains("unit")) why += " unit " + line["unit"].dump();
        if (line.contains("enemy")) why += " enemy " + line["enemy"].dump();
        if (line.contains("at")) why += " at (" + line["at"][0].dump() + ", " + line["at"][1].dump() + ")";
        why += " at " + Seconds(line["t"].get<double>());
        if (++told == 3) break;
    }
    if (result.outcome == "undecided") why += " after " + Seconds(result.time) + " (does every line end on an accepting toilet?)";
    return why;
}

// A drag pressed at `at` is released some frames later; the next one starts 0.25 s after that.
double NextDragTime(double at, const PointerScript::Action& drag, int framesPerSecond) {
    // Times are rounded up to whole frames. Taking off 1e-9 first keeps floating-point noise from
    // costing a frame: at 60 frames a second 0.95 s is frame 57, even if the product comes out a
    // hair above 57. A press at 0.5 s is frame 30; with a release offset of 12 frames the release
    // is frame 42, or 0.7 s, and the next drag starts at 0.95 s.
    const long long pressFrame = static_cast<long long>(std::ceil(at * framesPerSecond - 1e-9));
    const long long releaseFrame = pressFrame + PointerScript::DragReleaseOffset(drag.points, drag.speed, framesPerSecond);
    return static_cast<double>(releaseFrame) / framesPerSecond + kBetweenDrags;
}

}  // namespace

PointerScript CheckCommand::SolutionScript(const std::vector<game::LevelData::SolutionLine>& solution, double delay) {
    return PointerScript(SolutionActions(solution, kFirstDrag + delay, kFps), kFps);
}

std::vector<PointerScript::Action> CheckCommand::SolutionActions(const std::vector<game::LevelData::SolutionLine>& solution,
                                                                 double start, int framesPerSecond) {
    std::vector<PointerScript::Action> actions;
    double at = start;
    for (const auto& line : solution) {
        PointerScript::Action drag;
        drag.kind = PointerScript::Action::Kind::Drag;
        drag.at = at;
        drag.points = line.line;
        drag.speed = kDragSpeed;
        actions.push_back(drag);
        // The next start depends on this drag's points and speed, so both must be set before this
        // call.
        at = NextDragTime(at, drag, framesPerSecond);
    }
    return actions;
}

double CheckCommand::ReleaseTime(const std::vector<game::LevelData::SolutionLine>& solution, double delay) {
    double at = kFirstDrag + delay;
    for (const auto& line : solution) {
        PointerScript::Action drag;
        drag.points = line.line;
        drag.speed = kDragSpeed;
        at = NextDragTime(at, drag, kFps);
    }
    return at - kBetweenDrags;
}

std::vector<std::string> CheckCommand::UnwinnableByConstruction(const game::LevelData& level) {
    // Returning here gives one reason for the whole level instead of one more for each character.
    if (level.toilets.empty()) return {"no toilets at all, so no line can end anywhere"};
    std::vector<std::string> reasons;
    for (std::size_t i = 0; i < level.units.size(); ++i) {
        const game::Gender gender = level.units[i].gender;
        const bool accepted = std::ranges::any_of(level.toilets, [gender](const auto& toilet) {
            // The comparison goes by number, so Gender and ToiletGender must give matching genders
            // equal values. Reordering one enum alone would compile and silently change who is
            // accepted.
            return toilet.gender == game::ToiletGender::Universal ||
                   static_cast<int>(toilet.gender) == static_cast<int>(gender);
        });
        if (!accepted) {
            reasons.push_back("character " + std::to_string(i) + " (" + game::NameOf(gender) +
                              ") has no toilet that accepts it");
        }
    }
    return reasons;
}

std::string CheckCommand::Printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for being
        // below 0x20. As unsigned values they stay as they are, which keeps UTF-8 names readable.
        const auto byte = static_cast<unsigned char>(c);
        // Escaping the backslash too keeps the output unambiguous: an escape byte prints as \x1b,
        // while a name that spells out those four characters prints as \x5cx1b.
        if (byte < 0x20 || byte == 0x7f || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

bool CheckCommand::CheckLevel(const std::string& path, CandidateRunner& runner, std::string& verdict) {
    const std::string name = Printable(std::filesystem::path(path).filename().string());
    game::DataError error;
    const auto level = game::LevelFile::Load(path, error);
    if (!level) {
        verdict = "FAIL " + name + ": " + Printable(error.ToString());
        return false;
    }
    std::string warnings;
    for (const std::string& reason : UnwinnableByConstruction(*level)) warnings += "\nwarn " + name + ": " + reason;
    if (level->solution.empty()) {
        verdict = "FAIL " + name + ": no solution stored" + warnings;
        return false;
    }
    // The stored lines as the timing figure plays them first (the game stopped at its outcome, a
    // few seconds after the release): a win there is a win of the whole replay, which only plays
    // on longer, and the timing figure then has its first moment decided.
    if (!runner.Wins(*level, CandidateRunner::Attempt{level->solution, 0.0})) {
        TraceWriter trace(nullptr);
        trace.KeepLines();
        Simulation::Settings settings;
        settings.framesPerSecond = kFps;
        const Simulation::Result result = Simulation::Run(runner.TemplateOf(*level), SolutionScript(level->solution), settings, trace);
        if (result.outcome != "complete") {
            verdict = "FAIL " + name + ": " + Explain(result, trace) + warnings;
            return false;
        }
    }
    const std::string title = name + (level->name.empty() ? "" : " (" + Printable(level->name) + ")");
    if (Difficulty::Of(*level) == Difficulty::Standing::Stale) {
        verdict = "FAIL " + title + ": the difficulty figure was measured for another layout (or solver): measure it again with"
                  " loolines solve --write-difficulty" + warnings;
        return false;
    }
    const std::string difficulty = level->difficulty ? Difficulty::Text(*level->difficulty) : "difficulty unmeasured";
    verdict = "ok   " + title + " " + FairnessReport::Text(FairnessReport::Measure(*level, runner)) + ", " + difficulty + warnings;
    return true;
}

std::vector<std::string> CheckCommand::LevelPaths(const std::vector<std::string>& operands, bool& unusable, bool& empty) {
    std::vector<std::string> paths;
    const std::vector<std::string> named =
        operands.empty() ? std::vector<std::string>{(game::AssetsRoot() / "levels" / "index.json").string()} : operands;
    for (const auto& operand : named) {
        if (!IsIndex(operand)) {
            paths.push_back(operand);
            continue;
        }
        game::DataError error;
        const auto levels = game::LevelFile::LoadIndex(operand, error);
        if (!levels) {
            std::cout << "FAIL " << Printable(error.ToString()) << '\n';
            unusable = true;
            continue;
        }
        if (levels->empty()) {
            // Nothing to check is an unusable argument, refused on standard error like the others.
            std::cerr << "loolines check: " << Printable(operand) << ": /levels: lists no level\n";
            empty = true;
        }
        paths.insert(paths.end(), levels->begin(), levels->end());
    }
    return paths;
}

int CheckCommand::Run(CommandLine& arguments) {
    // A tool plays on fresh stores of its own: a player's save can't change what it finds, nor it the save.
    engine::UseStoresInMemory();
    const auto operands = arguments.TakeOperands();
    arguments.Finish();
    engine::Log::SetStandardErrorEnabled(false);
    bool unusable = false;
    bool empty = false;
    int passed = 0;
    int failed = 0;
    CandidateRunner runner;
    for (const auto& path : LevelPaths(operands, unusable, empty)) {
        std::string verdict;
        (CheckLevel(path, runner, verdict) ? passed : failed) += 1;
        std::cout << verdict << '\n';
    }
    if (unusable || empty) ++failed;
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    // An index of no levels checks nothing: as unusable an argument as a missing file.
    if (empty) return 2;
    return failed == 0 ? 0 : 1;
}

}  // namespace app
