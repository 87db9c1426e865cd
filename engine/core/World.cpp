#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace engine {

World::World(Runtime& runtime) : runtime_(runtime) {}

World::~World() {
    // Set first, because NoteActive then stays silent for everything destroyed below.
    tearingDown_ = true;
    // Tear down with the usual callbacks so that behaviours unregister from the services.
    while (!roots_.empty()) DestroyNow(*roots_.back());
}

GameObject& World::CreateObject(std::string name) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    object->live_ = true;
    GameObject& ref = *object;
    roots_.push_back(std::move(object));
    // The object has no components or children yet, so there is nothing to awaken and only the
    // event is due.
    NoteActive(ref, true);
    return ref;
}

GameObject& World::Instantiate(const Prefab& prefab, GameObject* parent) {
    auto root = std::make_unique<GameObject>(*this, prefab.name());
    // An empty prefab still yields an object, bare except for its name.
    if (prefab) prefab.Build(*root);
    GameObject& ref = *root;
    if (parent != nullptr) {
        parent->AdoptChild(std::move(root));
    } else {
        roots_.push_back(std::move(root));
    }
    MakeLive(ref);
    return ref;
}

GameObject& World::Instantiate(const Prefab& prefab, const Vec3& position) {
    auto root = std::make_unique<GameObject>(*this, prefab.name());
    if (prefab) prefab.Build(*root);
    // Placed before MakeLive, so Awake and OnEnable already see the final position.
    root->transform().SetPosition(position);
    GameObject& ref = *root;
    roots_.push_back(std::move(root));
    MakeLive(ref);
    return ref;
}

void World::MakeLive(GameObject& root) {
    // The whole subtree exists before any callback runs, so a root's OnEnable finds its children.
    auto markLive = [](auto& self, GameObject& o) -> void {
        o.live_ = true;
        for (auto& child : o.children_) self(self, *child);
    };
    // Runs in four steps: mark live, validate, activate, announce. OnValidate therefore reaches
    // inactive objects too, while Awake waits until the object is active in the hierarchy.
    // Listeners of Instantiated hear of the root after its Awake and OnEnable calls.
    markLive(markLive, root);
    ValidateTree(root);
    if (root.activeInHierarchy()) ActivateTree(root);
    Instantiated.Raise(root);
}

void World::ValidateTree(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->OnValidate();
    for (std::size_t i = 0; i < object.children_.size(); ++i) ValidateTree(*object.children_[i]);
}

void World::ActivateTree(GameObject& object) {
    Ref<GameObject> guard(object);
    NoteActive(object, true);
    // Index loops: a callback may add components or children; they are activated here too.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // Checked again on each pass, since the previous callback may have deleted or deactivated
        // the object.
        if (!guard || !object.activeInHierarchy()) return;
        Behaviour& b = *object.components_[i];
        if (b.destroyQueued_) continue;
        if (!b.awakened_) {
            b.awakened_ = true;
            b.Awake();
        }
        // Awake may have switched the behaviour on or off itself, and OnBehaviourEnabledChanged
        // has then already called EnterEnabled; testing enabledState_ prevents a second entry in
        // the active list.
        if (b.enabled_ && !b.enabledState_ && object.activeInHierarchy()) EnterEnabled(b);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        if (!guard || !object.activeInHierarchy()) return;
        GameObject& child = *object.children_[i];
        if (child.activeSelf_) ActivateTree(child);
    }
}

void World::DeactivateTree(GameObject& object) {
    NoteActive(object, false);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour& b = *object.components_[i];
        if (b.enabledState_) LeaveEnabled(b);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        // A child that is switched off itself was already inactive, so its subtree has nothing to
        // leave.
        if (child.activeSelf_) DeactivateTree(child);
    }
}

void World::EnterEnabled(Behaviour& b) {
    b.enabledState_ = true;
    active_.push_back(&b);
    if (!b.skipsUpdate_) {
        updating_.push_back(&b);
        b.inUpdating_ = true;
    }
    if (!b.skipsFixedUpdate_) {
        fixedUpdating_.push_back(&b);
        b.inFixedUpdating_ = true;
    }
    if (!b.started_) pendingStarts_.emplace_back(b);
    b.OnEnable();
}

