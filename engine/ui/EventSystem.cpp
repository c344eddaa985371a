#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

// One held pointer, from its Down to its Up. The enter object is the one found at the press; moves
// do not refresh it.
struct PointerState {
    Vec2 position;
    Vec2 pressPosition;
    Handle<GameObject> press;  // gets up and click
    Handle<GameObject> drag;
    Handle<GameObject> enter;
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
};

struct State {
    std::map<int, PointerState> pointers;
    Handle<GameObject> selected;
    float dragThreshold = 10;
};

State& S() {
    static State s;
    return s;
}

// Components of type H that may receive an event now. An inactive object gives none, so a search
// up the parents passes over it.
template <class H>
std::vector<Handle<Component>> HandlersOn(GameObject* obj) {
    std::vector<Handle<Component>> out;
    if (!obj || !obj->activeInHierarchy()) return out;
    for (const auto& c : obj->components())
        if (c->isActiveAndEnabled() && !c->IsDestroying() && ComponentCast<H>(c.get()))
            out.emplace_back(c.get());
    return out;
}

// Runs the handler on every component of the object that has it; false when none has.
template <class H, class F>
bool Execute(GameObject* obj, F&& call) {
    auto handlers = HandlersOn<H>(obj);  // handles: a handler may destroy its neighbours
    for (auto& h : handlers)
        if (Component* c = h.Get()) call(*dynamic_cast<H*>(c));
    // Judged by the handlers found at the start, so it is true even if some were destroyed before
    // their turn.
    return !handlers.empty();
}

// The nearest object with an enabled H, starting at the hit itself: a click on a label inside a
// button finds the button.
template <class H>
GameObject* HandlerInHierarchy(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent())
        if (!HandlersOn<H>(g).empty()) return g;
    return nullptr;
}

// Only the nearest object with the handler gets the event; its parents do not, even if they have
// one too.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* hit, F&& call) {
    GameObject* target = HandlerInHierarchy<H>(hit);
    if (target) Execute<H>(target, call);
    return target;
}

// A snapshot: what a handler writes into the event never reaches the pointer's state, though later
// handlers given the same event see it.
PointerEventData MakeData(int id, const PointerState& ps) {
    PointerEventData e;
    e.pointerId = id;
    e.position = ps.position;
    e.pressPosition = ps.pressPosition;
    e.pointerEnter = ps.enter;
    e.pointerPress = ps.press;
    e.pointerDrag = ps.drag;
    e.dragging = ps.dragging;
    e.eligibleForClick = ps.eligibleForClick;
    return e;
}

void Down(int id, Vec2 pos) {
    PointerState& ps = S().pointers[id];
    // A second Down without an Up starts afresh; the earlier press gets no up or end-drag event.
    ps = PointerState{};
    ps.position = ps.pressPosition = pos;
    ps.down = true;
    GameObject* hit = EventSystem::RaycastTop(pos);
    ps.enter = hit;
    // Made before the press and drag receivers are known, so OnPointerDown sees both still empty.
    PointerEventData e = MakeData(id, ps);
    GameObject* pressed =
        ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    // With no down handler on the way up, the nearest click handler takes the press, so objects
    // that only handle clicks still work.
    if (!pressed) pressed = HandlerInHierarchy<PointerClickHandler>(hit);
    ps.press = pressed;
    ps.eligibleForClick = pressed != nullptr;
    ps.drag = HandlerInHierarchy<DragHandler>(hit);
    // Pressing anything without a Selectable on it or above it clears the selection.
    Selectable* sel = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    S().selected = sel ? sel->gameObject() : nullptr;
}

