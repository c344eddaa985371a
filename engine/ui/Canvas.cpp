#include "engine/ui/Canvas.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TreeChange.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenView.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Component* (*g_fallbackWorldCamera)() = nullptr;

// Never freed: canvases may outlive static destruction.
std::vector<Canvas*>& Live() {
    static auto* live = new std::vector<Canvas*>;
    return *live;
}

// The canvases a canvas finds on its parents, the nearest and the topmost, as of a version of the tree;
// asked for many times a frame (for every point a canvas maps). Every change that could alter them
// moves the tree, except a canvas destroyed and not yet swept, which is checked. Kept beside the list
// of live canvases, at the same place.
struct Above {
    std::uint64_t version = 0;
    std::uint64_t place = 0;  // of the canvas's object: a change elsewhere in the tree leaves them
    Canvas* nearest = nullptr;
    Canvas* top = nullptr;
};

std::vector<Above>& Aboves() {
    static auto* aboves = new std::vector<Above>;
    return *aboves;
}

const Above& AboveOf(const Canvas& canvas, std::size_t at) {
    Above& a = Aboves()[at];
    // The version first: the pointers may be stale when it moved.
    const auto alive = [&] {
        return !(a.nearest && a.nearest->IsDestroying()) && !(a.top && a.top->IsDestroying());
    };
    if (a.version == detail::treeVersion && alive()) return a;
    const GameObject* g = canvas.gameObject();
    const std::uint64_t place = g ? World::PlaceVersion(*g) : 0;
    if (a.version != 0 && a.place == place && g && alive()) {
        a.version = detail::treeVersion;
        return a;
    }
    a.nearest = a.top = nullptr;
    for (const GameObject* p = g ? g->parent() : nullptr; p; p = p->parent()) {
        if (auto* c = p->GetComponent<Canvas>()) {
            if (!a.nearest) a.nearest = c;
            a.top = c;
        }
    }
    a.version = detail::treeVersion;
    a.place = place;
    return a;
}

void Enlist(Canvas* canvas, std::size_t& at) {
    at = Live().size();
    Live().push_back(canvas);
    Aboves().emplace_back();
}

// The view a canvas maps through: asked for every point mapped, nearly always of the one main camera,
// so the cast of the last camera asked for is kept. A camera deleted and another made in its place
// moves the tree version on the way.
const ScreenView* ViewOf(const Canvas& canvas) {
    const Canvas* root = canvas.rootCanvas();
    if (!root || root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    static const Component* lastCamera = nullptr;
    static const ScreenView* lastView = nullptr;
    static std::uint64_t lastTree = 0;
    const Component* camera = root->worldCamera();
    if (camera != lastCamera || lastTree != detail::treeVersion) {
        lastCamera = camera;
        lastView = dynamic_cast<const ScreenView*>(camera);
        lastTree = detail::treeVersion;
    }
    return lastView;
}

}  // namespace

const std::vector<Canvas*>& detail::LiveCanvases() { return Live(); }

Canvas::Canvas() { Enlist(this, liveAt_); }

Canvas::Canvas(const Canvas& o)
    : ComponentOf<Canvas>(o),
      renderMode_(o.renderMode_),
      worldCamera_(o.worldCamera_),
      sortingLayerName_(o.sortingLayerName_),
      sortingOrder_(o.sortingOrder_),
      overrideSorting_(o.overrideSorting_),
      scaleFactor_(o.scaleFactor_) {
    Enlist(this, liveAt_);
}

Canvas::~Canvas() {
    std::vector<Canvas*>& live = Live();
    std::vector<Above>& aboves = Aboves();
    live[liveAt_] = live.back();
    aboves[liveAt_] = aboves.back();
    live[liveAt_]->liveAt_ = liveAt_;
    live.pop_back();
    aboves.pop_back();
}

Component* Canvas::worldCamera() const {
    if (Component* own = worldCamera_.Get()) return own;
    return renderMode_ == RenderMode::WorldSpace && g_fallbackWorldCamera ? g_fallbackWorldCamera() : nullptr;
}

void Canvas::SetFallbackWorldCamera(Component* (*fallback)()) {
    g_fallbackWorldCamera = fallback;
    ++detail::canvasSettings;
}

