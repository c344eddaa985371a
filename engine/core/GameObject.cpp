/*
 * Maintains the object tree and its change marks. Each object is owned by its parent's child list
 * or, for a root, by its scene's root list, and a move carries the unique_ptr from one list to the
 * other. Edits change the links first, then stamp the versions up the parent chain, and call
 * Lifecycle last, when the tree already has its new shape.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/PassListChange.h"
#include "engine/core/Scene.h"
#include "engine/core/Timers.h"
#include "engine/core/TreeChange.h"

namespace engine {
namespace {

constexpr const char* kCategory = "GameObject";

// Cuts the text before the first slash off the path: "A/B" returns "A" and leaves "B". Without a
// slash it returns everything and leaves an empty path, which ends the loop in Find.
std::string_view NextSegment(std::string_view& path) {
    const auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return head;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

// Cleared by hand so that children go before this object's components, and both go while the name
// and transform still exist.
GameObject::~GameObject() {
    children_.clear();
    components_.clear();
}

// The returned pointer does not own the object; the parent's or the scene's list does.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->destroying_ = parent->destroying_;  // made under a dying parent: dies with it, never awakes
        parent->children_.push_back(std::move(object));
        parent->TreeChangedBelow();
    } else {
        Scene* scene = SceneManager::CreationScene();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
        detail::TreeChanged();
    }
    return raw;
}

// Stamps this object's own version as well as the subtree versions, while its ancestors get only
// the latter. That keeps a change to an object apart from a change somewhere below it.
void GameObject::TreeChangedHere() {
    TreeChangedBelow();
    ownVersion_ = detail::treeVersion;
}

void GameObject::TreeChangedBelow() {
    detail::TreeChanged();
    // Goes all the way to the root, so a subtree version covers every change reported at any depth
    // beneath it.
    for (GameObject* g = this; g; g = g->parent_) g->subtreeVersion_ = detail::treeVersion;
}

bool GameObject::ActiveUpTheChain() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    TreeChangedHere();
    const bool now = activeInHierarchy();
    // Only a change of the effective state reaches Lifecycle. Switching an object on under an
    // inactive parent gives false before and after, so just the flag is kept.
    if (was == now || destroying_) return;
    if (now) {
        Lifecycle::Activate(*this);
    } else {
        Lifecycle::Deactivate(*this);
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    if (parent_) return parent_->children_;
    assert(scene_ && "a root object always belongs to a scene");
    return scene_->roots_;
}

// Hands ownership to the caller, who must put the object into another list or it is deleted.
// parent_ still names the old parent here, so the change is stamped on the chain being left.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = Siblings();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    assert(it != list.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    TreeChangedHere();  // the old parent chain
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (destroying_) return;
    // IsChildOf counts the object itself, so moving it under itself is refused too. A cycle would
    // make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        ENGINE_LOG_ERROR(kCategory, "'{}' cannot move under its own descendant '{}'", name_,
                         newParent->name_);
        return;
    }
    // Read before the detach, while the transform still hangs under the old parent.
    const Vec3 worldPosition = transform_.position();
    const Vec3 worldScale = transform_.lossyScale();
    const float worldRotation = transform_.worldRotationZ();
    const bool was = activeInHierarchy();
    std::unique_ptr<GameObject> self = Detach();
    parent_ = newParent;
    if (newParent) {
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        // An object that becomes a root stays in the scene it already has.
        if (!scene_) SetSceneRecursive(SceneManager::CreationScene());
        scene_->roots_.push_back(std::move(self));
    }
    // Detach stamped only the old chain; parent_ now leads up the new one.
    TreeChangedHere();  // the new parent chain
    detail::PassListChanged();
    if (worldPositionStays) transform_.SetWorld(worldPosition, worldScale, worldRotation);
    if (newParent && newParent->destroying_) {
        // Moving under a dying parent means dying with it; it still gets its OnDisable/OnDestroy.
        Lifecycle::Destroy(*this);
        return;
    }
    // The object's own flag is untouched by a move, but its effective state can differ: an active
    // object moved from an active to an inactive parent goes from true to false and is
    // deactivated.
    const bool now = activeInHierarchy();
    if (was != now) {
        if (now) {
            Lifecycle::Activate(*this);
        } else {
            Lifecycle::Deactivate(*this);
        }
    }
}

GameObject* GameObject::MissingChild(int index) const {
    ENGINE_LOG_ERROR(kCategory, "'{}' has no child {} (it has {})", name_, index, childCount());
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = Siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (destroying_) return;
    auto& list = Siblings();
    const int from = GetSiblingIndex();
    // Out-of-range indices go to the nearest end: -5 becomes 0, and 9 in a list of four becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index counts in the finished list. Moving A to 2 in A B C D first leaves B C D, then
    // gives B C A D.
    list.insert(list.begin() + to, std::move(self));
    TreeChangedHere();
    detail::PassListChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Follows one level of children per segment, ignoring empty segments, so "A//B" equals "A/B". The
// first child with a matching name is taken without going back: if two children are called A and
// only the second holds B, "A/B" finds nothing.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        std::string_view segment = NextSegment(path);
        if (segment.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& child : at->children_) {
            if (child->name_ == segment) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    // A path with no real segment, such as "" or "/", never leaves this object and answers null.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

// Searches each child's whole subtree before the next sibling, so a deep match under the first
// child wins over a direct second child. The object itself is not considered.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (GameObject* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    if (!ancestor) return false;
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    TreeChangedHere();
    // A component added to a dying object is marked as dying as well and is never awoken.
    if (destroying_) {
        raw->destroying_ = true;
        return;
    }
    // On an inactive object the component is only stored; nothing wakes it here.
    if (activeInHierarchy()) Lifecycle::AwakeAndEnable(*raw);
}

bool GameObject::IsComponentDying(const Component* c) { return c->IsDestroying(); }

// The messages go to components that have woken, over a snapshot so a handler may add or remove some.
template <class Fn>
static void ForAwokenComponents(const GameObject& g, Fn&& fn) {
    // Handles instead of raw pointers, so a component destroyed by an earlier handler yields null
    // and is skipped. The awoken test is left to the callers' lambdas and made just before each
    // message.
    std::vector<Handle<Component>> list;
    for (auto& c : g.components()) list.emplace_back(c.get());
    for (auto& h : list)
        if (Component* c = h.Get()) fn(*c);
}

void GameObject::BroadcastApplicationPause(bool paused) {
    ForAwokenComponents(*this, [&](Component& c) {
        if (c.awoken_) c.OnApplicationPause(paused);
    });
}

void GameObject::BroadcastApplicationFocus(bool focused) {
    ForAwokenComponents(*this, [&](Component& c) {
        if (c.awoken_) c.OnApplicationFocus(focused);
    });
}

void GameObject::BroadcastApplicationQuit() {
    ForAwokenComponents(*this, [&](Component& c) {
        if (c.awoken_) c.OnApplicationQuit();
    });
}

void Destroy(GameObject* object) {
    if (object) Lifecycle::Destroy(*object);
}

void Destroy(Component* component) {
    if (component) Lifecycle::Destroy(*component);
}

GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original || original->IsDestroying()) {
        ENGINE_LOG_ERROR(kCategory, "Instantiate of a missing or destroyed object");
        return nullptr;
    }
    return Lifecycle::Instantiate(*original, parent, worldPositionStays);
}

void Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // The object may be gone before the delay ends. The handle then gives null, which Destroy
    // ignores, where a raw pointer would dangle.
    Timers::After(Clock::Game, delaySeconds,
                  [target = Handle<GameObject>(object)] { Destroy(target.Get()); });
}

}  // namespace engine
