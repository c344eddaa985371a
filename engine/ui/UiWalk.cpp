/*
 * Finds the graphics of a canvas together with the alpha, raycast flag and clip that hold for
 * each. WalkCanvas folds in the state of the ancestors first, then goes down the tree, parents
 * before children. The state is passed by value, so what a child changes never reaches its
 * siblings.
 */
#include "engine/ui/UiWalk.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width),
                y1 = std::min(a->y + a->height, b.y + b.height);
    // Rectangles that do not meet give zero size, never a negative one: spans 0 to 10 and 20 to 30
    // give x 20, width 0. A clip that hides everything thus stays distinct from no clip.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect ScreenBounds(const RectTransform& rt) {
    Vec2 c[4];
    rt.GetScreenCorners(c);
    // Taking the extremes of all four corners also covers a rotated or flipped rectangle.
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

void Enter(const GameObject& obj, UiNodeState& st) {
    for (const auto& c : obj.components()) {
        if (!c->enabled() || c->IsDestroying()) continue;
        if (auto* g = ComponentCast<const CanvasGroup>(c.get())) {
            // Alphas multiply, 0.5 inside 0.5 giving 0.25. ignoreParentGroups starts afresh from
            // this group, but masks above still clip.
            st.alpha = g->ignoreParentGroups ? g->alpha() : st.alpha * g->alpha();
            st.blocksRaycasts =
                g->ignoreParentGroups ? g->blocksRaycasts : st.blocksRaycasts && g->blocksRaycasts;
        } else if (ComponentCast<const RectMask>(c.get())) {
            if (const auto* rt = obj.GetComponent<RectTransform>())
                st.clip = Intersect(st.clip, ScreenBounds(*rt));
        }
    }
}

void Walk(const GameObject& obj, UiNodeState st, bool isRoot,
          const std::function<void(Graphic&, const UiNodeState&)>& visit) {
    if (!obj.activeSelf() || obj.IsDestroying()) return;
    // The starting canvas may itself override sorting, so it is exempt.
    if (!isRoot)
        if (const Canvas* c = obj.GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) return;
    // Must precede the visits: a group or mask also affects graphics on its own object.
    Enter(obj, st);
    for (const auto& c : obj.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->enabled() && !g->IsDestroying()) visit(*g, st);
    for (int i = 0; i < obj.childCount(); ++i) Walk(*obj.GetChild(i), st, false, visit);
}

}  // namespace

UiNodeState InheritedState(const GameObject* object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* p = object ? object->parent() : nullptr; p; p = p->parent()) chain.push_back(p);
    UiNodeState st;
    // Outermost first, so a nearer ignoreParentGroups discards what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Enter(**it, st);
    return st;
}

void WalkCanvas(const Canvas& canvas, const std::function<void(Graphic&, const UiNodeState&)>& visit) {
    const GameObject* obj = canvas.gameObject();
    if (!obj) return;
    Walk(*obj, InheritedState(obj), true, visit);
}

bool IsSortingCanvas(const Canvas& canvas) {
    return canvas.isActiveAndEnabled() && !canvas.IsDestroying() &&
           (canvas.overrideSorting() || canvas.isRootCanvas());
}

}  // namespace engine