void Move(int id, Vec2 pos) {
    auto it = S().pointers.find(id);
    // Looked up with find so that a hovering pointer, which has had no Down, leaves no entry
    // behind.
    if (it == S().pointers.end() || !it->second.down) return;
    PointerState& ps = it->second;
    const Vec2 delta = pos - ps.position;
    ps.position = pos;
    GameObject* drag = ps.drag.Get();
    // Measured from the press, not from the last move, so slow drags add up. With a threshold of
    // 10, a press at (100, 100) starts dragging at (106, 108), which is exactly 10 away.
    if (!ps.dragging && drag && (pos - ps.pressPosition).Length() >= S().dragThreshold) {
        PointerEventData e = MakeData(id, ps);
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
        // Set after the begin event, which therefore still reports dragging as false. If the same
        // object holds press and drag, it keeps its press and can still be clicked on release.
        ps.dragging = true;
        // A drag taken by another receiver (a scroll view under a button) ends the press.
        if (ps.press.Get() != drag) {
            PointerEventData up = MakeData(id, ps);
            Execute<PointerUpHandler>(ps.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(up); });
            ps.eligibleForClick = false;
            ps.press = nullptr;
        }
    }
    // The handle is read again because OnBeginDrag may have destroyed the object. The move that
    // starts a drag also sends its first OnDrag, with that move's delta.
    if (ps.dragging && (drag = ps.drag.Get())) {
        PointerEventData e = MakeData(id, ps);
        e.delta = delta;
        Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(e); });
    }
}

