#include "engine/scene2d/WorldRenderer.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/render/ArtVersion.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLooks.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/CameraList.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/scene2d/Scene2DTypes.h"
#include "engine/scene2d/SpriteDraw.h"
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

// Geometry a sprite renderer gave through one camera, and what it was made from: while none of that
// changes, the next frame copies it instead of placing the sprite again.
struct KeptSprite {
    bool valid = false;
    bool drawn = false;
    std::uint64_t placement = 0;   // the camera placement's stamp
    std::uint64_t art = 0;
    std::string sprite;
    Vec2 size, pivot;
    float pixelsPerUnit = 0;
    Color color;
    bool flipX = false, flipY = false;
    std::vector<float> chain;   // local placement of the object and each parent
    DrawItem item;
};

struct Kept {
    std::vector<KeptSprite> perCamera;
    bool seen = false;
};

struct Entry {
    const Component* component;
    const Renderer2D* renderer;
    const SpriteRenderer* sprite;   // drawn from kept geometry when set
    const Canvas* canvas;           // the canvas it sits under, if any
    Kept* kept;
};

// A camera's view of the world for one frame, with what it reads worked out once (the same
// arithmetic Camera::WorldToScreenPoint does per point).
class CameraFrame final : public ScreenView {
public:
    void Set(const Camera& camera) {
        camera_ = &camera;
        pixel_ = camera.pixelRect();
        centre_ = camera.transform().position();
        const float aspect = pixel_.height > 0 ? pixel_.width / pixel_.height : 1.f;
        half_ = {camera.orthographicSize() * aspect, camera.orthographicSize()};
    }
    bool SamePlacement(const CameraFrame& o) const {
        return pixel_ == o.pixel_ && centre_ == o.centre_ && half_ == o.half_;
    }
    Vec2 WorldToScreenPoint(Vec3 world) const override {
        const Rect& p = pixel_;
        const Vec3& c = centre_;
        return {p.x + (world.x - c.x + half_.x) / (2 * half_.x) * p.width,
                p.y + (world.y - c.y + half_.y) / (2 * half_.y) * p.height};
    }
    Vec3 ScreenToWorldPoint(Vec2 screen) const override { return camera_->ScreenToWorldPoint(screen); }

private:
    const Camera* camera_ = nullptr;
    Rect pixel_;
    Vec3 centre_;
    Vec2 half_;
};

struct View {
    CameraFrame frame;
    std::optional<Rect> clip;
    float pixelsPerUnit = 0;
    std::uint64_t placement = 0;
};

struct State {
    std::uint64_t treeVersion = 0;
    std::vector<Entry> entries;
    std::unordered_map<ObjectId, Kept> kept;
    std::vector<Camera*> cameras;
    std::vector<View> views;
    std::uint64_t placements = 0;
    std::vector<float> chain;
};

State& S() {
    static auto* s = new State;
    return *s;
}

void CollectRenderers(State& s) {
    s.entries.clear();
    for (auto& [id, kept] : s.kept) kept.seen = false;
    World::ForEachObject(
        [&](GameObject& g) {
            for (const auto& c : g.components()) {
                const auto* r = ComponentCast<const Renderer2D>(c.get());
                if (!r) continue;
                const auto* sprite = ComponentCast<const SpriteRenderer>(c.get());
                Kept* kept = nullptr;
                if (sprite) {
                    kept = &s.kept[c->Id()];
                    kept->seen = true;
                }
                s.entries.push_back({c.get(), r, sprite, g.GetComponentInParent<Canvas>(), kept});
            }
        },
        false);
    std::erase_if(s.kept, [](const auto& p) { return !p.second.seen; });
    s.treeVersion = World::TreeVersion();
}

