#pragma once
// A scroll view: drags (and the mouse wheel) move its content inside the viewport, with elastic or
// clamped edges and inertia; normalized position (0, 0) shows the content's bottom-left end and
// (1, 1) its top-right end. Motion runs on real time, so it keeps working while the game is paused.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect final : public ComponentOf<ScrollRect>,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
public:
    const char* TypeName() const override { return "ScrollRect"; }
    Signal<Vec2> onValueChanged;  // the normalized position, after it changed

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 30;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    // The viewport; this object's rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = r; }

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    // Content bounds and viewport bounds in the viewport's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);

protected:
    void LateUpdate() override;

private:
    Vec2 ContentOffset(Vec2 delta) const;  // how far outside the bounds a move would leave it
    void SetContentAnchored(Vec2 p);
    void SetNormalizedAxis(int axis, float v);
    float NormalizedAxis(int axis) const;
    void NotifyIfMoved();
    struct Bounds {
        Rect content, view;
    };
    Bounds BothBounds() const;  // the content and view bounds, kept while nothing they read changed
    Rect WorkOutContentBounds(const RectTransform& c, const RectTransform& v) const;
    bool BoundsKept(const RectTransform& c, const RectTransform& v) const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStartLocal_{};
    Vec2 contentStart_{};
    Vec2 prevPosition_{};
    Vec2 lastNotified_{-1, -1};

    // The content bounds, asked several times a frame and each a walk of two parent chains: kept while
    // every object on both chains is the same one, with the same mark count and components. A copy
    // starts without them.
    struct ChainLink {
        ObjectId object;
        std::uint64_t marks;
        std::size_t components;
        bool operator==(const ChainLink&) const = default;
    };
    struct KeptBounds {
        bool valid = false;
        ObjectId content = 0, viewport = 0;
        Bounds bounds{};
        std::vector<ChainLink> links;
    };
    mutable KeptBounds kept_;
};

}  // namespace engine
