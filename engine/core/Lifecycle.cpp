#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PassListChange.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Timers.h"
#include "engine/core/TreeChange.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Lifecycle";

// Queued by id, so an entry whose target has already been deleted is found missing and skipped.
// The flag picks SweepObject or SweepComponent.
struct PendingDestroy {
    ObjectId id;
    bool object;
};

struct State {
    int hold = 0;
    std::vector<ObjectId> pendingStart;
    std::vector<PendingDestroy> pendingDestroy;
    std::vector<std::unique_ptr<GameObject>> graveyard;  // destroyed trees, unlinked, awaiting the sweep
    // The ids an activation walk visits, each nested walk's above its caller's: one list for all
    // objects instead of two per object.
    std::vector<ObjectId> walk;
    bool sweeping = false;
};

State& S() {
    static State state;
    return state;
}

// The cast is unchecked, so pass only ids taken from components. A deleted or dying one gives
// null.
Component* LiveComponent(ObjectId id) {
    Object* o = Object::Find(id);
    return o && !o->IsDestroying() ? static_cast<Component*>(o) : nullptr;
}

// A snapshot of an object's component and child ids on the walk list, taken off again when it ends
// (handlers may add, remove or move objects meanwhile, and may start walks of their own).
class WalkIds {
public:
    explicit WalkIds(const GameObject& g) : list_(S().walk), base_(list_.size()) {
        for (auto& c : g.components()) list_.push_back(c->Id());
        components_ = list_.size() - base_;
        for (int i = 0; i < g.childCount(); ++i) list_.push_back(g.GetChild(i)->Id());
        children_ = list_.size() - base_ - components_;
    }
    ~WalkIds() { list_.resize(base_); }
    WalkIds(const WalkIds&) = delete;
    WalkIds& operator=(const WalkIds&) = delete;

    std::size_t components() const { return components_; }
    std::size_t children() const { return children_; }
    // Read again at each use: a nested walk may have grown the list and moved it.
    ObjectId component(std::size_t i) const { return list_[base_ + i]; }
    ObjectId child(std::size_t i) const { return list_[base_ + components_ + i]; }

private:
    std::vector<ObjectId>& list_;
    std::size_t base_;
    std::size_t components_ = 0;
    std::size_t children_ = 0;
};

// Ends the timed calls and routines of a component. The destroying_ flag is set by the caller.
void MarkComponent(Component& c) {
    Timers::CancelOwner(&c);
    RoutineRunner::StopOwner(&c);
}

// A root with children A and B, where A has a child A1, gives A1, A, B, root.
void CollectPostOrder(GameObject& g, std::vector<GameObject*>& out) {
    for (int i = 0; i < g.childCount(); ++i) CollectPostOrder(*g.GetChild(i), out);
    out.push_back(&g);
}

}  // namespace

// Lifecycle messages are user code: a throw is logged and the frame goes on.
template <class Fn>
static void Guarded(const Component& c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR(kCategory, "{} of {} on '{}' threw: {}", what, c.TypeName(),
                         c.gameObject() ? c.gameObject()->name() : "", ex.what());
    } catch (...) {
        ENGINE_LOG_ERROR(kCategory, "{} of {} threw", what, c.TypeName());
    }
}

void Lifecycle::MarkOwner(Component& c) {
    if (c.owner_)
        c.owner_->TreeChangedHere();
    else
        detail::TreeChanged();
}

