#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

// Reached only through a dereference of an empty Ref, which is a programming error: logs it and
// stops the program rather than leave the outcome undefined.
[[noreturn]] void DereferencedEmptyRef();

// A weak reference that reads as empty once its target has been destroyed (at the end of the
// frame in which Destroy was called). Resolve it on every use; never keep the raw pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit on purpose, like assigning a reference in an editor
        if (target != nullptr) {
            link_ = static_cast<const Object*>(target)->Link();
            raw_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return link_ && link_->target != nullptr ? raw_ : nullptr; }
    // Callers test the Ref first (`if (ref) ref->...`); the check here makes an unchecked use
    // a defined stop, and lets the compiler see that the pointer it hands out is never null.
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* target = Get();
        if (target == nullptr) DereferencedEmptyRef();
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        link_.reset();
        raw_ = nullptr;
    }

private:
    std::shared_ptr<ObjectLink> link_;
    T* raw_ = nullptr;
};

}  // namespace engine
