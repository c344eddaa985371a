/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel, normalized positions
 * and, in LateUpdate, leftover velocity. BothBounds gives both rectangles in the viewport's local
 * coordinates, ContentOffset turns them into the correction that closes a gap at an edge, and the
 * corrected anchored position is written to the content. OnBeginDrag must come before OnDrag,
 * which works from the start it stored. LateUpdate gathers velocity_ during a drag and spends it
 * afterwards, and NotifyIfMoved emits onValueChanged when the normalized position has changed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// How far an elastic edge gives when pulled `overStretch` past it.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Steepest at the edge, then levelling off below viewSize: a pull of 100 in a view of 500
    // gives 500 * (1 - 1 / 1.11), about 50.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1 : 1);
}

// One step of a critically damped spring towards target, with a polynomial in place of the
// exponential. velocity carries over between calls, so the caller must keep it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime, x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has reached or passed target; it then stops there with zero velocity
    // instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float Axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; }

}  // namespace

// A drag in progress, velocity and kept bounds are not carried over, so the copy starts at rest.
ScrollRect::ScrollRect(const ScrollRect& o)
    : ComponentOf<ScrollRect>(o),
      BeginDragHandler(),
      DragHandler(),
      EndDragHandler(),
      ScrollHandler(),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity),
      content_(o.content_),
      viewport_(o.viewport_) {}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return RectTransform::Of(gameObject());
}

