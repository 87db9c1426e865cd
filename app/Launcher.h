#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "app/Command.h"

namespace app {

// The binary's front door: --help and --version, choosing the subcommand from the table, and
// turning what goes wrong into a message on standard error and an exit status (2 for unusable
// arguments, 1 for a failure).
class Launcher {
public:
    explicit Launcher(std::span<const CommandEntry> commands) : commands_(commands) {}

    int Run(int argc, char** argv) const;

private:
    const CommandEntry* Find(std::string_view name) const;
    int RunCommand(const CommandEntry& entry, CommandLine& arguments) const;
    void PrintUsage(std::ostream& out) const;
    void PrintCommandHelp(const CommandEntry& entry) const;

    std::span<const CommandEntry> commands_;
};

}  // namespace app
