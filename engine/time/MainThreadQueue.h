#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Worker threads post their completions here; the runtime runs them on the main thread at the
// start of the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> task);
    // Runs what was posted before the call; tasks posted meanwhile wait for the next drain.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
