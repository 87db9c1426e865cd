#pragma once

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

// A class-wide reference to a single live service object (one that registers itself when it
// starts and survives scene changes). It reads as empty once the object is destroyed, like Ref.
// Calls and reads through an empty reference are logged as errors and ignored, so a caller that
// runs before the service exists, or after it is gone, never crashes.
template <class T>
class InstanceRef {
public:
    // name: how the log names the reference, e.g. "Admod.instance".
    explicit InstanceRef(std::string name) : name_(std::move(name)) {}

    T* Get() const { return target_.Get(); }
    explicit operator bool() const { return target_.Get() != nullptr; }
    bool operator==(const T* other) const { return target_.Get() == other; }
    void Set(T* target) { target_ = Ref<T>(target); }
    void Reset() { target_.Reset(); }

    // The start of a service kept across scenes: the first candidate becomes the instance and
    // survives scene changes; a later one (its scene loaded again) asks for its own destruction.
    // Returns whether the candidate is the instance, so a duplicate can stop right there.
    bool Claim(T& candidate) {
        engine::GameObject& object = candidate.gameObject();
        if (target_.Get() != nullptr) {
            object.world().Destroy(object);
            return false;
        }
        Set(&candidate);
        object.world().DontDestroyOnLoad(object);
        return true;
    }
    const std::string& name() const { return name_; }

    // Calls the operation on the live object; with none, logs and does nothing.
    template <class... Params, class... Args>
    void Call(void (T::*operation)(Params...), Args&&... args) const {
        if (T* target = Live()) (target->*operation)(std::forward<Args>(args)...);
    }

    // A field of the live object, or the fallback (logged) when there is none.
    template <class V>
    V Read(V T::*field, V fallback) const {
        if (T* target = Live()) return target->*field;
        return fallback;
    }

private:
    T* Live() const {
        T* target = target_.Get();
        if (target == nullptr) Log::Error("{0} is empty: the call is ignored", name_);
        return target;
    }

    std::string name_;
    Ref<T> target_;
};

}  // namespace engine
