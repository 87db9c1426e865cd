#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

class Collider;
class GameObject;
class Runtime;
class Transform;

// A component attached to a game object. The runtime calls the virtual callbacks; a behaviour
// only receives OnEnable/OnDisable while its object is active in the hierarchy, Awake once,
// Start once before its first Update or FixedUpdate.
class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return enabledState_; }
    bool started() const { return started_; }

    // Edit-time step: runs when content is authored or loaded, before Awake.
    virtual void OnValidate() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults mark the behaviour as not needing them, so that the frame stops calling
    // them: most behaviours override neither.
    virtual void Update() { skipsUpdate_ = true; }
    virtual void FixedUpdate() { skipsFixedUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

protected:
    // Subscribes to `event` until this behaviour is next disabled, or destroyed, whichever comes
    // first: called from OnEnable, it keeps the rule that a class listens while it is enabled
    // without a remove to write. The id ends it earlier; a stale id changes nothing.
    template <class C, class... Args>
    SubscriptionId Subscribe(Event<Args...>& event, void (C::*method)(std::type_identity_t<Args>...)) {
        static_assert(std::is_base_of_v<Behaviour, C>);
        return whileEnabled_.Add(event.Subscribe(static_cast<C*>(this), method));
    }
    template <class... Args>
    SubscriptionId Subscribe(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> callback) {
        return whileEnabled_.Add(event.Subscribe(std::move(callback)));
    }
    void Unsubscribe(SubscriptionId id) { whileEnabled_.Release(id); }

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enabledState_ = false;  // OnEnable delivered without a matching OnDisable
    bool started_ = false;
    bool destroyQueued_ = false;
    bool skipsUpdate_ = false;
    bool skipsFixedUpdate_ = false;
    // In the world's lists of behaviours to update or to step: leaving needs no search of a list
    // the behaviour is not in (most are in neither, and a world torn down leaves them all).
    bool inUpdating_ = false;
    bool inFixedUpdating_ = false;
    bool destroyed_ = false;  // OnDestroy delivered
    Subscriptions whileEnabled_;  // released right after OnDisable
};

}  // namespace engine
