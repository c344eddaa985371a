#pragma once
// Delivers pointer events to UI receivers. Each frame it takes Input's pointer events in order and,
// for each, finds the topmost graphic under the pointer that is a raycast target: canvases in reverse
// drawing order (queue, sorting layer, order), and within a canvas the later object in hierarchy
// order first; a canvas group with blocksRaycasts false hides its subtree from hits. The event then
// goes to the first object from the hit upwards that handles it.
//   down: PointerDown; the click receiver is remembered.  up: PointerUp to the press receiver, then
//   PointerClick when the pointer is released over that same receiver.  move while down: past the drag
//   threshold BeginDrag, then Drag; EndDrag on release. A drag taken by another receiver (a scroll
//   view under a button) cancels the pending click. Wheel: Scroll to the receiver under the mouse.
// Receivers that are not interactable (see Selectable) ignore events themselves; hits still block.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

class EventSystem {
public:
    // Processes this frame's input (the UI system calls it on the beforeUpdate hook).
    static void Process();
    // One raw pointer event, now (tests may call it directly instead of going through Input).
    static void Dispatch(const PointerInput& input);
    static void DispatchScroll(Vec2 position, Vec2 delta);

    // Every raycast target under a screen point, topmost first.
    static std::vector<RaycastHit> RaycastAll(Vec2 screen);
    static GameObject* RaycastTop(Vec2 screen);

    // Whether a pointer (any pointer when -1) is over a UI raycast target.
    static bool IsPointerOverGameObject(int pointerId = -1);

    // The selected object (the last pressed selectable, or set by code); null when none.
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    static float dragThreshold();  // pixels
    static void SetDragThreshold(float pixels);

    // Forgets pressed pointers and the selection (tests, scene changes).
    static void Reset();
};

}  // namespace engine
