/*
 * Logs the misuse before aborting, so the log tells why the program stopped.
 */
#include "engine/core/Ref.h"

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

void DereferencedEmptyRef() {
    Log::Error("A reference to a destroyed or missing object was used without a check");
    std::abort();
}

}  // namespace engine