void PlaceCameras(State& s) {
    detail::EnabledCameras(s.cameras);
    if (s.views.size() > s.cameras.size()) s.views.resize(s.cameras.size());
    for (std::size_t k = 0; k < s.cameras.size(); ++k) {
        const Camera& camera = *s.cameras[k];
        CameraFrame frame;
        frame.Set(camera);
        if (k == s.views.size()) s.views.emplace_back();
        View& view = s.views[k];
        if (view.placement == 0 || !view.frame.SamePlacement(frame)) view.placement = ++s.placements;
        view.frame = frame;
        view.clip.reset();
        if (!(camera.rect() == Rect{0, 0, 1, 1})) view.clip = camera.pixelRect();
        view.pixelsPerUnit = PixelsPerUnit(view.frame);
    }
}

// The object's own placement and each parent's, as TransformPoint composes them.
void ReadChain(const Transform& transform, std::vector<float>& out) {
    out.clear();
    for (const Transform* t = &transform; t; t = t->parent()) {
        const Vec3 p = t->localPosition(), sc = t->localScale();
        out.insert(out.end(), {p.x, p.y, p.z, sc.x, sc.y, sc.z, t->localEulerAngles().z});
    }
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

void SubmitSprite(State& s, const SpriteRenderer& renderer, KeptSprite& kept, const View& view, const DrawKey& key,
                  DrawList& list) {
    const Sprite& sprite = renderer.sprite();
    ReadChain(renderer.transform(), s.chain);
    const bool same = kept.valid && kept.placement == view.placement && kept.art == detail::artVersion &&
                      kept.color == renderer.color() && kept.flipX == renderer.flipX() &&
                      kept.flipY == renderer.flipY() && kept.sprite == sprite.name && kept.size == sprite.size &&
                      kept.pivot == sprite.pivot && kept.pixelsPerUnit == sprite.pixelsPerUnit &&
                      SameBits(kept.chain, s.chain);
    if (!same) {
        kept.item.vertices.clear();
        kept.item.indices.clear();
        kept.item.texture.clear();
        kept.item.text.reset();
        kept.drawn = detail::AppendSprite(kept.item, renderer, view.frame);
        kept.valid = true;
        kept.placement = view.placement;
        kept.art = detail::artVersion;
        kept.color = renderer.color();
        kept.flipX = renderer.flipX();
        kept.flipY = renderer.flipY();
        kept.sprite = sprite.name;
        kept.size = sprite.size;
        kept.pivot = sprite.pivot;
        kept.pixelsPerUnit = sprite.pixelsPerUnit;
        kept.chain.swap(s.chain);
    }
    if (!kept.drawn) return;
    DrawItem& item = list.Add(key);
    item.clip = view.clip;
    item.vertices = kept.item.vertices;
    item.indices = kept.item.indices;
    item.texture = kept.item.texture;
    item.text = kept.item.text;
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
    State& s = S();
    if (s.treeVersion != World::TreeVersion()) CollectRenderers(s);
    if (s.entries.empty()) return;
    PlaceCameras(s);
    for (const Entry& e : s.entries) {
        if (e.component->IsDestroying() || !e.component->enabled()) continue;
        const Renderer2D* renderer = e.renderer;
        if (e.canvas) {
            CanvasView view(*e.canvas->rootCanvas());
            WorldDraw draw{&view, {e.canvas->sortKey().queue, renderer->sortingLayerIndex(), renderer->sortingOrder()},
                           std::nullopt, PixelsPerUnit(view), &list};
            renderer->Draw(draw);
            continue;
        }
        if (s.views.empty()) continue;
        const int layer = renderer->sortingLayerIndex(), order = renderer->sortingOrder();
        if (e.sprite && e.kept->perCamera.size() < s.views.size()) e.kept->perCamera.resize(s.views.size());
        for (std::size_t k = 0; k < s.views.size(); ++k) {
            const View& view = s.views[k];
            const DrawKey key{DrawQueue::World, layer + static_cast<int>(k) * kCameraLayerStride, order};
            if (e.sprite) {
                SubmitSprite(s, *e.sprite, e.kept->perCamera[k], view, key, list);
                continue;
            }
            WorldDraw draw{&view.frame, key, view.clip, view.pixelsPerUnit, &list};
            renderer->Draw(draw);
        }
    }
}

}  // namespace engine
