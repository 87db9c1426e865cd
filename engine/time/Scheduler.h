#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

// Delayed calls and step-by-step routines, each owned by a behaviour: when the owner is
// destroyed, its calls and routines are dropped without running. Game-time waits freeze while
// the time scale is 0. Nothing else cancels them.
class Scheduler {
public:
    using Id = std::uint64_t;

    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Id Invoke(Behaviour& owner, float delaySeconds, std::function<void()> call);
    // Runs the routine at once up to its first wait.
    Id StartRoutine(Behaviour& owner, Routine routine);
    void Cancel(Id id);
    void CancelAll(const Behaviour& owner);

    // Runs every call and resumes every routine that is due; the runtime calls it once a frame.
    void Tick();
    std::size_t PendingCount() const;

private:
    struct Entry {
        Id id = 0;
        Ref<Behaviour> owner;
        RoutineWait::Kind kind = RoutineWait::Kind::GameSeconds;
        double deadline = 0.0;
        long long frame = 0;
        std::function<void()> call;
        Routine::Handle routine;
        bool finished = false;
        bool running = false;   // inside its own resume: cannot be destroyed yet
        bool cancelled = false;
    };
    void Cancel(Entry& entry);

    void Arm(Entry& entry, const RoutineWait& wait) const;
    bool Due(const Entry& entry) const;
    void Resume(Entry& entry);
    static void Finish(Entry& entry);

    const Time& time_;
    // A deque keeps references to entries valid while a running routine starts new ones.
    std::deque<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace engine
