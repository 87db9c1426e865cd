#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Names one entry of one Event. Ids are never reused (a process-wide count), so a stale id or
// handle can never take out a newer entry that happens to sit where its own one was.
using SubscriptionId = std::uint64_t;

namespace detail {

// What a handle releases its entry through; implemented by Event's list.
class SubscriptionSource {
public:
    virtual ~SubscriptionSource() = default;
    virtual void Drop(SubscriptionId id) = 0;
};

SubscriptionId NextSubscriptionId();

}  // namespace detail

// A handle that owns one entry of an Event and takes it out when it is released, replaced or
// destroyed. It holds the event weakly: an event that is gone first leaves nothing to release.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SubscriptionSource> source, SubscriptionId id)
        : source_(std::move(source)), id_(id) {}
    Subscription(Subscription&& other) noexcept : source_(std::move(other.source_)), id_(other.id_) { other.id_ = 0; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            source_ = std::move(other.source_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }

    void Release() {
        if (id_ == 0) return;
        if (auto source = source_.lock()) source->Drop(id_);
        source_.reset();
        id_ = 0;
    }
    SubscriptionId id() const { return id_; }
    // Holds an entry that has not been released (its event may have gone meanwhile).
    bool held() const { return id_ != 0; }

private:
    std::weak_ptr<detail::SubscriptionSource> source_;
    SubscriptionId id_ = 0;
};

// Handles released together: a behaviour's while it is enabled, a level's while it is live.
class Subscriptions {
public:
    SubscriptionId Add(Subscription subscription) {
        const SubscriptionId id = subscription.id();
        held_.push_back(std::move(subscription));
        return id;
    }
    // Early release of one; an id already released (or never here) changes nothing.
    void Release(SubscriptionId id) {
        std::erase_if(held_, [id](const Subscription& s) { return s.id() == id; });
    }
    // Newest first, the reverse of the order they were taken.
    void Clear() {
        std::vector<Subscription> releasing = std::move(held_);
        held_.clear();
        while (!releasing.empty()) releasing.pop_back();
    }
    std::size_t size() const { return held_.size(); }
    ~Subscriptions() { Clear(); }
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) = default;
    Subscriptions& operator=(Subscriptions&&) = default;

private:
    std::vector<Subscription> held_;
};

}  // namespace engine
