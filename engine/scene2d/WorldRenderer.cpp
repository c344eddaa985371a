#include "engine/scene2d/WorldRenderer.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLooks.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/scene2d/Scene2DTypes.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// A later camera's items sort above every layer of an earlier one.
constexpr int kCameraLayerStride = 1 << 12;

// Places renderers under a canvas the way the canvas places its own graphics.
class CanvasView final : public ScreenView {
public:
    explicit CanvasView(const Canvas& canvas) : canvas_(canvas) {}
    Vec2 WorldToScreenPoint(Vec3 world) const override { return canvas_.WorldToScreenPoint(world); }
    Vec3 ScreenToWorldPoint(Vec2 screen) const override { return canvas_.ScreenToWorldPoint(screen); }

private:
    const Canvas& canvas_;
};

float PixelsPerUnit(const ScreenView& view) { return (view.WorldToScreenPoint({1, 0, 0}) - view.WorldToScreenPoint({0, 0, 0})).Length(); }

std::optional<SpriteOutline> OutlineOf(const GameObject& object) {
    const auto* sr = object.GetComponent<SpriteRenderer>();
    if (!sr || !sr->sprite()) return std::nullopt;
    const Rect r = sr->localBounds();
    SpriteOutline out{r, {}};
    // The placeholder's own shape, in unit coordinates of the sprite's rectangle.
    std::vector<Vec2> unit;
    const float pi = std::numbers::pi_v<float>;
    switch (SpriteLooks::For(sr->sprite().name).shape) {
        case SpriteShape::Circle:
            for (int i = 0; i < 16; ++i) unit.push_back({0.5f + 0.5f * std::cos(2 * pi * i / 16), 0.5f + 0.5f * std::sin(2 * pi * i / 16)});
            break;
        case SpriteShape::Diamond: unit = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}; break;
        case SpriteShape::Triangle: unit = {{0, 0}, {1, 0.5f}, {0, 1}}; break;
        case SpriteShape::Star:
            for (int i = 0; i < 10; ++i) {
                const float a = pi / 2 + i * pi / 5, rad = i % 2 ? 0.2f : 0.5f;
                unit.push_back({0.5f + rad * std::cos(a), 0.5f + rad * std::sin(a)});
            }
            break;
        default: unit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; break;
    }
    for (Vec2 u : unit) {
        if (sr->flipX()) u.x = 1 - u.x;
        if (sr->flipY()) u.y = 1 - u.y;
        out.points.push_back({r.x + u.x * r.width, r.y + u.y * r.height});
    }
    return out;
}

std::optional<PointerSample> MainCameraPointer() {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    PointerSample s;
    s.world = camera->ScreenToWorldPoint(Input::mousePosition()).xy();
    s.pressed = Input::GetMouseButtonDown(0);
    s.held = Input::GetMouseButton(0);
    s.released = Input::GetMouseButtonUp(0);
    return s;
}

}  // namespace

void WorldRenderer::EnsureInstalled() {
    static bool installed = false;
    // The physics hooks are set each time, so a test that reset physics gets them back.
    Collider2D::SetOutlineProvider(OutlineOf);
    Input::EnsureInstalled();   // input applies its frame before the pointer is read
    ColliderPointer::SetSource(MainCameraPointer);
    if (installed) return;
    installed = true;
    RegisterScene2DTypes();
    // World-space canvases without a camera of their own are seen through the main camera.
    Canvas::SetFallbackWorldCamera([]() -> Component* { return Camera::main(); });
    Renderer::AddSource([](DrawList& list) { Submit(list); });
    Renderer::EnsureInstalled();
}

void WorldRenderer::Submit(DrawList& list) {
    std::vector<std::pair<const Component*, const Renderer2D*>> renderers;
    World::ForEachObject(
        [&](GameObject& g) {
            for (const auto& c : g.components()) {
                if (c->IsDestroying() || !c->enabled()) continue;
                if (const auto* r = ComponentCast<const Renderer2D>(c.get())) renderers.emplace_back(c.get(), r);
            }
        },
        false);
    if (renderers.empty()) return;
    const std::vector<Camera*> cameras = Camera::allCameras();
    for (auto [component, renderer] : renderers) {
        if (const Canvas* canvas = component->gameObject()->GetComponentInParent<Canvas>()) {
            CanvasView view(*canvas->rootCanvas());
            WorldDraw draw{&view, {canvas->sortKey().queue, renderer->sortingLayerIndex(), renderer->sortingOrder()},
                           std::nullopt, PixelsPerUnit(view), &list};
            renderer->Draw(draw);
            continue;
        }
        for (std::size_t k = 0; k < cameras.size(); ++k) {
            const Camera* camera = cameras[k];
            const Rect viewport = camera->rect();
            std::optional<Rect> clip;
            if (!(viewport == Rect{0, 0, 1, 1})) clip = camera->pixelRect();
            const int layer = renderer->sortingLayerIndex() + static_cast<int>(k) * kCameraLayerStride;
            WorldDraw draw{camera, {DrawQueue::World, layer, renderer->sortingOrder()}, clip, PixelsPerUnit(*camera), &list};
            renderer->Draw(draw);
        }
    }
}

}  // namespace engine
