#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The arguments after a subcommand's name. A command takes the options it knows, then its
// operands, then calls Finish, so that anything left over is reported rather than ignored.
// Problems are thrown as UsageError.
class CommandLine {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    explicit CommandLine(std::vector<std::string> arguments);

    // Whether "--name" was given.
    bool TakeFlag(std::string_view name);
    // The value of "--name VALUE" or "--name=VALUE"; given more than once, the last one counts.
    std::optional<std::string> TakeValue(std::string_view name);
    // An integer value from `minimum` to `maximum`.
    std::optional<long> TakeInteger(std::string_view name, long minimum, long maximum = std::numeric_limits<long>::max());
    // A number of seconds greater than 0 and at most `most`.
    std::optional<double> TakeSeconds(std::string_view name, double most);
    // A screen size "WxH" in pixels, each side from 1 to `most`.
    std::optional<Size> TakeSize(std::string_view name, int most);
    // What is left that does not look like an option, in order.
    std::vector<std::string> TakeOperands();
    void Finish() const;

private:
    std::vector<std::string> arguments_;
};

}  // namespace app
