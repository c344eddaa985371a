/*
 * Supplies a getter and a setter for each widget property and passes them to Tweens::To, which
 * builds the node and registers it with the widget as target. WidgetTween does this for all of
 * them, so a new property needs just two small functions and a one-line method. The widget headers
 * are included because the handle and the conversion to Object need complete types.
 */
#include "engine/tween/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A tween of one property of a widget, read and written through a handle to it.
template <class W, class T>
Tween WidgetTween(W* target, T (*get)(const W&), void (*set)(W&, T), T to, float duration) {
    // Refused before a handle is made; the caller gets an empty Tween and nothing is registered.
    if (!target) {
        Log::Warning("tween", "UI tween without a widget");
        return {};
    }
    Handle<W> h(target);
    // The getter runs when the tween is first reached, after any delay, so the start is the
    // widget's value at that time, not at this call.
    return Tweens::To<T>(
        target, [h, get] { return h ? get(*h) : T{}; },
        [h, set](T v) {
            if (h) set(*h, v);
        },
        to, duration);
}

Vec2 Anchored(const RectTransform& r) { return r.anchoredPosition(); }
float AnchoredX(const RectTransform& r) { return r.anchoredPosition().x; }
float AnchoredY(const RectTransform& r) { return r.anchoredPosition().y; }
void SetAnchored(RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); }
// Keeps the current y, read at each write, so an X and a Y tween can share a widget; AnchorPos
// writes both and would override either.
void SetAnchoredX(RectTransform& r, float v) { r.SetAnchoredPosition({v, r.anchoredPosition().y}); }
void SetAnchoredY(RectTransform& r, float v) { r.SetAnchoredPosition({r.anchoredPosition().x, v}); }
float GraphicAlpha(const Graphic& g) { return g.alpha(); }
void SetGraphicAlpha(Graphic& g, float a) { g.SetAlpha(a); }
Color GraphicColor(const Graphic& g) { return g.color(); }
void SetGraphicColor(Graphic& g, Color c) { g.SetColor(c); }
float GroupAlpha(const CanvasGroup& g) { return g.alpha(); }
void SetGroupAlpha(CanvasGroup& g, float a) { g.SetAlpha(a); }
float Fill(const Image& i) { return i.fillAmount(); }
void SetFill(Image& i, float f) { i.SetFillAmount(f); }

}  // namespace

Tween UiTweens::AnchorPos(RectTransform* target, Vec2 to, float duration) {
    return WidgetTween<RectTransform, Vec2>(target, Anchored, SetAnchored, to, duration);
}
Tween UiTweens::AnchorPosX(RectTransform* target, float to, float duration) {
    return WidgetTween<RectTransform, float>(target, AnchoredX, SetAnchoredX, to, duration);
}
Tween UiTweens::AnchorPosY(RectTransform* target, float to, float duration) {
    return WidgetTween<RectTransform, float>(target, AnchoredY, SetAnchoredY, to, duration);
}
Tween UiTweens::Fade(Graphic* target, float to, float duration) {
    return WidgetTween<Graphic, float>(target, GraphicAlpha, SetGraphicAlpha, to, duration);
}
// Chosen by pointer type, so a bare nullptr is ambiguous between the two Fade overloads.
Tween UiTweens::Fade(CanvasGroup* target, float to, float duration) {
    return WidgetTween<CanvasGroup, float>(target, GroupAlpha, SetGroupAlpha, to, duration);
}
Tween UiTweens::ColorTo(Graphic* target, Color to, float duration) {
    // Hands over a whole Color, its alpha included, so a target colour must carry the alpha wanted
    // at the end.
    return WidgetTween<Graphic, Color>(target, GraphicColor, SetGraphicColor, to, duration);
}
Tween UiTweens::FillAmount(Image* target, float to, float duration) {
    return WidgetTween<Image, float>(target, Fill, SetFill, to, duration);
}

}  // namespace engine
