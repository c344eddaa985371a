#pragma once
// The normalised scroll position that puts a point or an item of a scroll view's content in the middle
// of its visible area, and a jump or a glide there. The glide runs on real time. Static.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class ScrollViewFocusFunctions {
public:
    // focusPoint: measured from the content's bottom-left corner, in its unscaled units.
    static engine::Vec2 CalculateFocusedScrollPosition(engine::ScrollRect* scrollView,
                                                       engine::Vec2 focusPoint);
    static engine::Vec2 CalculateFocusedScrollPosition(engine::ScrollRect* scrollView,
                                                       engine::RectTransform* item);
    static engine::Vec2 CalculateFocusedScrollPositionMax(engine::ScrollRect* scrollView,
                                                          engine::RectTransform* item);
    static engine::Vec2 CalculateFocusedScrollPositionMin(engine::ScrollRect* scrollView,
                                                          engine::RectTransform* item);
    static void FocusAtPoint(engine::ScrollRect* scrollView, engine::Vec2 focusPoint);
    static void FocusOnItem(engine::ScrollRect* scrollView, engine::RectTransform* item);
    // Lasts 1 / speed seconds of real time, easing out, and ends exactly on the target.
    static engine::Routine LerpToScrollPositionRoutine(engine::ScrollRect* scrollView,
                                                       engine::Vec2 targetNormalizedPos, float speed);
    static engine::Routine FocusAtPointRoutine(engine::ScrollRect* scrollView, engine::Vec2 focusPoint,
                                               float speed);
    static engine::Routine FocusOnItemRoutine(engine::ScrollRect* scrollView, engine::RectTransform* item,
                                              float speed);
    static engine::Routine FocusOnItemRoutine2(engine::ScrollRect* scrollView, engine::RectTransform* item,
                                               float speed);

private:
    static engine::Vec2 FocusOf(engine::ScrollRect* scrollView, engine::RectTransform* item,
                                engine::Vec2 pointInRect);
};

}  // namespace game
