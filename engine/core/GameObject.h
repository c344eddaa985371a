#pragma once
// A node of the scene tree. It owns its components and children; everyone else holds a Handle.
// Lifecycle order (documented once, relied on everywhere):
//   creation: Awake then OnEnable of each component, when the object is active in hierarchy
//             (inactive objects run Awake on first activation);
//   Start: before the component's first Update, in the frame after it was enabled at the latest;
//   frame: FixedUpdate steps, Update, routines and timed calls, LateUpdate, tweens, render, sweep;
//   SetActive(false): OnDisable of the object's components, then its children's (depth first);
//   Destroy: marks the tree at once (handles read absent), OnDisable then OnDestroy run in the
//            end-of-frame sweep, children before their parent.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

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
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Moves this object (with its ownership) under newParent, or to its scene's roots when null.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Direct child by name, or a path "a/b/c" below this object. Inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    // Depth-first search of the whole subtree by name.
    GameObject* FindDeep(std::string_view name) const;
    bool IsChildOf(const GameObject* ancestor) const;
    Scene* scene() const { return scene_; }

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
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDying(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDying(c.get())) out.push_back(t);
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
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    static bool IsComponentDying(const Component* c);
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
};

// Deferred destruction: marked now, swept at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys after a delay on game time.
void Destroy(GameObject* object, float delaySeconds);
// Moves a root object into the persistent root, which survives scene loads.
void DontDestroyOnLoad(GameObject* object);
// Deep copy of an object tree under parent (components must be cloneable, see Component::Clone).
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
// First active object with this name in any loaded scene or the persistent root.
GameObject* FindGameObject(std::string_view name);
// First live component of type T in any loaded scene or the persistent root (active objects only unless asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace engine
