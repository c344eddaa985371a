/*
 * Keeps a value within its range and lays out the fill and handle to match. Pointer input becomes
 * a fraction of the area, then a value, and goes through Set like a value given by code.
 * UpdateVisuals turns the value back into a fraction and writes it as anchors.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

// onValueChanged is left out, so a copy starts without listeners. A field added to the class has
// to be added here too, or copies get its default.
Slider::Slider(const Slider& o)
    : ComponentOf<Slider, Selectable>(o),
      DragHandler(),
      minValue(o.minValue),
      maxValue(o.maxValue),
      wholeNumbers(o.wholeNumbers),
      direction(o.direction),
      value_(o.value_),
      fillRect_(o.fillRect_),
      handleRect_(o.handleRect_) {}

float Slider::value() const { return value_; }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, value 3 gives 0.7.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.f, 1.f));
}

void Slider::Set(float v, bool notify) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // The range or direction may have changed while the value did not, so the visuals are still
    // refreshed. A listener that sets the same value again ends here, without another event.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Emit(value_);
}

void Slider::SetFromPointer(Vec2 screen) {
    // Measured on the fill's parent (the fill area) when there is one, else on the slider itself.
    const RectTransform* area = fillRect() ? fillRect()->parentRect() : nullptr;
    if (!area) area = RectTransform::Of(gameObject());
    if (!area) return;
    Vec2 local;
    RectTransform::ScreenPointToLocalPointInRectangle(*area, screen, local);
    const Rect r = area->rect();
    float t = 0;
    switch (direction) {
        case SliderDirection::LeftToRight:
            t = (local.x - r.x) / r.width;
            break;
        case SliderDirection::RightToLeft:
            // With r.x = -100, width 200 and local.x = 50, left to right gives 0.75 and this gives
            // 0.25.
            t = 1 - (local.x - r.x) / r.width;
            break;
        case SliderDirection::BottomToTop:
            t = (local.y - r.y) / r.height;
            break;
        case SliderDirection::TopToBottom:
            t = 1 - (local.y - r.y) / r.height;
            break;
    }
    // An area of zero size makes t infinite or NaN; the value then stays as it was.
    if (std::isfinite(t)) SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // minValue, maxValue and direction are plain public fields, so a write to them shows through
    // this refresh.
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    const float t = normalizedValue();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    auto axisSet = [&](Vec2 v, float value) { return horizontal ? Vec2{value, v.y} : Vec2{v.x, value}; };
    if (RectTransform* fill = fillRect()) {
        // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the anchors on the
        // other axis are kept.
        fill->SetAnchorMin(axisSet(fill->anchorMin(), reversed ? 1 - t : 0));
        fill->SetAnchorMax(axisSet(fill->anchorMax(), reversed ? 1 : t));
    }
    if (RectTransform* handle = handleRect()) {
        const float at = reversed ? 1 - t : t;
        handle->SetAnchors(axisSet(handle->anchorMin(), at), axisSet(handle->anchorMax(), at));
    }
}

}  // namespace engine
