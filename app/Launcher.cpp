#include "app/Launcher.h"

#include <algorithm>
#include <exception>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "app/UsageError.h"
#include "engine/storage/FileWriter.h"

namespace app {

int Launcher::Run(int argc, char** argv) const {
    if (argc < 2) {
        // Usage shown for a missing command goes to standard error, while usage that was asked for
        // goes to standard output.
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    if (first == "--version") {
        std::cout << "loolines " << LOOLINES_VERSION << '\n';
        return 0;
    }
    const CommandEntry* entry = Find(first);
    if (entry == nullptr) {
        const char* kind = first.starts_with('-') ? "option" : "command";
        std::cerr << "loolines: unknown " << kind << " '" << first << "' (see 'loolines --help')\n";
        return 2;
    }
    CommandLine arguments(std::vector<std::string>(argv + 2, argv + argc));
    // Help is looked for before the command sees its arguments, so it wins over mistakes elsewhere
    // on the line: "check --nonsense --help" prints the help and returns 0.
    if (arguments.TakeFlag("--help") || arguments.TakeFlag("-h")) {
        PrintCommandHelp(*entry);
        return 0;
    }
    return RunCommand(*entry, arguments);
}

// The pointer refers into the command table, so it is valid as long as the table is unchanged;
// nullptr means no such name.
const CommandEntry* Launcher::Find(std::string_view name) const {
    const auto found = std::ranges::find(commands_, name, &CommandEntry::name);
    return found == commands_.end() ? nullptr : &*found;
}

int Launcher::RunCommand(const CommandEntry& entry, CommandLine& arguments) const {
    const engine::FinishFileWritesOnExit finishWrites;  // a command ends once what it wrote is on disk
    try {
        return entry.create()->Run(arguments);
    } catch (const UsageError& error) {
        std::cerr << "loolines " << entry.name << ": " << error.what() << " (see 'loolines " << entry.name
                  << " --help')\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "loolines " << entry.name << ": " << error.what() << '\n';
        return 1;
    }
}

void Launcher::PrintUsage(std::ostream& out) const {
    out << "usage: loolines <command> [options]\n"
           "       loolines --help | --version\n"
           "\n"
           "commands:\n";
    std::size_t width = 0;
    for (const auto& entry : commands_) width = std::max(width, entry.name.size());
    for (const auto& entry : commands_) {
        // The width applies to the name alone and resets after it. With a longest name of 7
        // characters, names fill 9 columns, so the summaries line up two spaces after the longest.
        out << "  " << std::left << std::setw(static_cast<int>(width) + 2) << entry.name << entry.summary << '\n';
    }
    out << "\n'loolines <command> --help' shows the options of a command.\n";
}

void Launcher::PrintCommandHelp(const CommandEntry& entry) const {
    std::cout << "usage: loolines " << entry.name;
    if (!entry.synopsis.empty()) std::cout << ' ' << entry.synopsis;
    std::cout << "\n\n" << entry.summary << '\n';
    // The option text is printed without a line end of its own, so a command's kOptions must bring
    // its own newlines.
    if (!entry.options.empty()) std::cout << "\noptions:\n" << entry.options;
}

}  // namespace app
