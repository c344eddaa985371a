#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/TreeChange.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Vec2 Lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Brings every rectangle from the top of the chain down to `rect` up to date, so world positions
// read through the Transforms reflect current anchors and parent sizes.
void SyncChain(const RectTransform& rect) {
    if (const RectTransform* parent = rect.parentRect()) SyncChain(*parent);
    (void)rect.anchoredPosition();
}

// Moves with every change of any rectangle's anchors, pivot or size delta: a kept size is good while
// neither this nor the tree moved.
std::uint64_t g_shapes = 1;

}  // namespace

// Counts a change of anchors, pivot or size delta made while it lives (compared as bits).
struct RectTransform::ShapeCounter {
    RectTransform& rect;
    Vec2 before[4];
    explicit ShapeCounter(RectTransform& r)
        : rect(r), before{r.anchorMin_, r.anchorMax_, r.pivot_, r.sizeDelta_} {}
    // Runs at the end of the setter, after the Transform is written. Anchored position is not
    // compared because no size depends on it; one step of g_shapes expires the kept sizes of all
    // rectangles, children included.
    ~ShapeCounter() {
        const Vec2 after[4] = {rect.anchorMin_, rect.anchorMax_, rect.pivot_, rect.sizeDelta_};
        if (std::memcmp(before, after, sizeof after) != 0) ++rect.shapeChanges_, ++g_shapes, rect.TouchMark();
    }
};

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (!object) return nullptr;
    if (auto* r = object->GetComponent<RectTransform>()) return r;
    return object->AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    (void)kUiTypesRegistered;  // keeps the registration linked into programs that use rectangles
    SyncFromTransform();
}

// Every change that could give another answer (a new parent, a rectangle added, destroyed or deleted)
// moves the tree version, and the own version of this object or of its parent.
RectTransform* RectTransform::parentRect() const {
    if (kept_.parentTree != detail::treeVersion) {
        GameObject* g = gameObject();
        GameObject* parent = g ? g->parent() : nullptr;
        // The larger of the two versions stands for both. When the tree moved somewhere else this
        // stays equal, so the component lookup is skipped and only parentTree is refreshed.
        const std::uint64_t place = g ? std::max(g->ownVersion(), parent ? parent->ownVersion() : 0) : 0;
        if (!g || kept_.parentTree == 0 || kept_.parentPlace != place) {
            kept_.parent = parent ? parent->GetComponent<RectTransform>() : nullptr;
            kept_.parentPlace = place;
        }
        kept_.parentTree = detail::treeVersion;
    }
    return kept_.parent;
}

Canvas* RectTransform::canvas() const {
    GameObject* g = gameObject();
    if (!g) return nullptr;
    if (kept_.canvasTree != detail::treeVersion) {
        // A canvas added, destroyed or moved at or above this object moves its place.
        const std::uint64_t place = World::PlaceVersion(*g);
        if (kept_.canvasTree == 0 || kept_.canvasPlace != place) {
            kept_.canvas = g->GetComponentInParent<Canvas>();
            kept_.canvasPlace = place;
        }
        kept_.canvasTree = detail::treeVersion;
    }
    return kept_.canvas;
}

Vec2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->size() : Vec2{};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return {};
    const Vec2 ps = p->size();
    // The parent's lower-left corner measured from its pivot: a 200 x 100 parent with pivot (0.5,
    // 0.5) gives (-100, -50). Both anchors at (1, 1) then put the reference point at (100, 50),
    // its upper-right corner.
    const Vec2 parentMin = Mul(p->pivot(), ps) * -1.f;
    return parentMin + Mul(Lerp2(anchorMin_, anchorMax_, pivot_), ps);
}

void RectTransform::SyncFromTransform() const {
    GameObject* g = gameObject();
    if (!g) return;
    const Vec3 lp = g->transform().localPosition();
    const bool still = synced_ && lp == written_;
    if (still && kept_.placeTree == detail::treeVersion && kept_.placeShapes == g_shapes) return;
    const Vec2 ref = AnchorReference();
    if (!still) {
        // Moved through its Transform (or first use): the Transform's place is the truth.
        anchored_ = lp.xy() - ref;
        written_ = lp;
        synced_ = true;
        kept_.placeShapes = 0;  // the sum may not give back the same place: the next sync looks
        return;
    }
    const Vec3 want{ref.x + anchored_.x, ref.y + anchored_.y, lp.z};
    if (!(want == lp)) {
        g->transform().SetLocalPosition(want);
        written_ = want;
    }
    kept_.placeTree = detail::treeVersion;
    kept_.placeShapes = g_shapes;
}

void RectTransform::WriteTransform() const {
    GameObject* g = gameObject();
    if (!g) return;
    const Vec2 ref = AnchorReference();
    const Vec3 want{ref.x + anchored_.x, ref.y + anchored_.y, g->transform().localPosition().z};
    g->transform().SetLocalPosition(want);
    written_ = want;
    synced_ = true;
    kept_.placeShapes = 0;  // the anchored position may have changed without a shape
}