void World::LeaveEnabled(Behaviour& b) {
    b.enabledState_ = false;
    TakeOut(active_, b);
    if (b.inUpdating_) TakeOut(updating_, b);
    if (b.inFixedUpdating_) TakeOut(fixedUpdating_, b);
    b.inUpdating_ = false;
    b.inFixedUpdating_ = false;
    b.OnDisable();
    b.whileEnabled_.Clear();
}

void World::TakeOut(std::vector<Behaviour*>& list, Behaviour& b) {
    const auto it = std::find(list.begin(), list.end(), &b);
    if (it == list.end()) return;
    if (walking_) {
        *it = nullptr;
        holes_ = true;
    } else {
        list.erase(it);
    }
}

void World::OnComponentAttached(GameObject& object, Behaviour& behaviour) {
    // Components added while a prefab is being built stop here, because the root is not live yet;
    // ActivateTree awakens them later.
    if (!object.live_ || !object.activeInHierarchy()) return;
    behaviour.awakened_ = true;
    behaviour.Awake();
    if (behaviour.enabled_ && !behaviour.enabledState_ && object.activeInHierarchy()) EnterEnabled(behaviour);
}

void World::OnActiveChanged(GameObject& object, bool nowActiveInHierarchy) {
    if (nowActiveInHierarchy) {
        ActivateTree(object);
    } else {
        DeactivateTree(object);
    }
}

void World::OnCreatedLive(GameObject& object) {
    if (object.activeInHierarchy()) NoteActive(object, true);
}

void World::NoteActive(GameObject& object, bool active) {
    if (!tearingDown_) activeInHierarchyChanged.Raise(object, active);
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
    GameObject& object = b.gameObject();
    // On an inactive object only the flag changes, and ActivateTree reads it once the object
    // becomes active.
    if (!object.live_ || !object.activeInHierarchy() || b.destroyQueued_) return;
    if (b.enabled_ && !b.enabledState_) {
        if (!b.awakened_) {
            b.awakened_ = true;
            b.Awake();
        }
        EnterEnabled(b);
    } else if (!b.enabled_ && b.enabledState_) {
        LeaveEnabled(b);
    }
}

void World::Destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    // The queue holds a Ref, so an object deleted earlier along with its parent reads as empty and
    // is skipped.
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Behaviour& behaviour) {
    if (behaviour.destroyQueued_) return;
    behaviour.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(behaviour);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Only whole roots survive a scene change, so a child is lifted to the top first.
    if (object.parent() != nullptr) object.SetParent(nullptr, true);
    object.dontDestroyOnLoad_ = true;
}

void World::DestroyNow(GameObject& object) {
    Ref<GameObject> guard(object);
    RunDestroyCallbacks(object);
    if (guard) RemoveObject(object);
}

// Children before parents: a parent's OnDestroy may still rely on nothing below it. Callbacks may
// add components or children, or destroy objects (a scene load from OnDestroy), so the walk holds
// weak references and never an iterator into a list a callback can change; each callback runs at
// most once. Components added during the walk are removed with their object without callbacks.
void World::RunDestroyCallbacks(GameObject& object) {
    Ref<GameObject> guard(object);
    for (std::size_t i = 0; guard && i < object.children_.size(); ++i) RunDestroyCallbacks(*object.children_[i]);
    if (guard && object.activeInHierarchy()) NoteActive(object, false);
    std::vector<Ref<Behaviour>> components;
    if (guard) {
        for (const auto& c : object.components_) components.emplace_back(*c);
    }
    // All components leave the enabled state before the first OnDestroy, so every OnDisable
    // precedes every OnDestroy on the same object. The references are tested each time because a
    // callback may delete a component.
    for (auto& c : components) {
        if (c && c->enabledState_) LeaveEnabled(*c);
    }
    for (auto& c : components) {
        if (c && c->awakened_ && !c->destroyed_) {
            // Set before the call, so a nested teardown started from OnDestroy does not run it
            // again.
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
}

void World::RemoveObject(GameObject& object) {
    std::unique_ptr<GameObject> owned = object.parent() != nullptr ? object.parent()->DetachChild(object) : TakeRoot(object);
    owned.reset();
}

void World::DestroyComponentNow(Behaviour& b) {
    GameObject& object = b.gameObject();
    if (b.enabledState_) LeaveEnabled(b);
    if (b.awakened_ && !b.destroyed_) {
        b.destroyed_ = true;
        b.OnDestroy();
    }
    auto& list = object.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &b; }), list.end());
}

