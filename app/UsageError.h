#pragma once

#include <stdexcept>

namespace app {

// Arguments a command cannot use; the launcher prints the message and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
