#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// What a suspended routine waits for. The scheduler reads it when deciding to resume.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;  // duration asked for; the scheduler turns it into a deadline
};

// A step-by-step routine: a C++20 coroutine that awaits WaitForSeconds, WaitForSecondsRealtime
// or NextFrame. Start it with Scheduler::StartRoutine, which ties it to an owner behaviour.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool waitChanged = false;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().wait = wait;
        handle.promise().waitChanged = true;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of scaled game time (frozen while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    detail::RoutineAwaiter operator co_await() const { return {{RoutineWait::Kind::GameSeconds, seconds}}; }
};

struct WaitForSecondsRealtime {
    float seconds;
    detail::RoutineAwaiter operator co_await() const { return {{RoutineWait::Kind::RealSeconds, seconds}}; }
};

struct NextFrame {
    detail::RoutineAwaiter operator co_await() const { return {{RoutineWait::Kind::NextFrame, 0.0}}; }
};

}  // namespace engine
