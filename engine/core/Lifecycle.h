#pragma once
// Engine-internal: runs the lifecycle messages of GameObject.h in their documented order: activation,
// deactivation, the Start pass, deferred destruction and its end-of-frame sweep, and the copying of
// object trees for Instantiate. GameObject, Component, SceneManager and World call it; game code does
// not. Main thread only.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Scene;

class Lifecycle {
public:
    // Awake (first time) and OnEnable of one component whose object is active in hierarchy.
    static void AwakeAndEnable(Component& c);
    static void Disable(Component& c);
    // Awake/OnEnable over a subtree that is active in hierarchy: the object's components, then its
    // children. Does nothing while activation is held.
    static void Activate(GameObject& root);
    // OnDisable over a subtree that just became inactive in hierarchy; stops its routines.
    static void Deactivate(GameObject& root);
    // While held (scene builders), objects get no Awake/OnEnable; ActivateLoaded catches up.
    static void Hold();
    static void Release();
    static void ActivateLoaded();

    // Start of components enabled since the last pass that have not started.
    static void RunStarts();

    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // OnDisable/OnDestroy and deletion of everything destroyed so far (and destroyed meanwhile).
    static void Sweep();
    static int PendingDestroyCount();

    // A detached copy of the tree (no scene, not awoken); see Instantiate.
    static std::unique_ptr<GameObject> CloneTree(const GameObject& original);
    // The copy attached under parent (or the scene objects are made in) and activated.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays);

    static void Clear();

private:
    // Marks a change on the component's object, or in the tree as a whole when it has none.
    static void MarkOwner(Component& c);
    static void SweepObject(ObjectId id);
    static void SweepComponent(ObjectId id);
    static std::unique_ptr<GameObject> CopyNode(const GameObject& source, CloneRemap& remap);
};

}  // namespace engine
