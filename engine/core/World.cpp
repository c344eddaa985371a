#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/PassListChange.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/core/TreeChange.h"
#include "engine/core/TreeOrder.h"

namespace engine {
namespace {

constexpr const char* kCategory = "World";
constexpr double kFixedSlack = 1e-6;
constexpr int kTeardownRounds = 8;  // OnDestroy may make objects; stop chasing them after this

struct Defaults;

using Resolved = void (*)(Component*);

// An entry of one message's list: its call worked out when the list was made, so a pass loads no
// vtable (null: called through the member pointer).
struct Run {
    Component* component;
    ObjectId id;
    Resolved call;
};

struct State {
    bool stepping = false;
    bool quitting = false;
    double fixedClock = 0;  // game time reached by the fixed steps
    // The walk's scratch: the components whose type has its own FixedUpdate, Update or LateUpdate (most
    // keep the empty defaults, and calling them costs more than all the rest of a pass).
    std::vector<std::pair<Component*, ObjectId>> passList;
    // Of those, the ones of each message; kept while the pass-list mark stays as it was when they were
    // made, their pointers trusted while nothing has been deleted since.
    std::vector<Run> fixedList, updateList, lateList;
    std::uint64_t passListVersion = 0;
    std::uint64_t passListDeletions = 0;
};

State& S() {
    static State state;
    return state;
}

void Visit(GameObject& g, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!includeInactive && !g.activeSelf()) return;
    fn(g);
    for (int i = 0; i < g.childCount(); ++i) Visit(*g.GetChild(i), fn, includeInactive);
}

std::vector<Handle<GameObject>> ActiveObjects() {
    std::vector<Handle<GameObject>> out;
    World::ForEachObject([&](GameObject& g) { out.emplace_back(&g); }, false);
    return out;
}

// What a component's message resolves to. GCC turns a bound member pointer into the function it
// calls; elsewhere every component counts as having its own, and every call is made.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
Resolved Resolve(Component& c, void (Component::*message)()) {
    return reinterpret_cast<Resolved>(c.*message);
}
#pragma GCC diagnostic pop
#else
Resolved Resolve(Component&, void (Component::*)()) { return nullptr; }
#endif

// The three frame messages (protected, so World hands them over) and their empty defaults, as seen
// through a bare component.
using Message = void (Component::*)();
struct Defaults {
    Message fixedMessage, updateMessage, lateMessage;
    Resolved fixed, update, late;
};

// Names the protected messages; a derived class may form pointers to them.
struct Messages : Component {
    static Defaults Of() {
        return {&Messages::FixedUpdate, &Messages::Update, &Messages::LateUpdate, {}, {}, {}};
    }
};

// Made on first use; the bare component made and deleted here marks the tree.
const Defaults& TheDefaults() {
    static const Defaults defaults = [] {
        Component bare;
        Defaults d = Messages::Of();
        d.fixed = Resolve(bare, d.fixedMessage);
        d.update = Resolve(bare, d.updateMessage);
        d.late = Resolve(bare, d.lateMessage);
        return d;
    }();
    return defaults;
}

enum Overrides : std::uint8_t { kKnown = 1, kFixed = 2, kUpdate = 4, kLate = 8 };

// Which of the three frame messages a component's type has its own of; worked out once per type.
std::uint8_t OverridesOf(Component& c) {
    static std::vector<std::uint8_t> byType;
    const auto index = static_cast<std::size_t>(c.CastIndex());
    if (index >= byType.size()) byType.resize(index + 1, 0);
    std::uint8_t& mask = byType[index];
    if (mask == 0) {
        const Defaults& empty = TheDefaults();
        mask = kKnown;
        if (!empty.fixed || Resolve(c, empty.fixedMessage) != empty.fixed) mask |= kFixed;
        if (!empty.update || Resolve(c, empty.updateMessage) != empty.update) mask |= kUpdate;
        if (!empty.late || Resolve(c, empty.lateMessage) != empty.late) mask |= kLate;
    }
    return mask;
}

// Keeps the entries whose component still exists, each with its current address.
void DropDeleted(std::vector<Run>& list) {
    std::size_t kept = 0;
    for (const Run& run : list)
        if (Object* o = Object::Find(run.id)) list[kept++] = {static_cast<Component*>(o), run.id, run.call};
    list.resize(kept);
}

// A throwing listener is logged and the frame goes on: an exception that left Step would end the game.
void EmitGuarded(const Signal<>& signal, const char* what) {
    try {
        signal.Emit();
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR(kCategory, "{} hook threw: {}", what, ex.what());
    } catch (...) {
        ENGINE_LOG_ERROR(kCategory, "{} hook threw", what);
    }
}

// Where an object sits among its siblings. Long sibling lists (a scene's roots, a spawner's children)
// are indexed once per call of InTreeOrder, so many members under one parent cost no more than one
// pass over it and a search each. The storage is kept, so a call allocates nothing once warm.
class SiblingIndex {
public:
    static constexpr std::size_t kShort = 32;  // searched in place
    void Clear() {
        lists_.clear();
        entries_.clear();
    }
    // The index of `g` among the `count` siblings `at(i)` gives (a parent's children or a scene's roots,
    // named by `list`), or -1 when it is not one of them.
    template <class At>
    std::ptrdiff_t Of(const void* list, std::size_t count, const At& at, const GameObject& g) {
        if (count <= kShort) {
            for (std::size_t i = 0; i < count; ++i)
                if (at(i) == &g) return static_cast<std::ptrdiff_t>(i);
            return -1;
        }
        auto indexed =
            std::find_if(lists_.begin(), lists_.end(), [&](const List& l) { return l.list == list; });
        if (indexed == lists_.end()) {
            const std::size_t begin = entries_.size();
            for (std::size_t i = 0; i < count; ++i) entries_.push_back({at(i), i});
            std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(begin), entries_.end(), Before);
            lists_.push_back({list, begin, entries_.size()});
            indexed = lists_.end() - 1;
        }
        const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(indexed->begin);
        const auto last = entries_.begin() + static_cast<std::ptrdiff_t>(indexed->end);
        const auto found = std::lower_bound(first, last, Entry{&g, 0}, Before);
        return found != last && found->first == &g ? static_cast<std::ptrdiff_t>(found->second) : -1;
    }

private:
    using Entry = std::pair<const GameObject*, std::size_t>;  // sorted by object
    static bool Before(const Entry& a, const Entry& b) {
        return std::less<const GameObject*>()(a.first, b.first);
    }
    struct List {
        const void* list;
        std::size_t begin, end;  // its entries
    };
    std::vector<List> lists_;
    std::vector<Entry> entries_;
};

}  // namespace

