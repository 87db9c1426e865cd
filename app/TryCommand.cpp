#include "app/TryCommand.h"

#include <filesystem>
#include <iostream>

#include "app/LevelFolder.h"
#include "app/LevelSession.h"
#include "app/UsageError.h"
#include "engine/log/Log.h"
#include "game/content/LevelFile.h"

namespace app {

namespace {

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Equal texts settle it without touching the disk. Otherwise the file system decides, so two
// spellings of one file match; with the error argument a path that can't be examined gives false
// instead of an exception.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return a == b || std::filesystem::equivalent(a, b, error);
}

}  // namespace

int TryCommand::Run(CommandLine& arguments) {
    const GameWindow::Options options = GameWindow::Options::Take(arguments);
    const auto operands = arguments.TakeOperands();
    arguments.Finish();
    if (operands.size() != 1) throw UsageError("takes exactly one LEVEL file");
    const std::string& path = operands.front();
    // A broken file is said before any window opens.
    game::DataError error;
    if (!game::LevelFile::Load(path, error)) {
        std::cerr << "loolines try: " << error.ToString() << '\n';
        return 2;
    }

    GameWindow window(options.size);
    LevelSession& session = window.session();
    session.SetWatchingFile(true);
    if (const auto opened = session.Open(path)) throw std::runtime_error(opened->ToString());
    auto told = LevelSession::Outcome::Undecided;
    window.Run(options, [&session, &told] {
        AnswerKeys(session);
        // Said once per outcome in the terminal too, where scripted runs are read.
        if (session.outcome() != told && session.outcome() != LevelSession::Outcome::Undecided) {
            std::cout << FileName(session.path()) << ": " << session.status() << std::endl;
        }
        told = session.outcome();
    });
    return 0;
}

void TryCommand::AnswerKeys(LevelSession& session) {
    for (const engine::Key key : session.keysPressed()) {
        if (key == kNextKey) StepThroughFolder(session, 1);
        if (key == kPreviousKey) StepThroughFolder(session, -1);
    }
}

void TryCommand::StepThroughFolder(LevelSession& session, int steps) {
    const LevelFolder folder(session.path());
    // Keeps the path from before the first Open, as the mark by which the walk knows it has come
    // round.
    const std::string start = session.path();
    std::string skipped;
    std::string candidate = start;
    // The file count bounds the walk even if the start is never met again, for instance because it
    // has left the folder. If Step leads from a to b, c and back to a, the third pass ends it.
    for (std::size_t tried = 0; tried < folder.files().size(); ++tried) {
        candidate = folder.Step(candidate, steps);
        if (SameFile(candidate, start)) break;
        const auto error = session.Open(candidate);
        if (!error) {
            engine::Log::Info("Trying {0}", candidate);
            if (!skipped.empty()) session.SetStatus("Skipped (not a level): " + skipped);
            return;
        }
        engine::Log::Info("Skipping {0}, not a level: {1}", FileName(candidate), error->ToString());
        skipped += skipped.empty() ? FileName(candidate) : ", " + FileName(candidate);
    }
    if (!skipped.empty()) session.SetStatus("No other level here; skipped " + skipped);
}

}  // namespace app