void Lifecycle::AwakeAndEnable(Component& c) {
    if (S().hold > 0 || c.destroying_ || !c.owner_) return;
    if (!c.awoken_) {
        // Set before the call, so an Awake that leads back here does not run a second time.
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Everything is checked again because Awake may have destroyed or disabled the component,
    // switched its object off, or already led to its OnEnable.
    if (c.destroying_ || !c.enabled_ || c.enabledCalled_ || !c.owner_->activeInHierarchy()) return;
    c.enabledCalled_ = true;
    c.owner_->TreeChangedHere();
    detail::FrameComponentChanged(c);
    // Switching off and on before the Start pass queues the id twice; RunStarts drops the second
    // through started_.
    if (!c.started_) S().pendingStart.push_back(c.Id());
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

// Pairs each OnDisable with an earlier OnEnable. The flag is cleared first, so a nested or
// repeated call, such as the sweep's, does nothing.
void Lifecycle::Disable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    MarkOwner(c);
    detail::FrameComponentChanged(c);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::Activate(GameObject& root) {
    if (S().hold > 0 || root.destroying_ || !root.activeInHierarchy()) return;
    const WalkIds ids(root);
    for (std::size_t i = 0; i < ids.components(); ++i) {
        Component* c = LiveComponent(ids.component(i));
        if (!c || !root.activeInHierarchy()) continue;
        AwakeAndEnable(*c);
    }
    for (std::size_t i = 0; i < ids.children(); ++i) {
        Object* o = Object::Find(ids.child(i));
        auto* child = static_cast<GameObject*>(o);
        if (child && !child->destroying_ && child->parent_ == &root && child->activeSelf_) Activate(*child);
    }
}

void Lifecycle::Deactivate(GameObject& root) {
    const WalkIds ids(root);
    for (std::size_t i = 0; i < ids.components(); ++i) {
        Component* c = LiveComponent(ids.component(i));
        if (!c) continue;
        Disable(*c);
        RoutineRunner::StopOwner(c);
    }
    for (std::size_t i = 0; i < ids.children(); ++i) {
        auto* child = static_cast<GameObject*>(Object::Find(ids.child(i)));
        if (child && child->parent_ == &root && child->activeSelf_) Deactivate(*child);
    }
}

void Lifecycle::Hold() { ++S().hold; }

// Only lowers the count; objects built meanwhile stay asleep until ActivateLoaded is called. The
// guard keeps a release after Clear from going below zero.
void Lifecycle::Release() {
    if (S().hold > 0) --S().hold;
}

// Covers whole scenes, not just the new objects; components already awake and enabled pass through
// unchanged.
void Lifecycle::ActivateLoaded() {
    if (S().hold > 0) return;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        std::vector<ObjectId> roots;
        for (auto& r : scene->roots()) roots.push_back(r->Id());
        for (ObjectId id : roots)
            if (auto* g = static_cast<GameObject*>(Object::Find(id)); g && !g->destroying_) Activate(*g);
    }
}

void Lifecycle::RunStarts() {
    // The list is taken out first, so components enabled by a Start handler queue for the next
    // pass instead of growing the one being walked.
    auto list = std::move(S().pendingStart);
    S().pendingStart.clear();
    for (ObjectId id : list) {
        Component* c = LiveComponent(id);
        // A component disabled before its Start is dropped here, and enabling it again queues it
        // anew because started_ is still false.
        if (!c || c->started_ || !c->enabledCalled_) continue;
        c->started_ = true;
        MarkOwner(*c);
        detail::FrameComponentChanged(*c);
        Guarded(*c, "Start", [&] { c->Start(); });
    }
}

void Lifecycle::Destroy(GameObject& object) {
    if (object.destroying_) return;
    std::vector<GameObject*> tree;
    // The whole tree is flagged before it is unlinked, so no node in it reads as live once this
    // returns.
    CollectPostOrder(object, tree);
    for (GameObject* g : tree) {
        g->destroying_ = true;
        for (auto& c : g->components_) {
            c->destroying_ = true;
            MarkComponent(*c);
        }
    }
    // Detach needs the old parent_ to stamp that chain, so the pointer is cleared only afterwards.
    // The graveyard owns the tree until the sweep.
    S().graveyard.push_back(object.Detach());
    object.parent_ = nullptr;
    detail::TreeChanged();
    S().pendingDestroy.push_back({object.Id(), true});
}

// The component stays in its object's list until the sweep, and lookups pass over it because of
// the flag.
void Lifecycle::Destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    MarkComponent(component);
    // It is no longer drawn or walked from now on.
    MarkOwner(component);
    S().pendingDestroy.push_back({component.Id(), false});
}

