#pragma once
// Pointer, touch and key input. The platform layer (the SDL window) and tests inject raw events at
// any time; they are queued and applied at the start of the next frame (on the beforeUpdate hook),
// so "went down this frame" reads the same for every component of that frame. Pointer positions are
// screen pixels, origin bottom-left, y up. The mouse is pointer 0; touches use their finger ids.
// The back key is Key::Escape (the window maps Escape and the Android back button onto it).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key {
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    A,
    C,
    V,
    X,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    Count
};

enum class PointerPhase { Down, Move, Up };

// One raw pointer event of a frame, in arrival order.
struct PointerInput {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Injection (platform layer and tests): takes effect at the next frame start.
    static void PointerDown(Vec2 position, int pointerId = 0);
    static void PointerMove(Vec2 position, int pointerId = 0);
    static void PointerUp(Vec2 position, int pointerId = 0);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void TextInput(std::string_view utf8);
    static void Scroll(Vec2 delta);  // wheel: y > 0 scrolls content down (towards its start)

    // Key state.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool BackKeyDown() { return GetKeyDown(Key::Escape); }

    // Primary pointer as a mouse: button 0 is pointer 0 (any touch counts as pointer 0's button too).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static Vec2 mouseScrollDelta();

    // Touches currently down (or released this frame), in finger order.
    static int touchCount();
    static Touch GetTouch(int index);

    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // This frame's pointer events, in order (the UI event system consumes them).
    static const std::vector<PointerInput>& framePointerEvents();

    // Frame loop: applies queued events. Connected to World::hooks().beforeUpdate by EnsureInstalled,
    // which every injection calls; a frame loop may also call it directly.
    static void BeginFrame();
    static void EnsureInstalled();
    // Forgets all state and queued events (tests).
    static void Reset();
};

}  // namespace engine
