#pragma once

namespace engine {

// Whether the device can reach the network right now. Asked often (some callers ask every
// frame), so an answer must be cheap.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() = 0;
};

}  // namespace engine
