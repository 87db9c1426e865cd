#pragma once

#include "engine/net/Reachability.h"

namespace platform {

// The browser's word: navigator.onLine, which the browser keeps up to date itself, so asking
// every frame costs nothing.
class OnlineReachability final : public engine::Reachability {
public:
    bool IsReachable() override;
};

}  // namespace platform
