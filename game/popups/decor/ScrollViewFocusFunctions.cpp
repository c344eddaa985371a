/*
 * Turns a point or an item of a scroll view's content into a normalised scroll position and
 * applies it, either at once or as a glide. Items are first converted to a point measured from the
 * content's bottom-left corner, and every request then goes through the same point calculation.
 * The glides work out their target once, before they start, and share one routine that moves the
 * view frame by frame. Nothing is kept between calls.
 */
#include "game/popups/decor/ScrollViewFocusFunctions.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vec2;

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(ScrollRect* scrollView, Vec2 focusPoint) {
    if (!scrollView || !scrollView->content()) return {};
    RectTransform* content = scrollView->content();
    // The content's parent serves as the visible area; the scroll view's own viewport is used only
    // when there is no parent rect.
    const RectTransform* viewport = content->parentRect();
    const Vec2 contentSize = content->size();
    const Vec2 viewSize = viewport ? viewport->size() : scrollView->viewport()->size();
    const engine::Vec3 scale = content->transform().localScale();
    // Starting from the current position leaves an axis unchanged when it is switched off or its
    // content already fits.
    Vec2 result = scrollView->normalizedPosition();
    // Content that is wider than the view also keeps the divisor above zero. With content 1000
    // wide at scale 1 and a view of 200, a focus of 500 gives (500 - 100) / 800 = 0.5, while a
    // focus of 50 gives -0.06 and is clamped to 0.
    if (scrollView->horizontal && viewSize.x < contentSize.x * scale.x)
        result.x = std::clamp(
            (focusPoint.x * scale.x - viewSize.x * 0.5f) / (contentSize.x * scale.x - viewSize.x), 0.f, 1.f);
    if (viewSize.y < contentSize.y * scale.y && scrollView->vertical)
        result.y = std::clamp(
            (focusPoint.y * scale.y - viewSize.y * 0.5f) / (contentSize.y * scale.y - viewSize.y), 0.f, 1.f);
    return result;
}

// Goes through world space, so the item may sit at any depth below the content. The local result
// is relative to the content's pivot; adding size times pivot moves the origin to the bottom-left
// corner. With width 1000, pivot 0.5 and local x -200, the result is 300.
Vec2 ScrollViewFocusFunctions::FocusOf(ScrollRect* scrollView, RectTransform* item, Vec2 pointInRect) {
    RectTransform* content = scrollView ? scrollView->content() : nullptr;
    if (!content || !item) return {};
    const engine::Vec3 world = item->transform().TransformPoint({pointInRect.x, pointInRect.y, 0});
    const engine::Vec3 local = content->transform().InverseTransformPoint(world);
    const Vec2 size = content->size(), pivot = content->pivot();
    return {local.x + size.x * pivot.x, local.y + size.y * pivot.y};
}

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(ScrollRect* scrollView, RectTransform* item) {
    // Without an item the current position is returned, so focusing on nothing leaves the view
    // where it is.
    if (!item) return scrollView ? scrollView->normalizedPosition() : Vec2{};
    const engine::Rect r = item->rect();
    return CalculateFocusedScrollPosition(scrollView,
                                          FocusOf(scrollView, item, {r.x + r.width / 2, r.y + r.height / 2}));
}

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPositionMax(ScrollRect* scrollView,
                                                                 RectTransform* item) {
    if (!item) return scrollView ? scrollView->normalizedPosition() : Vec2{};
    const engine::Rect r = item->rect();
    // Centres the item's top-right corner instead of its middle; the Min form does the same with
    // the bottom-left corner.
    return CalculateFocusedScrollPosition(scrollView,
                                          FocusOf(scrollView, item, {r.x + r.width, r.y + r.height}));
}

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPositionMin(ScrollRect* scrollView,
                                                                 RectTransform* item) {
    if (!item) return scrollView ? scrollView->normalizedPosition() : Vec2{};
    const engine::Rect r = item->rect();
    return CalculateFocusedScrollPosition(scrollView, FocusOf(scrollView, item, {r.x, r.y}));
}

void ScrollViewFocusFunctions::FocusAtPoint(ScrollRect* scrollView, Vec2 focusPoint) {
    if (scrollView) scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewFocusFunctions::FocusOnItem(ScrollRect* scrollView, RectTransform* item) {
    if (scrollView) scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

engine::Routine ScrollViewFocusFunctions::LerpToScrollPositionRoutine(ScrollRect* scrollView, Vec2 target,
                                                                      float speed) {
    // The view can be destroyed between frames; the handle then turns false and the loop ends.
    const engine::Handle<ScrollRect> view(scrollView);
    if (!view) co_return;
    const Vec2 start = view->normalizedPosition();
    float t = 0;
    view->SetNormalizedPosition(start);
    co_await engine::NextFrame();
    while (view) {
        // t is the share of the glide done so far, so speed is in glides per second; at a speed of
        // 0 the loop lasts as long as the view does.
        t += speed * engine::Time::unscaledDeltaTime();
        if (t >= 1) {
            view->SetNormalizedPosition(target);
            co_return;
        }
        // Quadratic ease-out: halfway through the time, 0.75 of the distance is covered.
        const float k = 1 - (1 - t) * (1 - t);
        view->SetNormalizedPosition(start + (target - start) * k);
        co_await engine::NextFrame();
    }
}

// The target is fixed here, so content that changes size during the glide does not shift it. A
// null scroll view ends the routine at once.
engine::Routine ScrollViewFocusFunctions::FocusAtPointRoutine(ScrollRect* scrollView, Vec2 focusPoint,
                                                              float speed) {
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint),
                                         speed);
}

engine::Routine ScrollViewFocusFunctions::FocusOnItemRoutine(ScrollRect* scrollView, RectTransform* item,
                                                             float speed) {
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(scrollView, item), speed);
}

engine::Routine ScrollViewFocusFunctions::FocusOnItemRoutine2(ScrollRect* scrollView, RectTransform* item,
                                                              float speed) {
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(scrollView, item), speed);
}

}  // namespace game
