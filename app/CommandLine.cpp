#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

#include "app/UsageError.h"

namespace app {

namespace {

// Bounds beyond this are no bound a user needs to hear of.
constexpr double kMostSecondsWorthSaying = 1e9;

// A lone "-" counts as an operand, while a negative number such as "-5" counts as an option.
bool LooksLikeOption(const std::string& argument) { return argument.size() > 1 && argument.front() == '-'; }

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

CommandLine::CommandLine(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

bool CommandLine::TakeFlag(std::string_view name) {
    // Erases every repeat, so a flag given twice leaves nothing behind for Finish to reject.
    const auto removed = std::erase(arguments_, std::string(name));
    return removed > 0;
}

std::optional<std::string> CommandLine::TakeValue(std::string_view name) {
    const std::string prefix = std::string(name) + "=";
    std::optional<std::string> value;
    for (auto at = arguments_.begin(); at != arguments_.end();) {
        // "--frames=" yields an empty string, which differs from the nullopt of an option that was
        // not given.
        if (at->starts_with(prefix)) {
            value = at->substr(prefix.size());
            at = arguments_.erase(at);
        } else if (*at == name) {
            if (std::next(at) == arguments_.end()) throw UsageError("option " + Quoted(name) + " needs a value");
            // The next argument is the value even if it starts with a dash, so "--input --frames"
            // reads "--frames" as the path.
            value = *std::next(at);
            // Option and value go together, and erase returns the element after them, so the loop
            // must not advance here as well.
            at = arguments_.erase(at, std::next(at, 2));
        } else {
            ++at;
        }
    }
    return value;
}

std::optional<long> CommandLine::TakeInteger(std::string_view name, long minimum, long maximum) {
    const auto text = TakeValue(name);
    if (!text) return std::nullopt;
    long number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // Stopping before the end rejects "12x". Empty text and numbers too large for a long set the
    // error code, so they get this message too, not the range ones.
    if (error != std::errc() || stop != end) {
        throw UsageError("option " + Quoted(name) + " needs a whole number, not " + Quoted(*text));
    }
    if (number < minimum) {
        throw UsageError("option " + Quoted(name) + " must be at least " + std::to_string(minimum));
    }
    if (number > maximum) {
        throw UsageError("option " + Quoted(name) + " must be at most " + std::to_string(maximum));
    }
    return number;
}

std::optional<CommandLine::Size> CommandLine::TakeSize(std::string_view name, int most) {
    const auto text = TakeValue(name);
    if (!text) return std::nullopt;
    const auto side = [&](const char* from, const char* to, int& value) {
        const auto [stop, error] = std::from_chars(from, to, value);
        return error == std::errc() && stop == to && value >= 1 && value <= most;
    };
    const std::size_t cross = text->find('x');
    Size size;
    const char* begin = text->data();
    const char* end = begin + text->size();
    if (cross == std::string::npos || !side(begin, begin + cross, size.width) || !side(begin + cross + 1, end, size.height)) {
        throw UsageError("option " + Quoted(name) + " needs a size WxH in pixels, each side 1 to " + std::to_string(most) +
                         ", not " + Quoted(*text));
    }
    return size;
}

std::optional<double> CommandLine::TakeSeconds(std::string_view name, double most) {
    const auto text = TakeValue(name);
    if (!text) return std::nullopt;
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(*text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The negated comparisons also reject NaN, which fails every ordering test. Empty text passes
    // the length test, since both sides are 0, but its value is still 0.0 and is refused here.
    if (used != text->size() || !(value > 0.0) || !(value <= most)) {
        const std::string bound = most < kMostSecondsWorthSaying ? " and at most " + std::to_string(static_cast<long>(most)) : "";
        throw UsageError("option " + Quoted(name) + " takes a number of seconds greater than 0" + bound + ", not " + Quoted(*text));
    }
    return value;
}

std::vector<std::string> CommandLine::TakeOperands() {
    std::vector<std::string> operands;
    // The predicate also collects: each operand is copied out before its slot is removed or
    // overwritten.
    std::erase_if(arguments_, [&operands](const std::string& argument) {
        if (LooksLikeOption(argument)) return false;
        operands.push_back(argument);
        return true;
    });
    return operands;
}

// After TakeOperands just options can be left. A command that skips that call has its plain
// arguments reported as unexpected.
void CommandLine::Finish() const {
    if (arguments_.empty()) return;
    const std::string& first = arguments_.front();
    if (LooksLikeOption(first)) throw UsageError("unknown option " + Quoted(first));
    throw UsageError("unexpected argument " + Quoted(first));
}

}  // namespace app