void detail::InTreeOrder(const std::vector<const Component*>& components, std::vector<std::size_t>& order) {
    // Each member's place as one sequence: scene, root and child indices (each plus one), a zero that
    // closes the object, then the component's index. Compared in sequence, an object comes before its
    // children, and its components before theirs.
    struct Place {
        std::size_t index, begin, end;
    };
    static std::vector<std::uint32_t> keys;
    static std::vector<Place> places;
    static std::vector<const GameObject*> chain;
    static SiblingIndex siblings;
    keys.clear();
    places.clear();
    siblings.Clear();
    order.clear();
    const std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Component* c = components[i];
        const GameObject* owner = c->gameObject();
        if (!owner || !owner->activeInHierarchy()) continue;
        chain.clear();
        for (const GameObject* g = owner; g; g = g->parent()) chain.push_back(g);
        // A destroyed tree is already unlinked, so its top is found among no scene's roots; objects made
        // while a scene is being replaced sit in one that is not loaded yet.
        const GameObject* root = chain.back();
        const auto scene = std::find(scenes.begin(), scenes.end(), root->scene());
        if (scene == scenes.end()) continue;
        const auto& roots = (*scene)->roots();
        const std::ptrdiff_t rootAt = siblings.Of(
            *scene, roots.size(), [&](std::size_t r) { return roots[r].get(); }, *root);
        if (rootAt < 0) continue;
        const std::size_t begin = keys.size();
        keys.push_back(static_cast<std::uint32_t>(scene - scenes.begin()) + 1);
        keys.push_back(static_cast<std::uint32_t>(rootAt) + 1);
        for (std::size_t k = chain.size() - 1; k > 0; --k) {
            const GameObject* parent = chain[k];
            const GameObject& child = *chain[k - 1];
            const auto count = static_cast<std::size_t>(parent->childCount());
            const std::ptrdiff_t at =
                count <= SiblingIndex::kShort
                    ? child.GetSiblingIndex()
                    : siblings.Of(
                          parent, count, [&](std::size_t n) { return parent->GetChild(static_cast<int>(n)); },
                          child);
            keys.push_back(static_cast<std::uint32_t>(at) + 1);
        }
        const auto& list = owner->components();
        const auto self = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
        keys.push_back(0);
        keys.push_back(static_cast<std::uint32_t>(self - list.begin()));
        places.push_back({i, begin, keys.size()});
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return std::lexicographical_compare(keys.begin() + a.begin, keys.begin() + a.end,
                                            keys.begin() + b.begin, keys.begin() + b.end);
    });
    for (const Place& p : places) order.push_back(p.index);
}

