#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {

class Runtime;

// The objects of the running game and their lifecycle: creation, activation, enabling, the
// per-frame and per-step behaviour lists, end-of-frame destruction and scene loading.
class World {
public:
    explicit World(Runtime& runtime);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Runtime& runtime() const { return runtime_; }

    // A new, empty, live root object.
    GameObject& CreateObject(std::string name);
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent);
    GameObject& Instantiate(const Prefab& prefab, const Vec3& position);
    // Raised with the new copy's root once Instantiate has made it live, so that a watcher hears
    // of new objects without searching the scene every frame.
    Event<GameObject&> Instantiated;

    // Marks an object (with its subtree) or a single behaviour for removal at the end of the
    // frame. Destroying twice is harmless.
    void Destroy(GameObject& object);
    void Destroy(Behaviour& behaviour);
    void DontDestroyOnLoad(GameObject& root);

    using SceneBuilder = std::function<void(Runtime&)>;
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // Takes effect at the end of the frame; objects marked to survive stay.
    void LoadScene(int buildIndex);
    // Builds a scene right away; for start-up, before the first frame.
    void LoadSceneNow(int buildIndex);
    int activeSceneIndex() const { return activeScene_; }

    // Raised for every object whose active-in-hierarchy state changes, including one that comes
    // into the live world active (true) and one destroyed while active (false); not while the
    // world itself is torn down.
    Event<GameObject&, bool> activeInHierarchyChanged;
    // Raised with the build index once a scene's builder has run.
    Event<int> sceneLoaded;

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* Find(const std::string& name) const;

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots_) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }

    // Frame stages, called by the runtime in its frame order.
    void RunPendingStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void BroadcastFocus(bool hasFocus);
    void EndOfFrame();

    // Used by GameObject and Behaviour.
    void OnComponentAttached(GameObject& object, Behaviour& behaviour);
    void OnActiveChanged(GameObject& object, bool nowActiveInHierarchy);
    // A child made under a live parent is live (and possibly active) from the start.
    void OnCreatedLive(GameObject& object);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    std::unique_ptr<GameObject> TakeRoot(GameObject& root);
    void AddRoot(std::unique_ptr<GameObject> root);

private:
    void MakeLive(GameObject& root);
    void ValidateTree(GameObject& object);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void EnterEnabled(Behaviour& behaviour);
    void LeaveEnabled(Behaviour& behaviour);
    void TakeOut(std::vector<Behaviour*>& behaviours, Behaviour& behaviour);
    void DestroyNow(GameObject& object);
    void RunDestroyCallbacks(GameObject& object);
    void DestroyComponentNow(Behaviour& behaviour);
    void RemoveObject(GameObject& object);
    void FinishSceneLoad();
    void NoteActive(GameObject& object, bool active);
    template <class Fn>
    void WalkActive(Fn&& call);
    template <class Fn>
    // `inList` names the behaviour's flag for being in `behaviours`, if it has one.
    void Walk(std::vector<Behaviour*>& behaviours, bool Behaviour::*inList, Fn&& call);
    void Compact();

    Runtime& runtime_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    // Behaviours in the order they were enabled; a null slot is one that left during a walk and
    // is compacted afterwards, so walks never shift under their own feet.
    std::vector<Behaviour*> active_;
    // The same, less those known not to override Update or FixedUpdate: the frame walks only
    // these, in the same order.
    std::vector<Behaviour*> updating_;
    std::vector<Behaviour*> fixedUpdating_;
    bool walking_ = false;
    bool holes_ = false;  // a list has a null slot to compact
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Behaviour>> componentDestroyQueue_;
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> scenes_;
    std::optional<int> pendingScene_;
    int activeScene_ = -1;
    bool tearingDown_ = false;
};

}  // namespace engine
