/*
 * Turns raw input calls into per-frame state that components poll. The injection methods build a
 * RawEvent and push it on the queue in the one State behind S(); BeginFrame clears what belonged
 * to the last frame, then replays the queue through Apply. The getters only read that State, so an
 * injected event stays invisible to them until the next BeginFrame. Held keys and pointers that
 * are down survive a frame start; down and up flags, deltas, text and events do not.
 */
#include "engine/input/Input.h"

#include <array>
#include <map>

#include "engine/core/World.h"

namespace engine {
namespace {

enum class RawKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Scroll };

// One struct serves every kind, so a field counts only for the kinds that fill it; for Scroll,
// position holds the wheel delta.
struct RawEvent {
    RawKind kind = RawKind::PointerMove;
    int pointerId = 0;
    Vec2 position;
    Key key = Key::Escape;
    std::string text;
};

struct Pointer {
    Vec2 position;
    Vec2 delta;
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool movedThisFrame = false;
};

// Count must stay the last enumerator: it sizes the key arrays, and a key added after it would
// index past their end.
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);

struct State {
    std::vector<RawEvent> queue;
    std::array<bool, kKeys> held{}, down{}, up{};
    std::map<int, Pointer> pointers;
    Vec2 mouse;
    Vec2 scroll;
    std::string text;
    std::vector<PointerInput> frameEvents;
    bool installed = false;
};

State& S() {
    static State s;
    // A world reset drops held keys, pointers and queued events with everything else.
    static const bool hooked = (World::hooks().reset.Connect([] { Input::Reset(); }), true);
    (void)hooked;
    return s;
}

std::size_t K(Key key) { return static_cast<std::size_t>(key); }

RawEvent Make(RawKind kind, int id = 0, Vec2 position = {}, Key key = Key::Escape, std::string text = {}) {
    RawEvent e;
    e.kind = kind;
    e.pointerId = id;
    e.position = position;
    e.key = key;
    e.text = std::move(text);
    return e;
}

void Queue(RawEvent e) {
    Input::EnsureInstalled();
    S().queue.push_back(std::move(e));
}

void ApplyPointer(const RawEvent& e) {
    State& s = S();
    Pointer& p = s.pointers[e.pointerId];
    // Summed, not assigned: moves from x 10 to 13 to 18 in one frame give a delta of 8.
    p.delta = p.delta + (e.position - p.position);
    p.position = e.position;
    // Runs before down is cleared below, so a finger's up still moves the mouse to where it
    // lifted; a finger that is not down leaves it alone.
    if (e.pointerId == 0 || p.down || e.kind == RawKind::PointerDown) s.mouse = e.position;
    PointerPhase phase = PointerPhase::Move;
    if (e.kind == RawKind::PointerDown) {
        p.down = true;
        p.pressedThisFrame = true;
        // A finger can land anywhere, so the jump from its previous position must not count as a
        // drag.
        p.delta = {};
        phase = PointerPhase::Down;
    } else if (e.kind == RawKind::PointerUp) {
        if (!p.down) return;  // an up without its down (focus changes) means nothing
        p.down = false;
        p.releasedThisFrame = true;
        phase = PointerPhase::Up;
    } else {
        p.movedThisFrame = true;
    }
    s.frameEvents.push_back({e.pointerId, phase, e.position});
}

void Apply(const RawEvent& e) {
    State& s = S();
    switch (e.kind) {
        case RawKind::PointerDown:
        case RawKind::PointerMove:
        case RawKind::PointerUp:
            ApplyPointer(e);
            break;
        case RawKind::KeyDown:
            s.held[K(e.key)] = true;
            s.down[K(e.key)] = true;
            break;
        case RawKind::KeyUp:
            // Tested before held is cleared, so an up without a held key sets no flag. Down and up
            // queued together leave both flags true and held false for that frame.
            if (s.held[K(e.key)]) s.up[K(e.key)] = true;
            s.held[K(e.key)] = false;
            break;
        case RawKind::Text:
            s.text += e.text;
            break;
        case RawKind::Scroll:
            s.scroll = s.scroll + e.position;
            break;
    }
}

}  // namespace