void Up(int id, Vec2 pos) {
    auto it = S().pointers.find(id);
    if (it == S().pointers.end() || !it->second.down) return;
    PointerState ps = it->second;
    // The state is copied and erased before any handler runs, so handlers already see the pointer
    // as released and may call Reset.
    S().pointers.erase(it);
    ps.position = pos;
    ps.down = false;
    GameObject* hit = EventSystem::RaycastTop(pos);
    ps.enter = hit;
    PointerEventData e = MakeData(id, ps);
    GameObject* press = ps.press.Get();
    Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    // The release must find the very object that took the press. If a child took it with a down
    // handler and only its parent handles clicks, the search gives the parent and no click is
    // sent.
    if (press && ps.eligibleForClick && HandlerInHierarchy<PointerClickHandler>(hit) == press)
        Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (ps.dragging) Execute<EndDragHandler>(ps.drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
}

// A sorting canvas's tree flattened for hit tests, kept while the canvas's subtree version holds (it
// moves with its objects, those above it, their activation, order and components and which are
// enabled), so a change elsewhere in the world leaves it. What may change without it (group
// settings, rectangles, raycastTarget, a nested canvas's sorting) is read each time.
struct HitNode {
    const GameObject* object;
    const Canvas* ownCanvas;    // a nested canvas sorting on its own is left to its own walk
    const RectTransform* rect;  // for masks
    // Nodes are stored parent first. A root with children A (holding A1) and B gives root 0, A 1,
    // A1 2, B 3, with ends 4, 3, 3, 4; jumping to an end skips that subtree.
    int end;                    // one past the subtree
    int enterBegin, enterEnd, graphicBegin, graphicEnd;
};

struct HitEnter {
    const CanvasGroup* group;  // else a mask
};

struct HitWalk {
    bool built = false;
    std::uint64_t subtree = 0;    // the canvas's subtree version it was built at
    std::vector<HitEnter> above;  // the groups and masks on the objects above the canvas, top down
    // Runs parallel to the list above: the mask's rectangle, or null for a group.
    std::vector<const RectTransform*> aboveRects;
    std::vector<HitNode> nodes;
    std::vector<HitEnter> enters;
    std::vector<Graphic*> graphics;
};

struct HitWalks {
    std::uint64_t version = 0;
    std::unordered_map<const Canvas*, HitWalk> byCanvas;
};

HitWalks& Walks() {
    static HitWalks w;
    return w;
}

// The enabled groups and masks of an object, in component order.
void AddEnters(const GameObject& obj, std::vector<HitEnter>& out, std::vector<const RectTransform*>* rects) {
    for (const auto& c : obj.components()) {
        if (!c->enabled() || c->IsDestroying()) continue;
        if (auto* g = ComponentCast<const CanvasGroup>(c.get())) {
            out.push_back({g});
            if (rects) rects->push_back(nullptr);
        } else if (ComponentCast<const RectMask>(c.get())) {
            out.push_back({nullptr});
            if (rects) rects->push_back(obj.GetComponent<RectTransform>());
        }
    }
}

void AddNode(HitWalk& w, const GameObject& obj, bool isRoot) {
    // Returning before the push leaves out the whole subtree, so checking activeSelf at each level
    // is enough below the root.
    if (!obj.activeSelf() || obj.IsDestroying()) return;
    const std::size_t index = w.nodes.size();
    // The root's own canvas is left null; otherwise a root that overrides sorting would be skipped
    // in its own walk.
    HitNode n{
        &obj, isRoot ? nullptr : obj.GetComponent<Canvas>(), obj.GetComponent<RectTransform>(), 0, 0, 0, 0,
        0};
    // The object's groups, masks and graphics are added before its children are visited, so each
    // range stays contiguous.
    n.enterBegin = static_cast<int>(w.enters.size());
    AddEnters(obj, w.enters, nullptr);
    n.enterEnd = static_cast<int>(w.enters.size());
    n.graphicBegin = static_cast<int>(w.graphics.size());
    for (const auto& c : obj.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->enabled() && !g->IsDestroying())
            w.graphics.push_back(g);
    n.graphicEnd = static_cast<int>(w.graphics.size());
    w.nodes.push_back(n);
    for (int i = 0; i < obj.childCount(); ++i) AddNode(w, *obj.GetChild(i), false);
    // Written through the index, since adding the children may have reallocated the array.
    w.nodes[index].end = static_cast<int>(w.nodes.size());
}

void Build(const Canvas& canvas, HitWalk& w) {
    w.built = true;
    const GameObject* root = canvas.gameObject();
    if (!root) return;
    std::vector<const GameObject*> chain;
    for (const GameObject* p = root->parent(); p; p = p->parent()) chain.push_back(p);
    // The chain was gathered from the bottom up and is applied from the top down, so a group that
    // ignores its parents overrides what came before it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) AddEnters(**it, w.above, &w.aboveRects);
    AddNode(w, *root, true);
}

void Apply(const HitEnter& e, const RectTransform* rect, UiNodeState& st) {
    if (const CanvasGroup* g = e.group) {
        st.alpha = g->ignoreParentGroups ? g->alpha() : st.alpha * g->alpha();
        st.blocksRaycasts =
            g->ignoreParentGroups ? g->blocksRaycasts : st.blocksRaycasts && g->blocksRaycasts;
    } else if (rect) {
        st.clip = Intersect(st.clip, ScreenBounds(*rect));
    }
}

// The walk's graphics under the point, in hierarchy order. A subtree clipped away from the point
// is skipped: masks below only narrow the clip. With `lastOnly`, only the last graphic under the point:
// the candidates are tried from the end, so those below it are never tested.
void HitsIn(const HitWalk& w, Vec2 screen, std::vector<RaycastHit>& hits, bool lastOnly) {
    if (w.nodes.empty()) return;
    UiNodeState top;
    for (std::size_t k = 0; k < w.above.size(); ++k) Apply(w.above[k], w.aboveRects[k], top);
    // These buffers are shared by all calls, so a graphic's Raycast must not start another hit
    // test.
    static std::vector<UiNodeState> states;   // reused: a query a frame on the map
    static std::vector<int> parents;          // the open ancestors of the current node
    static std::vector<Graphic*> candidates;  // with `lastOnly`: the graphics a hit test would try
    states.resize(w.nodes.size());
    parents.clear();
    candidates.clear();
    for (std::size_t i = 0; i < w.nodes.size();) {
        const HitNode& n = w.nodes[i];
        // Drops ancestors whose subtree ended before this node. In the example at HitNode,
        // reaching B at 3 pops A1 and A, which both end at 3, and leaves the root as parent.
        while (!parents.empty() &&
               static_cast<int>(i) >= w.nodes[static_cast<std::size_t>(parents.back())].end)
            parents.pop_back();
        if (n.ownCanvas && n.ownCanvas->enabled() && n.ownCanvas->overrideSorting()) {
            i = static_cast<std::size_t>(n.end);
            continue;
        }
        // Old entries from an earlier call are never read: a node joins the parents only after its
        // own state is written.
        UiNodeState st = parents.empty() ? top : states[static_cast<std::size_t>(parents.back())];
        for (int k = n.enterBegin; k < n.enterEnd; ++k)
            Apply(w.enters[static_cast<std::size_t>(k)], n.rect, st);
        if (st.clip && !st.clip->Contains(screen)) {
            i = static_cast<std::size_t>(n.end);
            continue;
        }
        for (int k = n.graphicBegin; k < n.graphicEnd; ++k) {
            Graphic& g = *w.graphics[static_cast<std::size_t>(k)];
            // Only the graphic is skipped, not the subtree, because a group further down that
            // ignores its parents can turn raycasts back on.
            if (!g.raycastTarget || !st.blocksRaycasts) continue;
            if (lastOnly)
                candidates.push_back(&g);
            else if (g.Raycast(screen))
                hits.push_back({&g, g.gameObject()});
        }
        states[i] = st;
        parents.push_back(static_cast<int>(i));
        ++i;
    }
    if (!lastOnly) return;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if ((*it)->Raycast(screen)) {
            hits.push_back({*it, (*it)->gameObject()});
            break;
        }
}

}  // namespace

