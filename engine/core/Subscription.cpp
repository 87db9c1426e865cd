#include "engine/core/Subscription.h"

#include <atomic>

namespace engine::detail {

// Atomic: the solver runs a runtime on each of several threads.
SubscriptionId NextSubscriptionId() {
    static std::atomic<SubscriptionId> last{0};
    return ++last;
}

}  // namespace engine::detail
