/*
 * Keeps delayed calls and coroutines as entries in one deque and runs them against the clocks in
 * time_. Arm stamps an entry with its deadline or frame, and Due compares that stamp with the
 * clocks. Tick makes a due call once, or resumes a due routine, which is then armed again with its
 * next wait. Finish frees an entry's work and marks it; Tick removes marked entries after its
 * loop.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Game time accumulates frame deltas; a wait of 0.4 s must not slip a frame on rounding.
constexpr double kDeadlineSlack = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    for (Entry& entry : entries_) Finish(entry);
}

void Scheduler::Arm(Entry& entry, const RoutineWait& wait) const {
    entry.kind = wait.kind;
    // A NextFrame wait armed in frame 10 is due from frame 11, so a second Tick within frame 10
    // would not resume it.
    entry.frame = time_.frameCount;
    switch (wait.kind) {
        // Counted from now, not from the previous deadline: a routine due at 2.40 but resumed at
        // 2.41 ends its next 0.4 s wait at 2.81.
        case RoutineWait::Kind::GameSeconds: entry.deadline = time_.time + wait.seconds; break;
        case RoutineWait::Kind::RealSeconds: entry.deadline = time_.unscaledTime + wait.seconds; break;
        case RoutineWait::Kind::NextFrame: entry.deadline = 0.0; break;
    }
}

Scheduler::Id Scheduler::Invoke(Behaviour& owner, float delaySeconds, std::function<void()> call) {
    Entry entry;
    entry.id = nextId_++;
    entry.owner = Ref<Behaviour>(owner);
    entry.call = std::move(call);
    Arm(entry, {RoutineWait::Kind::GameSeconds, delaySeconds});
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

Scheduler::Id Scheduler::StartRoutine(Behaviour& owner, Routine routine) {
    Entry entry;
    entry.id = nextId_++;
    entry.owner = Ref<Behaviour>(owner);
    entry.routine = routine.Release();
    // An empty routine gives 0, which matches no entry because ids start at 1.
    if (!entry.routine) return 0;
    const Id id = entry.id;
    Resume(entry);
    // A routine that ends before its first wait is never stored, so cancelling its id does
    // nothing.
    if (!entry.finished) entries_.push_back(std::move(entry));
    return id;
}

void Scheduler::Cancel(Entry& entry) {
    if (entry.running) {
        // A coroutine frame must not be destroyed while it executes; Resume sees the flag once the
        // routine suspends and finishes it then.
        entry.cancelled = true;
    } else {
        Finish(entry);
    }
}

void Scheduler::Cancel(Id id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) Cancel(entry);
    }
}

void Scheduler::CancelAll(const Behaviour& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner.Get() == &owner) Cancel(entry);
    }
}

bool Scheduler::Due(const Entry& entry) const {
    switch (entry.kind) {
        case RoutineWait::Kind::GameSeconds: return time_.time + kDeadlineSlack >= entry.deadline;
        case RoutineWait::Kind::RealSeconds: return time_.unscaledTime + kDeadlineSlack >= entry.deadline;
        case RoutineWait::Kind::NextFrame: return time_.frameCount > entry.frame;
    }
    return false;
}

void Scheduler::Resume(Entry& entry) {
    auto& promise = entry.routine.promise();
    promise.waitChanged = false;
    entry.running = true;
    entry.routine.resume();
    entry.running = false;
    if (entry.cancelled || entry.routine.done()) {
        Finish(entry);
        return;
    }
    Arm(entry, promise.wait);
}

void Scheduler::Finish(Entry& entry) {
    if (entry.routine) entry.routine.destroy();
    // Clearing the handle makes a second Finish harmless, which the destructor relies on for
    // entries already finished.
    entry.routine = {};
    entry.call = nullptr;
    entry.finished = true;
}

void Scheduler::Tick() {
    // Entries added by the calls below wait for the next tick.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.finished) continue;
        if (!entry.owner) {  // the owner is gone: drop without running
            Finish(entry);
            continue;
        }
        if (!Due(entry)) continue;
        if (entry.routine) {
            Resume(entry);
        } else {
            auto call = std::move(entry.call);
            // Finished before the call runs, so a callback that cancels its own id or reads
            // PendingCount finds this entry already done.
            Finish(entry);
            call();
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.finished; }),
                   entries_.end());
}

std::size_t Scheduler::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.finished; }));
}

}  // namespace engine
