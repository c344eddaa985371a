/*
 * Turns one pointer sample a frame into listener calls. SetSource hooks the world's beforeUpdate
 * signal; each firing asks the source for a sample and passes it to Process, which finds the
 * collider under the point and reports hover changes, then press, drag and release. The hovered
 * and pressed colliders carry over between frames in one shared PointerState.
 */
#include "engine/physics/ColliderPointer.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {

struct PointerState {
    ColliderPointer::Source source;
    ConnectionId hook = 0;
    Handle<Collider2D> hovered;
    Handle<Collider2D> pressed;
    bool dragging = false;  // the press frame is over, so drags are reported
};

PointerState& State() {
    static PointerState* state = new PointerState;
    // A world reset forgets the hovered and pressed colliders and the source.
    static const bool hooked = (World::hooks().reset.Connect([] { ColliderPointer::Reset(); }), true);
    (void)hooked;
    return *state;
}

template <class Fn>
void Tell(Collider2D* collider, Fn fn) {
    if (!collider || !collider->gameObject()) return;
    for (PointerListener2D* listener : collider->gameObject()->GetComponents<PointerListener2D>()) {
        auto* component = dynamic_cast<Component*>(listener);
        if (!component || !component->isActiveAndEnabled()) continue;
        // A listener that throws a std::exception is logged and the rest still hear the report.
        try {
            fn(*listener);
        } catch (const std::exception& ex) {
            ENGINE_LOG_ERROR("Physics", "pointer report to {} on '{}' threw: {}", component->TypeName(),
                             component->name(), ex.what());
        }
    }
}

}  // namespace

void ColliderPointer::SetSource(Source source) {
    PointerState& s = State();
    s.source = std::move(source);
    auto& signal = World::hooks().beforeUpdate;
    // With the hook already connected only the source is swapped; a second connection would run
    // Process twice a frame.
    if (s.hook != 0 && !signal.Empty()) return;
    s.hook = signal.Connect([] {
        if (State().source) Process(State().source());
    });
}

void ColliderPointer::Process(const std::optional<PointerSample>& sample) {
    PointerState& s = State();
    Collider2D* hit = sample ? Physics2D::OverlapPoint(sample->world) : nullptr;

    Collider2D* was = s.hovered.Get();
    if (hit != was) {
        s.hovered = hit;
        Tell(was, [](PointerListener2D& l) { l.OnMouseExit(); });
        Tell(hit, [](PointerListener2D& l) { l.OnMouseEnter(); });
    }
    if (!sample) {
        // Losing the pointer drops the press without an OnMouseUp.
        s.pressed.Reset();
        s.dragging = false;
        return;
    }
    if (sample->pressed && hit) {
        s.pressed = hit;
        s.dragging = false;
        Tell(hit, [](PointerListener2D& l) { l.OnMouseDown(); });
    }
    Collider2D* down = s.pressed.Get();
    // A press on frame 1 gives OnMouseDown alone; frame 2, still held, sets dragging and gives
    // OnMouseDrag; a release on frame 3 gives OnMouseUp with no drag, since held is false.
    if (down && !sample->pressed) s.dragging = true;
    if (down && sample->held && s.dragging) Tell(down, [](PointerListener2D& l) { l.OnMouseDrag(); });
    // A frame that is not held ends the press even if no release was reported.
    if (sample->released || !sample->held) {
        s.pressed.Reset();
        s.dragging = false;
        if (down) {
            Tell(down, [](PointerListener2D& l) { l.OnMouseUp(); });
            if (down == hit) Tell(down, [](PointerListener2D& l) { l.OnMouseUpAsButton(); });
        }
    }
}

Collider2D* ColliderPointer::pressed() { return State().pressed.Get(); }
Collider2D* ColliderPointer::hovered() { return State().hovered.Get(); }

void ColliderPointer::Reset() {
    PointerState& s = State();
    // Must come before the state is overwritten, which would lose the hook's id.
    World::hooks().beforeUpdate.Disconnect(s.hook);
    s = PointerState{};
}

}  // namespace engine
