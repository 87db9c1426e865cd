/*
 * Hands tasks between threads through one vector guarded by a mutex.
 */
#include "engine/time/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets the tasks run without the lock, so a task may call Post without
        // deadlocking on mutex_.
        running.swap(tasks_);
    }
    for (auto& task : running) task();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

}  // namespace engine
