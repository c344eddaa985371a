#pragma once
// A node of the scene tree. It owns its components and children; everyone else holds a Handle.
// Lifecycle order (documented once, relied on everywhere):
//   creation: Awake then OnEnable of each component (component by component), when the object is
//             active in hierarchy; inactive objects run Awake on first activation. Objects made by a
//             scene builder or by Instantiate get theirs once the whole tree exists, parents first;
//   Start: in the Start pass of the next frame, before the component's first FixedUpdate or Update,
//          in the order the components were enabled;
//   frame: see World.h (Start, FixedUpdate steps, Update, routines and timed calls, LateUpdate,
//          tweens, render, end-of-frame routines, sweep);
//   SetActive(true): Awake (first time) and OnEnable of the object's components, then its children's;
//   SetActive(false): OnDisable of the object's components, then its children's (depth first); their
//             routines stop (timed calls and Invoke entries go on);
//   Destroy: marks the tree at once (handles read absent, routines and timed calls end) and unlinks it
//            from its parent; the end-of-frame sweep runs OnDisable over the whole tree, then
//            OnDestroy over the whole tree, children before their parent each time, then deletes it.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TreeChange.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
    // A new active object under parent, or a root of the active scene when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        // Asked many times a frame; holds while the tree stays as it is.
        if (activeVersion_ != detail::treeVersion) {
            activeInHierarchy_ = ActiveUpTheChain();
            activeVersion_ = detail::treeVersion;
        }
        return activeInHierarchy_;
    }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Moves this object (with its ownership) under newParent, or to its scene's roots when null. A move
    // that changes activeInHierarchy runs OnEnable/OnDisable. Refused (logged) for a cycle.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Asked in every walk over the tree: the in-range case inlines, the logged miss does not.
    GameObject* GetChild(int index) const {
        if (index < 0 || index >= childCount()) [[unlikely]]
            return MissingChild(index);
        return children_[static_cast<std::size_t>(index)].get();
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Direct child by name, or a path "a/b/c" below this object. Inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    // Depth-first search of the descendants (not this object) by name.
    GameObject* FindDeep(std::string_view name) const;
    bool IsChildOf(const GameObject* ancestor) const;  // true for the object itself too
    Scene* scene() const { return scene_; }

    // The tree version of the last change to this object itself (made, activated, moved, reordered, a
    // component attached, enabled, started or destroyed) and of the last change anywhere below it too.
    std::uint64_t ownVersion() const { return ownVersion_; }
    std::uint64_t subtreeVersion() const { return subtreeVersion_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !IsDying(t, c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !IsDying(t, c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Messages to every component of this object (not children), for the app's pause/focus/quit.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class Lifecycle;
    friend class SceneManager;
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    static bool IsComponentDying(const Component* c);
    // Inline through the found type when it is an Object (Component is incomplete here); interfaces
    // ask the component.
    template <class T>
    static bool IsDying(const T* t, const Component* c) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(t)->IsDestroying();
        else
            return IsComponentDying(c);
    }
    bool ActiveUpTheChain() const;
    GameObject* MissingChild(int index) const;
    // Moves the tree version and marks it on this object (Here) or only below it (Below), and up the
    // parent chain as a change in each subtree.
    void TreeChangedHere();
    void TreeChangedBelow();
    // Takes this object out of its parent's children or its scene's roots.
    std::unique_ptr<GameObject> Detach();
    // The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    void SetSceneRecursive(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::uint64_t activeVersion_ = 0;  // tree version activeInHierarchy_ was worked out at
    // A fresh object starts past every version kept so far: one made where a deleted one was is new.
    std::uint64_t ownVersion_ = ++detail::treeVersion;
    std::uint64_t subtreeVersion_ = ownVersion_;
    mutable bool activeInHierarchy_ = false;
};

// Deferred destruction: marked now, swept at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys after a delay on game time.
void Destroy(GameObject* object, float delaySeconds);
// Moves a root object into the persistent root, which survives scene loads (a non-root object moves its
// root, with a warning).
void DontDestroyOnLoad(GameObject* object);
// Deep copy of an object tree under parent (or a root of the active scene), named like the original plus
// "(Clone)". Components are copied through Component::Clone (others are left out, with a warning);
// handles the copies hold into the original tree point at the matching clones. worldPositionStays keeps
// the original's world placement, otherwise its local values are kept under the new parent.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr,
                        bool worldPositionStays = false);
// First active object with this name in any loaded scene or the persistent root; "a/b" is a path from a
// root.
GameObject* FindGameObject(std::string_view name);
// First live component of type T in any loaded scene or the persistent root (active objects only unless
// asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace engine