std::unique_ptr<GameObject> World::TakeRoot(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    // Ownership moves out before the slot is erased, so the object's destructor runs later, when
    // the list is consistent again.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::AddRoot(std::unique_ptr<GameObject> root) { roots_.push_back(std::move(root)); }

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

// A later request in the same frame replaces an earlier one.
void World::LoadScene(int buildIndex) { pendingScene_ = buildIndex; }

void World::LoadSceneNow(int buildIndex) {
    pendingScene_ = buildIndex;
    FinishSceneLoad();
}

void World::FinishSceneLoad() {
    // Needs pendingScene_ to be set. It is copied and cleared before any callback, so a LoadScene
    // call made by OnDestroy or by the builder stays pending for a later EndOfFrame.
    const int index = *pendingScene_;
    pendingScene_.reset();
    auto scene = scenes_.find(index);
    // An unregistered index leaves the current scene as it is.
    if (scene == scenes_.end()) return;
    // Collected first because DestroyNow changes roots_; a callback may also remove a root that is
    // still waiting here.
    std::vector<Ref<GameObject>> leaving;
    for (const auto& root : roots_) {
        if (!root->dontDestroyOnLoad_) leaving.emplace_back(*root);
    }
    for (auto& ref : leaving) {
        if (ref) DestroyNow(*ref);
    }
    activeScene_ = index;
    scene->second.builder(runtime_);
    sceneLoaded.Raise(index);
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& root : roots_) {
        // Looks at roots only, and passes over inactive ones.
        if (root->name() == name && root->activeInHierarchy()) return root.get();
    }
    return nullptr;
}

template <class Fn>
void World::Walk(std::vector<Behaviour*>& behaviours, bool Behaviour::*inList, Fn&& call) {
    const bool outer = walking_;
    walking_ = true;
    // Behaviours enabled during the walk are appended and wait for the next walk. The list is
    // only appended to or nulled meanwhile, so an index stays valid where an iterator would not;
    // a call that answers true takes its behaviour out (unless the call itself already took it
    // out, when it may have come back at the end).
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours[i];
        if (b != nullptr && call(*b) && behaviours[i] == b) {
            behaviours[i] = nullptr;
            holes_ = true;
            if (inList != nullptr) b->*inList = false;
        }
    }
    walking_ = outer;
    if (!walking_) Compact();
}

void World::Compact() {
    if (!holes_) return;
    holes_ = false;
    for (std::vector<Behaviour*>* list : {&active_, &updating_, &fixedUpdating_}) {
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    }
}

template <class Fn>
void World::WalkActive(Fn&& call) {
    Walk(active_, nullptr, [&call](Behaviour& b) {
        call(b);
        return false;
    });
}

void World::RunPendingStarts() {
    std::vector<Ref<Behaviour>> starting;
    // Swapped out, so behaviours enabled by a Start call queue up for the next run.
    starting.swap(pendingStarts_);
    for (auto& ref : starting) {
        Behaviour* b = ref.Get();
        // One disabled before its start is queued again when it is next enabled.
        if (b == nullptr || b->started_ || !b->enabledState_) continue;
        b->started_ = true;
        b->Start();
    }
}

// A behaviour found not to override the call (its first call was the empty default) leaves the
// list for good.
void World::RunFixedUpdates() {
    Walk(fixedUpdating_, &Behaviour::inFixedUpdating_, [](Behaviour& b) {
        if (b.started_) b.FixedUpdate();
        return b.skipsFixedUpdate_;
    });
}

void World::RunUpdates() {
    Walk(updating_, &Behaviour::inUpdating_, [](Behaviour& b) {
        if (b.started_) b.Update();
        return b.skipsUpdate_;
    });
}

void World::BroadcastFocus(bool hasFocus) {
    // Unlike the updates, this also reaches enabled behaviours whose Start has not run.
    WalkActive([hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void World::EndOfFrame() {
    // Repeats until both queues are empty, because OnDisable and OnDestroy may queue more. If
    // destroying X queues Y, Y goes in the next pass of the same frame.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Behaviour>> components;
        components.swap(componentDestroyQueue_);
        for (auto& ref : components) {
            if (ref) DestroyComponentNow(*ref);
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& ref : objects) {
            if (ref) DestroyNow(*ref);
        }
    }
    // Comes last, so requested removals are finished before the old scene leaves and the new one
    // is built.
    if (pendingScene_) FinishSceneLoad();
}

}  // namespace engine
