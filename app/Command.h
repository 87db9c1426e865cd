#pragma once

#include <memory>
#include <string_view>

#include "app/CommandLine.h"

namespace app {

// One subcommand of the loolines binary. Run returns the exit status; unusable arguments are
// thrown as UsageError, failures as other exceptions.
class Command {
public:
    virtual ~Command() = default;
    virtual int Run(CommandLine& arguments) = 0;
};

// A row of the launcher's table. Each command class names itself and describes its arguments
// in static members, so that adding a command is one line in the table:
//   static constexpr std::string_view kName, kSynopsis, kSummary, kOptions;
struct CommandEntry {
    std::string_view name;
    std::string_view synopsis;  // the arguments after the name, for the usage line
    std::string_view summary;   // one line for the command list
    std::string_view options;   // one option a line, for the command's own --help
    std::unique_ptr<Command> (*create)();

    template <class T>
    static constexpr CommandEntry Of() {
        return {T::kName, T::kSynopsis, T::kSummary, T::kOptions,
                []() -> std::unique_ptr<Command> { return std::make_unique<T>(); }};
    }
};

}  // namespace app