bool detail::HasFrameMessages(Component& c) { return OverridesOf(c) != kKnown; }

World::Hooks& World::hooks() {
    static Hooks hooks;
    return hooks;
}

std::uint64_t World::TreeVersion() { return detail::treeVersion; }

std::uint64_t World::PlaceVersion(const GameObject& object) {
    std::uint64_t v = 0;
    for (const GameObject* g = &object; g; g = g->parent()) v = std::max(v, g->ownVersion());
    return v;
}

std::uint64_t World::SubtreeVersion(const GameObject& object) {
    const GameObject* parent = object.parent();
    return std::max(object.subtreeVersion(), parent ? PlaceVersion(*parent) : 0);
}

void World::CollectPassList(GameObject& object, std::vector<PassEntry>& out) {
    if (!object.activeSelf()) return;
    // Components that keep all three empty defaults never make it into a pass list.
    for (auto& c : object.components_)
        if (c->started_ && c->enabledCalled_ && OverridesOf(*c) != kKnown) out.push_back({c.get(), c->Id()});
    for (auto& child : object.children_) CollectPassList(*child, out);
}

void World::RunPass(void (Component::*message)(), const char* what) {
    const State& s = S();
    const auto& list = message == &Component::FixedUpdate ? s.fixedList
                       : message == &Component::Update    ? s.updateList
                                                          : s.lateList;
    // Components lie scattered in memory and most of their calls are short, so the pass waits on
    // memory more than on the calls: the components a few entries ahead are asked for early.
    constexpr std::size_t kAhead = 4;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(list[i + kAhead].component);
        const Run& entry = list[i];
        Component* c = entry.component;
        if (detail::deletedObjects != s.passListDeletions) {
            Object* o = Object::Find(entry.id);
            if (!o) continue;
            c = static_cast<Component*>(o);
        }
        if (c->IsDestroying()) continue;
        if (!c->enabledCalled_) continue;
        try {
            if (entry.call)
                entry.call(c);
            else
                (c->*message)();
        } catch (const std::exception& ex) {
            ENGINE_LOG_ERROR(kCategory, "{} of {} on '{}' threw: {}", what, c->TypeName(), c->name(),
                             ex.what());
        } catch (...) {
            ENGINE_LOG_ERROR(kCategory, "{} of {} on '{}' threw", what, c->TypeName(), c->name());
        }
    }
}

void World::RunFixedSteps() {
    State& s = S();
    const double now = Time::Now(Clock::Game) + kFixedSlack;
    for (;;) {
        const double step = Time::fixedDeltaTime();
        if (s.fixedClock + step > now) break;
        s.fixedClock += step;
        Time::SetInFixedTimeStep(true);
        RunPass(&Component::FixedUpdate, "FixedUpdate");
        Time::SetInFixedTimeStep(false);
        EmitGuarded(hooks().afterFixedStep, "afterFixedStep");
    }
}

