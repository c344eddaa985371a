#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent),
// pivot (fraction of itself), size delta and anchored position, as layout data and tweens expect.
// The object's Transform stays the truth for its placement: the anchored position is read from and
// written to the Transform's local position (pivot position relative to the parent's pivot), so
// moving the Transform directly (tweens, game code) and moving the anchored position agree. When a
// parent's rectangle changes, children keep their anchored positions (they follow their anchors).
// Local rectangle coordinates have the pivot at the origin, x right and y up.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public ComponentOf<RectTransform> {
public:
    const char* TypeName() const override { return "RectTransform"; }

    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    // Edges relative to the anchors: offsetMin = lower-left corner, offsetMax = upper-right corner.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 v);
    // Anchors 0..1, zero offsets: fills the parent.
    void Stretch();

    // The rectangle in local coordinates (pivot at the origin).
    Rect rect() const;
    Vec2 size() const;
    // Sets the size along one axis, leaving the anchors as they are.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // Corners bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vec3 out[4]) const;
    void GetWorldCorners(Vec3 out[4]) const;
    // Corners in screen pixels, through the canvas this rectangle is on.
    void GetScreenCorners(Vec2 out[4]) const;

    // Counts changes to anchors, pivot and size delta (setting equal values does not count), so the
    // UI's layout can see an unchanged rectangle without comparing it.
    std::uint32_t shapeChangeCount() const { return shapeChanges_; }

    RectTransform* parentRect() const;
    Canvas* canvas() const;  // nearest canvas at or above this object

    static RectTransform* Of(const GameObject* object);
    // The object's RectTransform, added when missing.
    static RectTransform* Ensure(GameObject* object);

    // Screen point to this rectangle's local coordinates (through its canvas's camera, if any).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);
    // World point (as seen by this rectangle's canvas) to screen pixels and back.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

protected:
    void Awake() override;

private:
    struct ShapeCounter;
    Vec2 AnchorReference() const;  // where anchoredPosition (0, 0) puts the pivot, in parent space
    Vec2 ParentSize() const;
    void SyncFromTransform() const;
    void WriteTransform() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    std::uint32_t shapeChanges_ = 0;
    mutable Vec2 anchored_{};
    mutable Vec3 written_{};  // the local position this component last wrote or read
    mutable bool synced_ = false;

    // The parent's rectangle, this size and the nearest canvas, asked many times a frame down whole
    // chains: kept while the tree (and, for the size, every rectangle's shape) is as it was. A copy
    // starts without them.
    struct Kept {
        std::uint64_t parentTree = 0;
        std::uint64_t parentPlace = 0;  // its object's and its parent's own versions, the larger
        RectTransform* parent = nullptr;
        std::uint64_t sizeTree = 0, sizeShapes = 0;
        Vec2 size{};
        // The nearest canvas, asked for every point mapped: kept while the tree, or this object's place
        // in it, holds.
        std::uint64_t canvasTree = 0, canvasPlace = 0;
        Canvas* canvas = nullptr;
        // While the tree and every shape hold, and the Transform is where this last wrote or found it
        // agreeing, a sync has nothing to do: its anchor reference cannot have moved.
        std::uint64_t placeTree = 0, placeShapes = 0;
        Kept() = default;
        Kept(const Kept&) {}
        Kept& operator=(const Kept&) { return *this; }
    };
    mutable Kept kept_;
};

}  // namespace engine