Vec2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    SyncFromTransform();
    anchored_ = v;
    WriteTransform();
}

// Changing anchors, pivot or size keeps the anchored position, as layout data expects.
void RectTransform::SetAnchorMin(Vec2 v) {
    // Must come before the first field change, since it records the old values to compare with on
    // leaving.
    const ShapeCounter counter(*this);
    // Takes in an outside move while the old anchors still apply; otherwise WriteTransform would
    // overwrite it.
    SyncFromTransform();
    anchorMin_ = v;
    WriteTransform();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    const ShapeCounter counter(*this);
    SyncFromTransform();
    anchorMax_ = v;
    WriteTransform();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const ShapeCounter counter(*this);
    SyncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    WriteTransform();
}

void RectTransform::SetPivot(Vec2 v) {
    const ShapeCounter counter(*this);
    SyncFromTransform();
    pivot_ = v;
    WriteTransform();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    const ShapeCounter counter(*this);
    SyncFromTransform();
    sizeDelta_ = v;
    WriteTransform();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
    const ShapeCounter counter(*this);
    // How far the lower-left corner moves. The upper-right one stays put: with pivot 0.5, size
    // delta 100 and anchored 0, going from -50 to -30 gives size delta 80 and anchored 10, so
    // offsetMax remains 50.
    const Vec2 offset = v - offsetMin();
    SyncFromTransform();
    sizeDelta_ = sizeDelta_ - offset;
    anchored_ = anchored_ + Mul(offset, Vec2{1, 1} - pivot_);
    WriteTransform();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const ShapeCounter counter(*this);
    const Vec2 offset = v - offsetMax();
    // The mirror case: the size grows by the offset and the pivot's share of it moves the anchored
    // position, which holds offsetMin still.
    SyncFromTransform();
    sizeDelta_ = sizeDelta_ + offset;
    anchored_ = anchored_ + Mul(offset, pivot_);
    WriteTransform();
}

void RectTransform::Stretch() {
    const ShapeCounter counter(*this);
    SyncFromTransform();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
    WriteTransform();
}

Vec2 RectTransform::size() const {
    if (kept_.sizeTree != detail::treeVersion || kept_.sizeShapes != g_shapes) {
        // Anchors 0.25 to 0.75 in a parent 200 wide with size delta 10 give 110. Without a parent
        // rectangle the first term is 0, so the size is the size delta itself.
        kept_.size = Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
        kept_.sizeTree = detail::treeVersion;
        kept_.sizeShapes = g_shapes;
    }
    return kept_.size;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    // Local space has its origin at the pivot: size 100 x 40 with pivot (0.5, 0) gives {-50, 0,
    // 100, 40}.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float value) {
    const ShapeCounter counter(*this);
    // Solves the formula in size() for the delta: a width of 50 in a parent 200 wide with anchors
    // 0 to 1 needs -150.
    const Vec2 parent = ParentSize();
    SyncFromTransform();
    if (axis == RectAxis::Horizontal)
        sizeDelta_.x = value - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = value - parent.y * (anchorMax_.y - anchorMin_.y);
    WriteTransform();
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    const Rect r = rect();
    // Order is lower-left, upper-left, upper-right, lower-right, with y up; the world and screen
    // versions keep it.
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.y + r.height, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    // Without this, TransformPoint could use positions from before an ancestor was resized.
    SyncChain(*this);
    GetLocalCorners(out);
    const Transform& t = gameObject()->transform();
    for (int i = 0; i < 4; ++i) out[i] = t.TransformPoint(out[i]);
}

void RectTransform::GetScreenCorners(Vec2 out[4]) const {
    Vec3 world[4];
    GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) out[i] = WorldToScreenPoint(world[i]);
}

Vec2 RectTransform::WorldToScreenPoint(Vec3 world) const {
    const Canvas* c = canvas();
    // With no canvas above, world x and y are taken as screen coordinates; ScreenToWorldPoint does
    // the reverse with z = 0.
    return c ? c->WorldToScreenPoint(world) : world.xy();
}

Vec3 RectTransform::ScreenToWorldPoint(Vec2 screen) const {
    const Canvas* c = canvas();
    return c ? c->ScreenToWorldPoint(screen) : Vec3{screen.x, screen.y, 0};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) {
    SyncChain(rect);
    const Vec3 world = rect.ScreenToWorldPoint(screen);
    const Vec3 p = rect.gameObject()->transform().InverseTransformPoint(world);
    // Relative to the pivot, the same space as rect(), which is why RectangleContainsScreenPoint
    // can test it directly.
    local = p.xy();
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    return rect.rect().Contains(local);
}

}  // namespace engine
