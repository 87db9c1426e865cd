#pragma once

#include <atomic>

#include "engine/net/Reachability.h"

namespace engine {

// Reachability as a script or a test says it is.
class ScriptedReachability final : public Reachability {
public:
    explicit ScriptedReachability(bool reachable = true) : reachable_(reachable) {}
    bool IsReachable() override { return reachable_; }
    void Set(bool reachable) { reachable_ = reachable; }

private:
    std::atomic<bool> reachable_;
};

}  // namespace engine
