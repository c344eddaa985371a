/*
 * Measures and places the children of rows, columns and grids. Each SetLayout takes its list from
 * LayoutChildren, works in coordinates that run down from the group's top-left corner, and leaves
 * the conversion to PlaceChild. Rows and columns share one algorithm, in which isVertical picks
 * the main axis (0 is x, 1 is y) and the cross axis is the other one. A grid ignores its
 * children's own sizes, and GridSize gives the same column and row counts to measuring and to
 * placing.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float AlignAlong(TextAnchor a, int axis) {
    // The anchors are numbered row by row, three to a row: value 5 gives 1 along x (right) and 0.5
    // along y (middle). The result is the share of free space left before the content.
    const int i = static_cast<int>(a);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;  // x: left..right; y: upper..lower
}

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const GameObject* g = gameObject();
    for (int i = 0; i < g->childCount(); ++i) {
        GameObject* c = g->GetChild(i);
        if (!c->activeSelf() || c->IsDestroying()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        // A disabled LayoutElement does not take its object out of the layout.
        if (auto* e = c->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width, float height) const {
    // With both anchors on the parent's top-left corner the size delta is the size itself,
    // whatever anchors the child had before.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({width, height});
    const Vec2 pivot = child->pivot();
    // The anchored position locates the pivot, with y up: x 10, width 100 and pivot 0.5 give 60; y
    // 20, height 40 and pivot 0.5 give -40.
    child->SetAnchoredPosition({x + width * pivot.x, -(y + height * (1 - pivot.y))});
}

Vec2 HorizontalOrVerticalLayoutGroup::Total(bool preferred) const {
    const int main = isVertical() ? 1 : 0;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = main == 0 ? childControlHeight : childControlWidth;
    float along = 0, across = 0;
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        const LayoutSizes s = LayoutRebuilder::SizesOf(c);
        const Vec2 size = preferred ? s.preferred : s.min;
        // A size the group does not control counts as it currently is, in the minimum as well as
        // in the preferred total.
        along += controlMain ? Get(size, main) : Get(c->size(), main);
        across = std::max(across, controlCross ? Get(size, 1 - main) : Get(c->size(), 1 - main));
    }
    // The size is unsigned, so without the guard an empty group would wrap round to a huge number
    // of gaps.
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    const float padMain = main == 0 ? padding.horizontal() : padding.vertical();
    const float padCross = main == 0 ? padding.vertical() : padding.horizontal();
    along += padMain;
    across += padCross;
    return main == 0 ? Vec2{along, across} : Vec2{across, along};
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const { return Total(true); }
Vec2 HorizontalOrVerticalLayoutGroup::MinSize() const { return Total(false); }

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const RectTransform* rt = RectTransform::Of(gameObject());
    auto children = LayoutChildren();
    if (!rt || children.empty()) return;
    const bool vertical = isVertical();
    const int main = vertical ? 1 : 0, cross = 1 - main;
    const bool controlMain = vertical ? childControlHeight : childControlWidth;
    const bool controlCross = vertical ? childControlWidth : childControlHeight;
    const bool expandMain = vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical ? childForceExpandWidth : childForceExpandHeight;
    const Vec2 size = rt->size();
    const float startMain = vertical ? padding.top : padding.left;
    const float startCross = vertical ? padding.left : padding.top;
    const float innerMain = Get(size, main) - (vertical ? padding.vertical() : padding.horizontal());
    const float innerCross = Get(size, cross) - (vertical ? padding.horizontal() : padding.vertical());
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    // Cross sizes first: a column's widths decide how tall its wrapped texts are.
    std::vector<float> crossSizes, mainSizes, flex;
    for (RectTransform* c : children) {
        float cs = Get(c->size(), cross);
        if (controlCross) {
            const LayoutSizes s = LayoutRebuilder::SizesOf(c);
            // Without expansion a child gets its preferred size, limited to the inner space but
            // not below its minimum: preferred 300 in 200 gives 200, or 250 when the minimum is
            // 250.
            cs = expandCross ? innerCross
                             : std::min(Get(s.preferred, cross), std::max(innerCross, Get(s.min, cross)));
            // Applied at once, since the next loop measures the children again and a text's height
            // depends on this width.
            c->SetSizeWithCurrentAnchors(vertical ? RectAxis::Horizontal : RectAxis::Vertical, cs);
        }
        crossSizes.push_back(cs);
    }
    float total = spacing * static_cast<float>(children.size() - 1), flexTotal = 0;
    for (RectTransform* c : children) {
        const LayoutSizes s = LayoutRebuilder::SizesOf(c);
        const float m = controlMain ? Get(s.preferred, main) : Get(c->size(), main);
        // Force expand gives each controlled child a weight of at least 1; uncontrolled children
        // have weight 0 and don't grow.
        const float f = controlMain ? std::max(Get(s.flexible, main), expandMain ? 1.f : 0.f) : 0;
        mainSizes.push_back(m);
        flex.push_back(f);
        total += m;
        flexTotal += f;
    }
    // Inner 300 with preferred sizes 50 and 100, spacing 10 and equal weights leaves 140, so the
    // children become 120 and 170. When the space is too small nothing shrinks, and the row runs
    // past the end.
    const float extra = innerMain - total;
    if (extra > 0 && flexTotal > 0) {
        for (std::size_t i = 0; i < children.size(); ++i) mainSizes[i] += extra * flex[i] / flexTotal;
        total = innerMain;
    }
    // Alignment shares out only what is left over; the floor of 0 keeps content that is too long
    // starting at the padding.
    float pos = startMain + std::max(0.f, innerMain - total) * AlignAlong(childAlignment, main);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float crossPos = startCross + (innerCross - crossSizes[i]) * AlignAlong(childAlignment, cross);
        if (vertical)
            PlaceChild(children[i], crossPos, pos, crossSizes[i], mainSizes[i]);
        else
            PlaceChild(children[i], pos, crossPos, mainSizes[i], crossSizes[i]);
        pos += mainSizes[i] + spacing;
    }
}

void GridLayoutGroup::GridSize(int n, int& columns, int& rows) const {
    // Both counts stay at least 1 on every path, as SetLayout divides by them.
    columns = rows = 1;
    if (n <= 0) return;
    const RectTransform* rt = RectTransform::Of(gameObject());
    const Vec2 size = rt ? rt->size() : Vec2{};
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        // Rounds up, so a part-filled row counts: 7 children in 3 columns need 3 rows.
        rows = (n + columns - 1) / columns;
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (n + rows - 1) / rows;
    } else if (startAxis == GridAxis::Horizontal) {
        // One spacing is added because the last column has no gap after it: inner width 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small addition below keeps
        // such an exact fit from being truncated to 2.
        const float w = size.x - padding.horizontal() + spacing.x;
        columns = std::clamp(static_cast<int>((w + 0.001f) / (cellSize.x + spacing.x)), 1, n);
        rows = (n + columns - 1) / columns;
    } else {
        const float h = size.y - padding.vertical() + spacing.y;
        rows = std::clamp(static_cast<int>((h + 0.001f) / (cellSize.y + spacing.y)), 1, n);
        columns = (n + rows - 1) / rows;
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int cols = 1, rows = 1;
    const int n = static_cast<int>(LayoutChildren().size());
    GridSize(n, cols, rows);
    // An empty grid asks for its padding alone, not for the one cell GridSize reports.
    if (n == 0) cols = rows = 0;
    return {padding.horizontal() + cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
            padding.vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
    const RectTransform* rt = RectTransform::Of(gameObject());
    auto children = LayoutChildren();
    if (!rt || children.empty()) return;
    int cols = 1, rows = 1;
    GridSize(static_cast<int>(children.size()), cols, rows);
    const Vec2 size = rt->size();
    const float usedW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    // The block of cells is aligned as a whole, so a part-filled last row is not centred by
    // itself.
    const float x0 = padding.left + (size.x - padding.horizontal() - usedW) * AlignAlong(childAlignment, 0);
    const float y0 = padding.top + (size.y - padding.vertical() - usedH) * AlignAlong(childAlignment, 1);
    const int corner = static_cast<int>(startCorner);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int k = static_cast<int>(i);
        // With 3 columns, child 4 lands in column 1 of row 1; a vertical start axis fills each
        // column downwards first.
        int col = startAxis == GridAxis::Horizontal ? k % cols : k / rows;
        int row = startAxis == GridAxis::Horizontal ? k / cols : k % rows;
        // Odd corners are the right ones, and 2 and 3 the lower ones. Mirroring the indices moves
        // the first child there, and the empty cells of a part-filled line change sides with it.
        if (corner % 2 == 1) col = cols - 1 - col;
        if (corner / 2 == 1) row = rows - 1 - row;
        PlaceChild(children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
                   cellSize.x, cellSize.y);
    }
}

}  // namespace engine