void World::Step(float realDelta) {
    State& s = S();
    if (s.stepping) {
        ENGINE_LOG_ERROR(kCategory, "Step called from inside a frame; ignored");
        return;
    }
    s.stepping = true;
    Time::BeginFrame(realDelta);
    SceneManager::ProcessPending();
    EmitGuarded(hooks().beforeUpdate, "beforeUpdate");
    Lifecycle::RunStarts();
    if (s.passListVersion != detail::passListVersion) {
        TheDefaults();  // before the walk: making it marks the tree
        s.passList.clear();
        for (Scene* scene : SceneManager::LoadedScenes())
            for (auto& root : scene->roots_) CollectPassList(*root, s.passList);
        s.fixedList.clear();
        s.updateList.clear();
        s.lateList.clear();
        const Defaults& messages = TheDefaults();
        for (const auto& [c, id] : s.passList) {
            const std::uint8_t mask = OverridesOf(*c);
            if (mask & kFixed) s.fixedList.push_back({c, id, Resolve(*c, messages.fixedMessage)});
            if (mask & kUpdate) s.updateList.push_back({c, id, Resolve(*c, messages.updateMessage)});
            if (mask & kLate) s.lateList.push_back({c, id, Resolve(*c, messages.lateMessage)});
        }
        // LoadedScenes may make the persistent scene, which moves the mark.
        s.passListVersion = detail::passListVersion;
        s.passListDeletions = detail::deletedObjects;
    } else if (s.passListDeletions != detail::deletedObjects) {
        // Deletions alone keep the lists: their entries are dropped once here, instead of every entry
        // being looked up by id in every pass until the next rebuild.
        for (auto* list : {&s.fixedList, &s.updateList, &s.lateList}) DropDeleted(*list);
        s.passListDeletions = detail::deletedObjects;
    }
    RunFixedSteps();
    RunPass(&Component::Update, "Update");
    RoutineRunner::ResumePass();
    Timers::Tick();
    RunPass(&Component::LateUpdate, "LateUpdate");
    EmitGuarded(hooks().lateFrame, "lateFrame");
    EmitGuarded(hooks().render, "render");
    RoutineRunner::EndOfFramePass();
    EmitGuarded(hooks().endOfFrame, "endOfFrame");
    Lifecycle::Sweep();
    s.stepping = false;
}

void World::DestroyEverything() {
    for (int round = 0; round < kTeardownRounds; ++round) {
        bool any = false;
        for (Scene* scene : SceneManager::LoadedScenes()) {
            std::vector<GameObject*> roots;
            for (auto& r : scene->roots_) roots.push_back(r.get());
            for (GameObject* r : roots) Destroy(r);
            any = any || !roots.empty();
        }
        Lifecycle::Sweep();
        if (!any) break;
    }
}

void World::Reset() {
    State& s = S();
    if (s.stepping) {
        ENGINE_LOG_ERROR(kCategory, "Reset called from inside a frame; ignored");
        return;
    }
    DestroyEverything();
    RoutineRunner::Clear();
    Timers::Clear();
    EmitGuarded(hooks().reset, "reset");
    SceneManager::Clear();
    Lifecycle::Clear();
    Time::Reset();
    s.fixedClock = 0;
    s.quitting = false;
    s.passList.clear();
    s.fixedList.clear();
    s.updateList.clear();
    s.lateList.clear();
    s.passListVersion = 0;
}

void World::ApplicationPause(bool paused) {
    for (auto& h : ActiveObjects())
        if (GameObject* g = h.Get()) g->BroadcastApplicationPause(paused);
}

void World::ApplicationFocus(bool focused) {
    for (auto& h : ActiveObjects())
        if (GameObject* g = h.Get()) g->BroadcastApplicationFocus(focused);
}

void World::ApplicationQuit() {
    S().quitting = true;
    for (auto& h : ActiveObjects())
        if (GameObject* g = h.Get()) g->BroadcastApplicationQuit();
}

bool World::isQuitting() { return S().quitting; }

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& root : scene->roots()) Visit(*root, fn, includeInactive);
}

}  // namespace engine
