#pragma once
// Walks a sorting canvas's tree in hierarchy order for drawing and hit testing alike, so what is
// drawn on top is what is hit first.
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

struct UiNodeState {
    float alpha = 1;  // product of canvas-group alphas
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen rectangle of the masks above
};

// Every active, enabled graphic under the canvas's object (itself included), skipping the subtrees of
// nested canvases that sort on their own. The state inherited from above the canvas is applied.
void WalkCanvas(const Canvas& canvas, const std::function<void(Graphic&, const UiNodeState&)>& visit);

// What an object inherits from its ancestors (not itself).
UiNodeState InheritedState(const GameObject* object);

// The part of rectangle `b` inside clip `a`; no clip yet means all of `b`.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b);

// The screen rectangle around a rect transform's four corners.
Rect ScreenBounds(const RectTransform& rt);

// Whether a canvas sorts on its own (root or overriding) and is active and enabled.
bool IsSortingCanvas(const Canvas& canvas);

}  // namespace engine
