#pragma once
// Drives the UI on the frame loop: on beforeUpdate it dispatches pointer events (EventSystem); on the
// render hook, before the renderer's sources run, it fits root canvases to the screen, lays every
// canvas out and submits the canvases' draw items. Installed when the first canvas wakes.
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class GameObject;

class UiSystem {
public:
    static void EnsureInstalled();
    // Canvases that sort on their own (root canvases and overriding ones), in drawing order.
    // Valid until the next call that may rebuild it (a tree or sorting change in between).
    static const std::vector<Canvas*>& SortedCanvases();
    // Fits root canvases and runs layout on every active canvas.
    static void UpdateLayout();
    // Adds every active canvas's items to the list.
    static void Submit(DrawList& list);
};

// Registers the UI component types with the type registry (idempotent). Also done before main by
// any program that links UI code (kUiTypesRegistered is referenced from RectTransform).
void RegisterUiTypes();
extern const bool kUiTypesRegistered;

}  // namespace engine
