#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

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
    return !handlers.empty();
}

template <class H>
GameObject* HandlerInHierarchy(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent())
        if (!HandlersOn<H>(g).empty()) return g;
    return nullptr;
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* hit, F&& call) {
    GameObject* target = HandlerInHierarchy<H>(hit);
    if (target) Execute<H>(target, call);
    return target;
}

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
    ps = PointerState{};
    ps.position = ps.pressPosition = pos;
    ps.down = true;
    GameObject* hit = EventSystem::RaycastTop(pos);
    ps.enter = hit;
    PointerEventData e = MakeData(id, ps);
    GameObject* pressed =
        ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    if (!pressed) pressed = HandlerInHierarchy<PointerClickHandler>(hit);
    ps.press = pressed;
    ps.eligibleForClick = pressed != nullptr;
    ps.drag = HandlerInHierarchy<DragHandler>(hit);
    Selectable* sel = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    S().selected = sel ? sel->gameObject() : nullptr;
}

void Move(int id, Vec2 pos) {
    auto it = S().pointers.find(id);
    if (it == S().pointers.end() || !it->second.down) return;
    PointerState& ps = it->second;
    const Vec2 delta = pos - ps.position;
    ps.position = pos;
    GameObject* drag = ps.drag.Get();
    if (!ps.dragging && drag && (pos - ps.pressPosition).Length() >= S().dragThreshold) {
        PointerEventData e = MakeData(id, ps);
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
        ps.dragging = true;
        // A drag taken by another receiver (a scroll view under a button) ends the press.
        if (ps.press.Get() != drag) {
            PointerEventData up = MakeData(id, ps);
            Execute<PointerUpHandler>(ps.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(up); });
            ps.eligibleForClick = false;
            ps.press = nullptr;
        }
    }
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
    S().pointers.erase(it);
    ps.position = pos;
    ps.down = false;
    GameObject* hit = EventSystem::RaycastTop(pos);
    ps.enter = hit;
    PointerEventData e = MakeData(id, ps);
    GameObject* press = ps.press.Get();
    Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    if (press && ps.eligibleForClick && HandlerInHierarchy<PointerClickHandler>(hit) == press)
        Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (ps.dragging) Execute<EndDragHandler>(ps.drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace

void EventSystem::Process() {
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

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<RaycastHit> hits;
    auto canvases = UiSystem::SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<RaycastHit> inCanvas;
        WalkCanvas(**it, [&](Graphic& g, const UiNodeState& st) {
            if (!g.raycastTarget || !st.blocksRaycasts) return;
            if (st.clip && !st.clip->Contains(screen)) return;
            if (g.Raycast(screen)) inCanvas.push_back({&g, g.gameObject()});
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());  // later in hierarchy is on top
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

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
void EventSystem::SetDragThreshold(float pixels) { S().dragThreshold = pixels < 0 ? 0 : pixels; }

void EventSystem::Reset() {
    State& s = S();
    s.pointers.clear();
    s.selected = nullptr;
}

}  // namespace engine