void EventSystem::Process() {
    // Pointer events go first, so the scroll raycast sees whatever their handlers changed.
    for (const PointerInput& input : Input::framePointerEvents()) Dispatch(input);
    const Vec2 scroll = Input::mouseScrollDelta();
    if (scroll.x != 0 || scroll.y != 0) DispatchScroll(Input::mousePosition(), scroll);
}

void EventSystem::Dispatch(const PointerInput& input) {
    switch (input.phase) {
        case PointerPhase::Down:
            Down(input.pointerId, input.position);
            break;
        case PointerPhase::Move:
            Move(input.pointerId, input.position);
            break;
        case PointerPhase::Up:
            Up(input.pointerId, input.position);
            break;
    }
}

void EventSystem::DispatchScroll(Vec2 position, Vec2 delta) {
    PointerEventData e;
    e.position = position;
    e.scrollDelta = delta;
    GameObject* hit = RaycastTop(position);
    e.pointerEnter = hit;
    ExecuteHierarchy<ScrollHandler>(hit, [&](ScrollHandler& h) { h.OnScroll(e); });
}

namespace {

// The hits of the canvases from the top down; with `first`, only those of the topmost canvas hit.
std::vector<RaycastHit> Hits(Vec2 screen, bool first) {
    std::vector<RaycastHit> hits;
    const std::vector<Canvas*>& canvases = UiSystem::SortedCanvases();
    HitWalks& walks = Walks();
    if (walks.version != World::TreeVersion()) {
        // The walks of canvases no longer sorting go; a canvas made where one was is built afresh,
        // as a new object's versions are past every kept one.
        std::erase_if(walks.byCanvas, [&](const auto& entry) {
            return std::find(canvases.begin(), canvases.end(), entry.first) == canvases.end();
        });
        walks.version = World::TreeVersion();
    }
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        HitWalk& w = walks.byCanvas[*it];
        const GameObject* top = (*it)->gameObject();
        const std::uint64_t subtree = top ? World::SubtreeVersion(*top) : 0;
        if (w.built && (!top || w.subtree != subtree)) w = HitWalk{};
        if (!w.built) {
            Build(**it, w);
            w.subtree = subtree;
        }
        const std::size_t before = hits.size();
        HitsIn(w, screen, hits, first);
        std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(before), hits.end());  // later is on top
        if (first && !hits.empty()) break;
    }
    return hits;
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screen) { return Hits(screen, false); }

GameObject* EventSystem::RaycastTop(Vec2 screen) {
    auto hits = Hits(screen, true);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Tests afresh at the pointer's last position. An id that is not held uses the mouse position; a
// negative id asks about every held pointer and then the mouse.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId >= 0) {
        auto it = S().pointers.find(pointerId);
        const Vec2 pos = it != S().pointers.end() ? it->second.position : Input::mousePosition();
        return RaycastTop(pos) != nullptr;
    }
    for (const auto& [id, ps] : S().pointers)
        if (RaycastTop(ps.position)) return true;
    return RaycastTop(Input::mousePosition()) != nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.Get(); }
void EventSystem::SetSelectedGameObject(GameObject* object) { S().selected = object; }
float EventSystem::dragThreshold() { return S().dragThreshold; }
// At 0, the first Move after a press starts a drag even if the pointer has not moved.
void EventSystem::SetDragThreshold(float pixels) { S().dragThreshold = pixels < 0 ? 0 : pixels; }

// Forgets held pointers without sending up or end-drag events; their later moves and releases are
// ignored until a new Down. The drag threshold is kept.
void EventSystem::Reset() {
    State& s = S();
    s.pointers.clear();
    s.selected = nullptr;
}

}  // namespace engine
