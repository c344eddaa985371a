#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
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

const ScreenView* ViewOf(const Canvas& canvas) {
    const Canvas* root = canvas.rootCanvas();
    if (!root || root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return dynamic_cast<const ScreenView*>(root->worldCamera());
}

}  // namespace

const std::vector<Canvas*>& detail::LiveCanvases() { return Live(); }

Canvas::Canvas() {
    liveAt_ = Live().size();
    Live().push_back(this);
}

Canvas::Canvas(const Canvas& o)
    : ComponentOf<Canvas>(o),
      renderMode_(o.renderMode_),
      worldCamera_(o.worldCamera_),
      sortingLayerName_(o.sortingLayerName_),
      sortingOrder_(o.sortingOrder_),
      overrideSorting_(o.overrideSorting_),
      scaleFactor_(o.scaleFactor_) {
    liveAt_ = Live().size();
    Live().push_back(this);
}

Canvas::~Canvas() {
    std::vector<Canvas*>& live = Live();
    live[liveAt_] = live.back();
    live[liveAt_]->liveAt_ = liveAt_;
    live.pop_back();
}

Component* Canvas::worldCamera() const {
    if (Component* own = worldCamera_.Get()) return own;
    return renderMode_ == RenderMode::WorldSpace && g_fallbackWorldCamera ? g_fallbackWorldCamera() : nullptr;
}

void Canvas::SetFallbackWorldCamera(Component* (*fallback)()) { g_fallbackWorldCamera = fallback; }

void Canvas::Awake() {
    UiSystem::EnsureInstalled();
    RectTransform::Ensure(gameObject());
    if (isRootCanvas()) FitToScreen();
}

int Canvas::sortingLayerIndex() const {
    const std::uint64_t version = SortingLayers::Version();
    if (layerVersion_ != version) {
        layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
        layerVersion_ = version;
    }
    return layerIndex_;
}

bool Canvas::isRootCanvas() const {
    GameObject* g = gameObject();
    return !g || !g->parent() || !g->parent()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    GameObject* g = gameObject();
    for (GameObject* p = g ? g->parent() : nullptr; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

const Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting_ || isRootCanvas()) return this;
    GameObject* g = gameObject();
    for (GameObject* p = g->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) return c->sortingCanvas();
    return this;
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
    RectTransform* rt = RectTransform::Ensure(gameObject());
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vec3 centre{screen.x / 2, screen.y / 2, 0};
    float unitsPerPixel = 1;
    if (const ScreenView* view = ViewOf(*this)) {
        centre = view->ScreenToWorldPoint(centre.xy());
        const Vec3 a = view->ScreenToWorldPoint({0, 0}), b = view->ScreenToWorldPoint({1, 0});
        unitsPerPixel = (b - a).Length();
    }
    const float s = scaleFactor_ * unitsPerPixel;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scaleFactor_);
    gameObject()->transform().SetWorld(centre, {s, s, s}, 0);
}

}  // namespace engine
