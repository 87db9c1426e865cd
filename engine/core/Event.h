#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

// An ordered list of callbacks. Add appends; Remove takes out the last entry equal to the given
// object and member function; Raise calls the entries in order and does nothing when empty.
// Subscribe adds like Add and hands back a Subscription that takes out exactly that entry when it
// is released or destroyed, so an owner that keeps the handle cannot forget the remove
// (Behaviour::Subscribe keeps it until the behaviour is disabled). Add without a handle is for
// wiring that lasts as long as the event itself: scene bindings, an advert's own handlers.
//
// A subscriber that is an Object (a behaviour, a game object) is held weakly: once it is destroyed
// its entries are skipped and dropped, so a subscription never outlives its subscriber.
//
// Raise walks a snapshot: a callback that adds or removes entries changes the list for the next
// raise only, so no remaining entry is skipped and nothing dangles. The list is copied only when
// it is changed during a raise.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        Insert(MemberEntry(owner, method));
    }

    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        RemoveLast(owner, KeyOf(method));
    }

    // A callback with no member identity; `token` identifies it for removal.
    void Add(const void* token, std::function<void(Args...)> callback) {
        Insert(Entry{token, {}, std::move(callback), nullptr, 0});
    }
    void Remove(const void* token) { RemoveLast(token, MethodKey{}); }

    template <class C>
    [[nodiscard]] Subscription Subscribe(C* owner, void (C::*method)(Args...)) {
        return HandleFor(Insert(MemberEntry(owner, method)));
    }
    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> callback) {
        return HandleFor(Insert(Entry{nullptr, {}, std::move(callback), nullptr, 0}));
    }

    void Raise(Args... args) const {
        if (!list_ || !list_->entries || list_->entries->empty()) return;
        std::shared_ptr<const std::vector<Entry>> snapshot = list_->entries;
        for (const Entry& entry : *snapshot) {
            if (entry.Live()) entry.call(args...);
        }
    }

    // Entries whose subscriber still exists.
    std::size_t Count() const {
        if (!list_ || !list_->entries) return 0;
        std::size_t live = 0;
        for (const Entry& entry : *list_->entries) live += entry.Live() ? 1 : 0;
        return live;
    }

private:
    struct MethodKey {
        unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const MethodKey& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
    };
    struct Entry {
        const void* owner;
        MethodKey key;
        std::function<void(Args...)> call;
        std::shared_ptr<ObjectLink> subscriber;  // set when the owner is an Object
        SubscriptionId id;

        bool Live() const { return !subscriber || subscriber->target != nullptr; }
    };

    // The entries behind a stable address that handles can hold weakly.
    struct List final : detail::SubscriptionSource {
        std::shared_ptr<std::vector<Entry>> entries;

        // Copy on write: a raise in progress keeps its own reference to the old list.
        std::vector<Entry>& Mutable() {
            if (!entries) {
                entries = std::make_shared<std::vector<Entry>>();
            } else if (entries.use_count() > 1) {
                entries = std::make_shared<std::vector<Entry>>(*entries);
            }
            return *entries;
        }
        void Drop(SubscriptionId id) override {
            std::erase_if(Mutable(), [id](const Entry& e) { return e.id == id; });
        }
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey::bytes));
        MethodKey key;
        std::memcpy(key.bytes, &method, sizeof(M));
        return key;
    }

    template <class C>
    static Entry MemberEntry(C* owner, void (C::*method)(Args...)) {
        std::shared_ptr<ObjectLink> link;
        if constexpr (std::is_base_of_v<Object, C>) link = static_cast<const Object*>(owner)->Link();
        return Entry{owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); }, std::move(link), 0};
    }

    std::vector<Entry>& Mutable() {
        if (!list_) list_ = std::make_shared<List>();
        return list_->Mutable();
    }

    SubscriptionId Insert(Entry entry) {
        auto& entries = Mutable();
        std::erase_if(entries, [](const Entry& e) { return !e.Live(); });
        entry.id = detail::NextSubscriptionId();
        entries.push_back(std::move(entry));
        return entries.back().id;
    }

    void RemoveLast(const void* owner, const MethodKey& key) {
        auto& entries = Mutable();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->owner == owner && it->key == key) {
                entries.erase(std::next(it).base());
                return;
            }
        }
    }

    Subscription HandleFor(SubscriptionId id) { return Subscription(list_, id); }

    std::shared_ptr<List> list_;
};

}  // namespace engine
