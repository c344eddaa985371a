#pragma once
// Tweens of UI widgets: anchored moves of a RectTransform, fades and colours of graphics (images and
// texts), canvas-group fades and image fill. Each tween's target is the widget component, so it stops
// when the widget goes and Tweens::Kill(widget) finds it; clocks and defaults are those of Tweens.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
public:
    static Tween AnchorPos(RectTransform* target, Vec2 to, float duration);
    static Tween AnchorPosX(RectTransform* target, float to, float duration);
    static Tween AnchorPosY(RectTransform* target, float to, float duration);
    // Alpha alone; the colour stays.
    static Tween Fade(Graphic* target, float to, float duration);
    static Tween Fade(CanvasGroup* target, float to, float duration);
    static Tween ColorTo(Graphic* target, Color to, float duration);
    static Tween FillAmount(Image* target, float to, float duration);
};

}  // namespace engine
