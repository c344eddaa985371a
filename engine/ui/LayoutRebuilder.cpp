#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The first enabled one (no list built: layout asks this for every object several times a frame).
template <class T>
T* Enabled(const GameObject* g) {
    for (const auto& c : g->components())
        if (T* t = ComponentCast<T>(c.get()); t && !t->IsDestroying() && t->enabled()) return t;
    return nullptr;
}

template <class Fn>
void ForActiveChildRects(const RectTransform& rt, Fn&& fn) {
    const GameObject* g = rt.gameObject();
    for (int i = 0; i < g->childCount(); ++i) {
        GameObject* c = g->GetChild(i);
        if (c->activeSelf() && !c->IsDestroying())
            if (auto* r = c->GetComponent<RectTransform>()) fn(r);
    }
}

// Sizes first, children before parents: a fitter's content is fitted before the fitter measures it.
void FitPass(RectTransform* rt) {
    ForActiveChildRects(*rt, [](RectTransform* c) { FitPass(c); });
    if (auto* fitter = Enabled<ContentSizeFitter>(rt->gameObject())) fitter->Fit();
}

// Then placement, parents before children, since a group may resize its children.
void PlacePass(RectTransform* rt) {
    if (auto* group = Enabled<LayoutGroup>(rt->gameObject())) group->SetLayout();
    (void)rt->anchoredPosition();  // brings the Transform up to date with the parent's rectangle
    ForActiveChildRects(*rt, [](RectTransform* c) { PlacePass(c); });
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject() || root->IsDestroying()) return;
    // Twice: a group that sets widths can change the heights fitters measure (wrapped text).
    for (int round = 0; round < 2; ++round) {
        FitPass(root);
        PlacePass(root);
    }
}

LayoutSizes LayoutRebuilder::SizesOf(const RectTransform* rect) {
    LayoutSizes s;
    if (!rect) return s;
    const GameObject* g = rect->gameObject();
    Vec2 pref{-1, -1}, min{0, 0};
    if (const auto* group = Enabled<LayoutGroup>(g)) {
        pref = group->PreferredSize();
        min = group->MinSize();
    } else {
        for (const auto& c : g->components()) {
            const Graphic* gr = ComponentCast<const Graphic>(c.get());
            if (!gr || gr->IsDestroying() || !gr->enabled()) continue;
            const Vec2 p = gr->PreferredSize();
            pref = {std::max(pref.x, p.x), std::max(pref.y, p.y)};
        }
    }
    // Nothing to measure: no preferred size (a parent that controls it decides).
    if (pref.x < 0) pref.x = 0;
    if (pref.y < 0) pref.y = 0;
    Vec2 flex{0, 0};
    if (const auto* e = Enabled<LayoutElement>(g)) {
        if (e->minWidth >= 0) min.x = e->minWidth;
        if (e->minHeight >= 0) min.y = e->minHeight;
        if (e->preferredWidth >= 0) pref.x = e->preferredWidth;
        if (e->preferredHeight >= 0) pref.y = e->preferredHeight;
        if (e->flexibleWidth >= 0) flex.x = e->flexibleWidth;
        if (e->flexibleHeight >= 0) flex.y = e->flexibleHeight;
    }
    s.min = min;
    s.preferred = {std::max(pref.x, min.x), std::max(pref.y, min.y)};
    s.flexible = flex;
    return s;
}

}  // namespace engine