Rect ScrollRect::viewBounds() const {
    const RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

namespace {

// Visits the objects from `from` up to the root, then those above `other` that the first walk did not
// pass (none when `other` is on the first chain).
template <class F>
void WalkChains(GameObject* from, GameObject* other, F&& visit) {
    // With other on a side branch, the second walk also runs to the root and passes shared
    // ancestors again. Recording and checking both use this walk, so their links line up.
    bool otherSeen = false;
    for (GameObject* g = from; g; g = g->parent()) {
        otherSeen = otherSeen || g == other;
        if (!visit(g)) return;
    }
    if (!otherSeen)
        for (GameObject* g = other; g; g = g->parent())
            if (!visit(g)) return;
}

std::uint64_t MarkCount(GameObject* g) { return detail::markCounts[g->transform().Mark()]; }

}  // namespace

Rect ScrollRect::contentBounds() const { return BothBounds().content; }

ScrollRect::Bounds ScrollRect::BothBounds() const {
    const RectTransform* c = content();
    const RectTransform* v = viewport();
    if (!c || !v) return {{}, viewBounds()};
    if (BoundsKept(*c, *v)) return kept_.bounds;
    kept_.bounds = {WorkOutContentBounds(*c, *v), v->rect()};
    // Taken after the work: bringing the chain up to date may have moved marks.
    kept_.links.clear();
    WalkChains(c->gameObject(), v->gameObject(), [&](GameObject* g) {
        kept_.links.push_back({g->Id(), MarkCount(g), g->components().size()});
        return true;
    });
    kept_.content = c->Id();
    kept_.viewport = v->Id();
    kept_.valid = true;
    return kept_.bounds;
}

// Everything the bounds read (placements, rectangle shapes, the parent chains and which objects hold
// rectangles) moves a mark, changes an object on a chain or its component count.
bool ScrollRect::BoundsKept(const RectTransform& c, const RectTransform& v) const {
    if (!kept_.valid || kept_.content != c.Id() || kept_.viewport != v.Id()) return false;
    std::size_t i = 0;
    bool same = true;
    WalkChains(c.gameObject(), v.gameObject(), [&](GameObject* g) {
        same = i < kept_.links.size() &&
               kept_.links[i] == ChainLink{g->Id(), MarkCount(g), g->components().size()};
        ++i;
        return same;
    });
    // A chain that got shorter can match link by link, so the count has to agree too.
    return same && i == kept_.links.size();
}

Rect ScrollRect::WorkOutContentBounds(const RectTransform& c, const RectTransform& v) const {
    Vec3 corners[4];
    c.GetWorldCorners(corners);
    const Transform& vt = v.gameObject()->transform();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec3& w : corners) {
        const Vec3 p = vt.InverseTransformPoint(w);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    Rect b{x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view behaves as if it filled the view, placed by its pivot.
    const Rect view = v.rect();
    const Vec2 pivot = c.pivot();
    if (b.width < view.width) {
        // Content 100 wide in a view of 400 gains 150 on each side with pivot 0.5; with pivot 0 it
        // gains all 300 on the right and keeps its left edge.
        b.x -= (view.width - b.width) * pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        b.y -= (view.height - b.height) * pivot.y;
        b.height = view.height;
    }
    return b;
}

// Gives the correction to add to a planned move of delta so that no gap shows inside the view.
// With the view at 0..400 and content at -50..750, a delta of 80 puts the left edge at 30 and
// gives -30.
Vec2 ScrollRect::ContentOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const auto [b, v] = BothBounds();
    if (horizontal) {
        const float min = b.x + delta.x, max = b.x + b.width + delta.x;
        if (min > v.x)
            offset.x = v.x - min;
        else if (max < v.x + v.width)
            offset.x = v.x + v.width - max;
    }
    if (vertical) {
        const float min = b.y + delta.y, max = b.y + b.height + delta.y;
        if (max < v.y + v.height)
            offset.y = v.y + v.height - max;
        else if (min > v.y)
            offset.y = v.y - min;
    }
    return offset;
}

void ScrollRect::SetContentAnchored(Vec2 p) {
    RectTransform* c = content();
    if (!c) return;
    const Vec2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (!(p == now)) c->SetAnchoredPosition(p);
}

namespace {

// Where the view stands along the content on one axis, 0..1.
float Normalized(const Rect& b, const Rect& v, int axis) {
    const float bMin = axis == 0 ? b.x : b.y, bSize = axis == 0 ? b.width : b.height;
    const float vMin = axis == 0 ? v.x : v.y, vSize = axis == 0 ? v.width : v.height;
    if (bSize <= vSize) return vMin > bMin ? 1.f : 0.f;
    // 0 is the left or bottom end, 1 the right or top. Content from -300 to 700 in a view of
    // 0..400 gives 300 / 600 = 0.5.
    return (vMin - bMin) / (bSize - vSize);
}

}  // namespace

float ScrollRect::NormalizedAxis(int axis) const {
    const auto [b, v] = BothBounds();
    return Normalized(b, v, axis);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content();
    if (!c) return;
    const auto [b, v] = BothBounds();
    const float bMin = axis == 0 ? b.x : b.y, bSize = axis == 0 ? b.width : b.height;
    const float vMin = axis == 0 ? v.x : v.y, vSize = axis == 0 ? v.width : v.height;
    // Solves Normalized for the content's lower edge: value 0.5 with 600 to spare puts it 300
    // before the view's edge. The value is not clamped, and the horizontal and vertical switches
    // are not consulted.
    const float target = vMin - value * (bSize - vSize);
    Vec2 p = c->anchoredPosition();
    SetAxis(p, axis, Axis(p, axis) + target - bMin);
    if (!(p == c->anchoredPosition())) c->SetAnchoredPosition(p);
    NotifyIfMoved();
}

// Asked every frame by LateUpdate: the bounds are found once for both axes.
Vec2 ScrollRect::normalizedPosition() const {
    const auto [b, v] = BothBounds();
    return {Normalized(b, v, 0), Normalized(b, v, 1)};
}
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    // Each axis notifies by itself, so a listener can first be called with the new x and the old
    // y.
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    const RectTransform* v = viewport();
    if (!v || !content()) return;
    RectTransform::ScreenPointToLocalPointInRectangle(*v, e.position, pointerStartLocal_);
    contentStart_ = content()->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    const RectTransform* v = viewport();
    if (!dragging_ || !v || !content()) return;
    Vec2 local;
    RectTransform::ScreenPointToLocalPointInRectangle(*v, e.position, local);
    // Worked from where the drag began, not from the last event, so the give of an elastic edge
    // does not add up over a drag.
    Vec2 position = contentStart_ + (local - pointerStartLocal_);
    const Vec2 offset = ContentOffset(position - content()->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = viewBounds();
        // The content is flush with the edge by now; taking away the rubber part lets it out
        // again, so 100 too far in a view of 500 shows as about 50.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchored(position);
    NotifyIfMoved();
}

// velocity_ is left as it is, for LateUpdate to carry the content on.
void ScrollRect::OnEndDrag(PointerEventData& e) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content()) return;
    Vec2 delta{e.scrollDelta.x, -e.scrollDelta.y};  // screen y is up; a wheel turned up reads positive
    if (vertical && !horizontal) {
        // A view that scrolls one way takes the wheel from whichever axis moved more.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Wheel up (positive y) moves the content down, showing what lies above.
    Vec2 position = content()->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped || movementType == MovementType::Elastic)
        position = position + ContentOffset(position - content()->anchoredPosition());
    SetContentAnchored(position);
    NotifyIfMoved();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = ContentOffset({});
    if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(velocity_, axis);
            // Past an edge the spring takes over from inertia, starting with the speed the content
            // arrived at.
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                const float target = Axis(position, axis) + Axis(offset, axis);
                SetAxis(position, axis, SmoothDamp(Axis(position, axis), target, v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.25, a frame of 0.5 s halves it.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(position, axis, Axis(position, axis) + v * dt);
            } else {
                v = 0;
            }
            SetAxis(velocity_, axis, v);
        }
        if (movementType == MovementType::Clamped)
            position = position + ContentOffset(position - c->anchoredPosition());
        SetContentAnchored(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Eases towards the measured speed, so one uneven frame does not decide the throw: a frame
        // of 0.02 s takes 20% of the difference, one of 0.1 s or more all of it.
        velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.f, dt * 10);
    }
    // Kept up to date outside drags as well, so the first frame of a drag measures just its own
    // movement.
    prevPosition_ = c->anchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const Vec2 p = normalizedPosition();
    if (p == lastNotified_) return;
    // Stored before the event goes out, so a listener that moves the content again is compared
    // with this position.
    lastNotified_ = p;
    onValueChanged.Emit(p);
}

}  // namespace engine