void Canvas::Awake() {
    UiSystem::EnsureInstalled();
    RectTransform::Ensure(gameObject());
    if (isRootCanvas()) FitToScreen();
}

int Canvas::sortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayerName_, layerIndex_, layerVersion_);
}

bool Canvas::isRootCanvas() const { return !AboveOf(*this, liveAt_).nearest; }

Canvas* Canvas::rootCanvas() const {
    Canvas* top = AboveOf(*this, liveAt_).top;
    return top ? top : const_cast<Canvas*>(this);
}

const Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting_) return this;
    const Canvas* nearest = AboveOf(*this, liveAt_).nearest;
    return nearest ? nearest->sortingCanvas() : this;
}

DrawKey Canvas::sortKey() const {
    const Canvas* s = sortingCanvas();
    const Canvas* root = rootCanvas();
    DrawKey key;
    key.queue = root->renderMode() != RenderMode::ScreenSpaceOverlay && root->worldCamera()
                    ? DrawQueue::World
                    : DrawQueue::Overlay;
    key.layer = s->sortingLayerIndex();
    key.order = s->sortingOrder();
    return key;
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const {
    if (const ScreenView* view = ViewOf(*this)) return view->WorldToScreenPoint(world);
    return world.xy();
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const {
    if (const ScreenView* view = ViewOf(*this)) {
        Vec3 w = view->ScreenToWorldPoint(screen);
        // On the canvas plane, so the depth of UI objects is the canvas's.
        w.z = gameObject()->transform().position().z;
        return w;
    }
    return {screen.x, screen.y, 0};
}

void Canvas::FitToScreen() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vec3 centre{screen.x / 2, screen.y / 2, 0};
    float unitsPerPixel = 1;
    const ScreenView* view = ViewOf(*this);
    const std::uint64_t stamp = view ? view->ViewStamp() : 0;
    if (view && fitted_.valid && stamp != 0 && view == fitted_.view && stamp == fitted_.viewStamp) {
        // The camera maps as it did when the canvas was last fitted.
        centre = fitted_.centre;
        unitsPerPixel = fitted_.unitsPerPixel;
    } else if (view) {
        centre = view->ScreenToWorldPoint(centre.xy());
        const Vec3 a = view->ScreenToWorldPoint({0, 0}), b = view->ScreenToWorldPoint({1, 0});
        unitsPerPixel = (b - a).Length();
    }
    Transform& t = gameObject()->transform();
    if (StillFitted(screen, centre, unitsPerPixel)) {
        fitted_.view = view, fitted_.viewStamp = stamp;
        fitted_.tree = detail::treeVersion;
        return;
    }
    RectTransform* rt = RectTransform::Ensure(gameObject());
    const float s = scaleFactor_ * unitsPerPixel;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scaleFactor_);
    t.SetWorld(centre, {s, s, s}, 0);
    fitted_.valid = true;
    fitted_.place = World::PlaceVersion(*gameObject());
    fitted_.tree = detail::treeVersion;
    fitted_.screen = screen;
    fitted_.scaleFactor = scaleFactor_;
    fitted_.centre = centre;
    fitted_.unitsPerPixel = unitsPerPixel;
    fitted_.view = view;
    fitted_.viewStamp = stamp;
    fitted_.markCount = detail::markCounts[t.Mark()];
    fitted_.above.clear();
    for (Transform* p = t.parent(); p; p = p->parent())
        fitted_.above.push_back({p->Mark(), detail::markCounts[p->Mark()]});
}

bool Canvas::StillFitted(Vec2 screen, Vec3 centre, float unitsPerPixel) const {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const Fitted& f = fitted_;
    // The place moves only with the tree version.
    if (!f.valid || (f.tree != detail::treeVersion && f.place != World::PlaceVersion(*gameObject())) ||
        !same(f.screen, screen) || !same(f.scaleFactor, scaleFactor_) || !same(f.centre, centre) ||
        !same(f.unitsPerPixel, unitsPerPixel) ||
        f.markCount != detail::markCounts[gameObject()->transform().Mark()])
        return false;
    // A move above the canvas moves it in the world without touching its own mark.
    for (const auto& [mark, count] : f.above)
        if (detail::markCounts[mark] != count) return false;
    return true;
}

}  // namespace engine
