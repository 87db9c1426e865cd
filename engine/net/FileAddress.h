#pragma once

#include <cstddef>
#include <string>

#include "engine/net/WebClient.h"

namespace engine {

// A file:// address read whole, as a web client answers it: refuses anything but a regular file
// (a FIFO or a device could block the reader or never end) and anything over the cap.
WebResponse ReadFileAddress(const std::string& address, std::size_t cap);

// The error text of an answer over the cap.
std::string TooLargeError(std::size_t cap);

}  // namespace engine