void Input::PointerDown(Vec2 position, int pointerId) {
    Queue(Make(RawKind::PointerDown, pointerId, position));
}
void Input::PointerMove(Vec2 position, int pointerId) {
    Queue(Make(RawKind::PointerMove, pointerId, position));
}
void Input::PointerUp(Vec2 position, int pointerId) { Queue(Make(RawKind::PointerUp, pointerId, position)); }
void Input::KeyDown(Key key) { Queue(Make(RawKind::KeyDown, 0, {}, key)); }
void Input::KeyUp(Key key) { Queue(Make(RawKind::KeyUp, 0, {}, key)); }
void Input::TextInput(std::string_view utf8) {
    Queue(Make(RawKind::Text, 0, {}, Key::Escape, std::string(utf8)));
}
void Input::Scroll(Vec2 delta) { Queue(Make(RawKind::Scroll, 0, delta)); }

bool Input::GetKey(Key key) { return key != Key::Count && S().held[K(key)]; }
bool Input::GetKeyDown(Key key) { return key != Key::Count && S().down[K(key)]; }
bool Input::GetKeyUp(Key key) { return key != Key::Count && S().up[K(key)]; }

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    for (const auto& [id, p] : S().pointers)
        if (p.down) return true;
    return false;
}

bool Input::GetMouseButtonDown(int button) {
    if (button != 0) return false;
    for (const auto& [id, p] : S().pointers)
        if (p.pressedThisFrame) return true;
    return false;
}

bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    for (const auto& [id, p] : S().pointers)
        if (p.releasedThisFrame) return true;
    return false;
}

Vec2 Input::mousePosition() { return S().mouse; }
Vec2 Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() {
    int n = 0;
    for (const auto& [id, p] : S().pointers)
        if (p.down || p.releasedThisFrame) ++n;
    return n;
}

Touch Input::GetTouch(int index) {
    int n = 0;
    for (const auto& [id, p] : S().pointers) {
        if (!(p.down || p.releasedThisFrame)) continue;
        // The index counts only pointers that pass the test above, in order of id: with pointer 0
        // up and fingers 3 and 5 down, index 1 is finger 5.
        if (n++ != index) continue;
        // The first match wins, so a finger that lands and drags within one frame reports Began,
        // not Moved.
        TouchPhase phase = p.pressedThisFrame    ? TouchPhase::Began
                           : p.releasedThisFrame ? TouchPhase::Ended
                           : p.movedThisFrame    ? TouchPhase::Moved
                                                 : TouchPhase::Stationary;
        return {id, p.position, p.delta, phase};
    }
    return {};
}

const std::string& Input::inputString() { return S().text; }
const std::vector<PointerInput>& Input::framePointerEvents() { return S().frameEvents; }

// Clearing has to come before the replay, or the new events' flags would be wiped at once. A
// second call in the same frame likewise drops what the first one set.
void Input::BeginFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.text.clear();
    s.scroll = {};
    s.frameEvents.clear();
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        Pointer& p = it->second;
        // Touches released last frame are gone; the mouse pointer stays to keep its position.
        if (!p.down && it->first != 0) {
            it = s.pointers.erase(it);
            continue;
        }
        p.pressedThisFrame = p.releasedThisFrame = p.movedThisFrame = false;
        p.delta = {};
        ++it;
    }
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (const RawEvent& e : queue) Apply(e);
}

void Input::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    World::hooks().beforeUpdate.Connect([] { BeginFrame(); });
}

void Input::Reset() {
    State& s = S();
    // Kept across the wipe: the hook is still connected, and a false flag would connect BeginFrame
    // a second time.
    const bool installed = s.installed;
    s = State{};
    s.installed = installed;
}

}  // namespace engine
