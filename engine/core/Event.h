#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// An ordered list of callbacks. Add appends; Remove takes out the last entry equal to the given
// object and member function; Raise calls the entries in order and does nothing when empty.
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
    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        std::shared_ptr<ObjectLink> link;
        if constexpr (std::is_base_of_v<Object, C>) link = static_cast<const Object*>(owner)->Link();
        auto& entries = Mutable();
        std::erase_if(entries, [](const Entry& e) { return !e.Live(); });
        entries.push_back(Entry{owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); },
                                std::move(link)});
    }

    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        auto key = KeyOf(method);
        auto& entries = Mutable();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->owner == owner && it->key == key) {
                entries.erase(std::next(it).base());
                return;
            }
        }
    }

    // A callback with no member identity; `token` identifies it for removal.
    void Add(const void* token, std::function<void(Args...)> callback) {
        Mutable().push_back(Entry{token, {}, std::move(callback), nullptr});
    }
    void Remove(const void* token) {
        auto& entries = Mutable();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->owner == token && it->key == MethodKey{}) {
                entries.erase(std::next(it).base());
                return;
            }
        }
    }

    void Raise(Args... args) const {
        if (!entries_ || entries_->empty()) return;
        std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
        for (const Entry& entry : *snapshot) {
            if (entry.Live()) entry.call(args...);
        }
    }

    // Entries whose subscriber still exists.
    std::size_t Count() const {
        if (!entries_) return 0;
        std::size_t live = 0;
        for (const Entry& entry : *entries_) live += entry.Live() ? 1 : 0;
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

        bool Live() const { return !subscriber || subscriber->target != nullptr; }
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey::bytes));
        MethodKey key;
        std::memcpy(key.bytes, &method, sizeof(M));
        return key;
    }

    // Copy on write: a raise in progress keeps its own reference to the old list.
    std::vector<Entry>& Mutable() {
        if (!entries_) {
            entries_ = std::make_shared<std::vector<Entry>>();
        } else if (entries_.use_count() > 1) {
            entries_ = std::make_shared<std::vector<Entry>>(*entries_);
        }
        return *entries_;
    }

    std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace engine