void Lifecycle::SweepObject(ObjectId id) {
    auto* root = static_cast<GameObject*>(Object::Find(id));
    if (!root) return;
    // Nothing in a dying tree is deleted before this point, so the pointers stay valid through the calls.
    std::vector<GameObject*> tree;
    CollectPostOrder(*root, tree);
    // Indexes with a fresh size each time, since a handler may attach components to the dying
    // object and grow the vector.
    for (GameObject* g : tree)
        for (std::size_t i = 0; i < g->components().size(); ++i) Disable(*g->components()[i]);
    // Collected again because OnDisable may have created children under the dying tree.
    tree.clear();
    CollectPostOrder(*root, tree);
    for (GameObject* g : tree) {
        for (std::size_t i = 0; i < g->components().size(); ++i) {
            Component& c = *g->components()[i];
            // A component that never woke gets no OnDestroy.
            if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    auto& graveyard = S().graveyard;
    auto it = std::find_if(graveyard.begin(), graveyard.end(), [&](auto& p) { return p.get() == root; });
    if (it == graveyard.end()) return;
    // The tree leaves the graveyard before deletion, so a destructor that destroys another object
    // can push there without meeting a half-finished erase.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    graveyard.erase(it);
    doomed.reset();
}

void Lifecycle::SweepComponent(ObjectId id) {
    auto* c = static_cast<Component*>(Object::Find(id));
    if (!c) return;
    GameObject* owner = c->gameObject();
    if (owner && owner->IsDestroying()) return;  // goes with its object
    Disable(*c);
    if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    if (!owner) return;
    auto& list = owner->components_;
    // Looked up after the messages, since they may have shifted the list.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
    owner->TreeChangedHere();
    doomed.reset();
}

void Lifecycle::Sweep() {
    State& s = S();
    // A handler that calls Sweep returns at once; the outer loop picks up whatever it queued.
    if (s.sweeping) return;
    s.sweeping = true;
    // Handlers may destroy more while a batch runs. Those entries go to the emptied queue and are
    // handled in the next round of this same sweep.
    while (!s.pendingDestroy.empty()) {
        auto batch = std::move(s.pendingDestroy);
        s.pendingDestroy.clear();
        for (const PendingDestroy& p : batch) {
            if (p.object) {
                SweepObject(p.id);
            } else {
                SweepComponent(p.id);
            }
        }
    }
    s.sweeping = false;
}

// Ids for the whole tree are reserved before anything is copied, so a reference to a node copied
// later can already be mapped.
static void ReserveIds(const GameObject& g, CloneRemap& remap) {
    remap.ids[g.Id()] = CloneRemap::Reserve();
    for (auto& c : g.components())
        if (!c->IsDestroying()) remap.ids[c->Id()] = CloneRemap::Reserve();
    for (int i = 0; i < g.childCount(); ++i) ReserveIds(*g.GetChild(i), remap);
}

std::unique_ptr<GameObject> Lifecycle::CopyNode(const GameObject& source, CloneRemap& remap) {
    remap.reservedId = remap.ids.at(source.Id());
    std::unique_ptr<GameObject> copy(new GameObject(source.name_));
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    // Written directly instead of through SetActive, so copying sends no messages.
    copy->activeSelf_ = source.activeSelf_;
    copy->transform_.SetLocalPosition(source.transform_.localPosition());
    copy->transform_.SetLocalScale(source.transform_.localScale());
    copy->transform_.SetLocalEulerAngles(source.transform_.localEulerAngles());
    for (auto& c : source.components_) {
        if (c->IsDestroying()) continue;
        const ObjectId expected = remap.ids.at(c->Id());
        remap.reservedId = expected;
        std::unique_ptr<Component> component = c->Clone();
        remap.reservedId = 0;
        if (!component) {
            ENGINE_LOG_WARNING(kCategory, "{} on '{}' cannot be copied; the copy goes without it",
                               c->TypeName(), source.name_);
            continue;
        }
        // If Clone constructs another engine object first, that one takes the reserved id and
        // handles mapped to it miss the component.
        if (component->Id() != expected)
            ENGINE_LOG_ERROR(kCategory,
                             "{} on '{}' made another object while copying; its references are off",
                             c->TypeName(), source.name_);
        // Linked by hand rather than through AttachComponent, which could run Awake before the
        // tree is complete.
        component->owner_ = copy.get();
        copy->components_.push_back(std::move(component));
    }
    for (auto& child : source.children_) {
        if (child->destroying_) continue;
        auto childCopy = CopyNode(*child, remap);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

std::unique_ptr<GameObject> Lifecycle::CloneTree(const GameObject& original) {
    CloneRemap remap;
    ReserveIds(original, remap);
    // Saved and restored so that a copy started from within another copy gives the outer one its
    // map back.
    CloneRemap* previous = CloneRemap::active;
    CloneRemap::active = &remap;
    std::unique_ptr<GameObject> copy;
    try {
        copy = CopyNode(original, remap);
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR(kCategory, "copying '{}' threw: {}", original.name(), ex.what());
    }
    CloneRemap::active = previous;
    return copy;
}

GameObject* Lifecycle::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    // The copy is finished before it is linked, so instantiating an object under itself does not
    // copy the copy.
    std::unique_ptr<GameObject> copy = CloneTree(original);
    if (!copy) return nullptr;
    GameObject* raw = copy.get();
    raw->name_ += "(Clone)";
    if (parent) {
        raw->parent_ = parent;
        raw->SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(copy));
    } else {
        raw->SetSceneRecursive(SceneManager::CreationScene());
        raw->scene_->roots_.push_back(std::move(copy));
    }
    // Also makes the cached active state stale, so the check before Activate sees the new parent.
    raw->TreeChangedHere();
    if (worldPositionStays) {
        const Transform& t = original.transform();
        raw->transform_.SetWorld(t.position(), t.lossyScale(), t.worldRotationZ());
    }
    if (parent && parent->destroying_) {
        // The caller still gets a pointer, but to an object already marked dying.
        Destroy(*raw);
        return raw;
    }
    if (raw->activeInHierarchy()) Activate(*raw);
    return raw;
}

int Lifecycle::PendingDestroyCount() { return static_cast<int>(S().pendingDestroy.size()); }

// Drops the queues without sending messages: trees in the graveyard are deleted with no OnDisable
// or OnDestroy.
void Lifecycle::Clear() {
    State& s = S();
    s.hold = 0;
    s.pendingStart.clear();
    s.pendingDestroy.clear();
    s.graveyard.clear();
}

}  // namespace engine
