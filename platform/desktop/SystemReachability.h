#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/net/Reachability.h"

namespace platform {

// The desktop's answer: reachable when an interface other than loopback is up and running and
// the kernel has a route through it (IPv4 or IPv6). The answer is kept for a second, since
// callers ask every frame. SetForcedOffline (the play command's --offline) makes it unreachable.
class SystemReachability final : public engine::Reachability {
public:
    // procNet: where the kernel's route tables are read (tests point it at a folder of their own).
    explicit SystemReachability(std::filesystem::path procNet = "/proc/net");

    bool IsReachable() override;
    void SetForcedOffline(bool offline) { forcedOffline_ = offline; }

    // The check itself, without the cache.
    bool HasRoutedInterface() const;

private:
    std::filesystem::path procNet_;
    std::atomic<bool> forcedOffline_ = false;
    std::optional<std::chrono::steady_clock::time_point> checkedAt_;
    bool lastAnswer_ = false;
};

}  // namespace platform
