#pragma once
// Layout groups place their active children (those without ignoreLayout): in a row, in a column, or
// in a grid. The UI system lays every canvas out once per frame before drawing; LayoutRebuilder does
// the same at once for one subtree.
// Row and column groups keep each child's size unless childControlWidth/Height is set (then the child
// gets its preferred size, plus a share of the free space when childForceExpand is set).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Preferred size of the group's content (padding included).
    virtual Vec2 PreferredSize() const = 0;
    virtual Vec2 MinSize() const { return PreferredSize(); }
    // Places and sizes the children inside the group's current rectangle.
    virtual void SetLayout() = 0;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child so that its rectangle starts at (x, y) from the group's top-left, y downwards.
    void PlaceChild(RectTransform* child, float x, float y, float width, float height) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    Vec2 PreferredSize() const override;
    Vec2 MinSize() const override;
    void SetLayout() override;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    virtual bool isVertical() const = 0;

private:
    Vec2 Total(bool preferred) const;
};

class HorizontalLayoutGroup final
    : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    const char* TypeName() const override { return "HorizontalLayoutGroup"; }

protected:
    bool isVertical() const override { return false; }
};

class VerticalLayoutGroup final : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    const char* TypeName() const override { return "VerticalLayoutGroup"; }

protected:
    bool isVertical() const override { return true; }
};

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup final : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    const char* TypeName() const override { return "GridLayoutGroup"; }
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Columns and rows the grid uses for n children at its current width (or constraint).
    void GridSize(int n, int& columns, int& rows) const;
    Vec2 PreferredSize() const override;
    void SetLayout() override;
};

}  // namespace engine
