#pragma once

#include <string>

namespace engine {

// Hands an address to the system's browser (or store). Only http and https addresses reach a
// back end; Network refuses everything else before.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Returns false, after logging, when the address could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
