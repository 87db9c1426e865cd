#pragma once

#include "engine/core/Event.h"

namespace engine {

// A plain value that tells when it changes: assigned and read like the value itself, it raises
// `changed` with the new value whenever an assignment makes it different.
template <class T>
class WatchedValue {
public:
    WatchedValue(T value = T{}) : value_(value) {}  // NOLINT: stands in for a plain T

    WatchedValue& operator=(T value) {
        if (value == value_) return *this;
        value_ = value;
        changed.Raise(value_);
        return *this;
    }
    operator T() const { return value_; }  // NOLINT: reads as the plain value
    T get() const { return value_; }

    Event<T> changed;

private:
    T value_;
};

}  // namespace engine
