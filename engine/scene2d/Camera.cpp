#include "engine/scene2d/Camera.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/TreeChange.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/CameraList.h"
#include "engine/scene2d/WorldRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Camera*>& Registered() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

// What mapping a world point works out from the camera, kept for the camera last asked while nothing
// it reads changed: a world-space canvas maps each of its vertices through it. No transform written
// and the same tree mean the same position.
struct Placement {
    const Camera* camera = nullptr;
    std::uint64_t writes = 0, tree = 0;
    int screenWidth = 0, screenHeight = 0;
    Rect viewport;
    float size = 0;
    Rect pixel;
    Vec3 centre;
    Vec2 half;
};
// Shared by every camera, so a canvas that changes cameras never meets a stamp it kept.
std::uint64_t g_viewStamps = 0;
}  // namespace

Camera::Camera(const Camera& o) : ComponentOf<Camera>(o), size_(o.size_), rect_(o.rect_), depth_(o.depth_) {}

Camera::~Camera() { std::erase(Registered(), this); }

void Camera::Awake() { WorldRenderer::EnsureInstalled(); }

void Camera::OnEnable() {
    if (std::find(Registered().begin(), Registered().end(), this) == Registered().end())
        Registered().push_back(this);
}

void Camera::OnDisable() { std::erase(Registered(), this); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.f;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    static Placement kept;
    const int width = Screen::width(), height = Screen::height();
    if (kept.camera != this || kept.writes != detail::transformWrites || kept.tree != detail::treeVersion ||
        kept.screenWidth != width || kept.screenHeight != height || !(kept.viewport == rect_) ||
        kept.size != size_)
        kept = {this,        detail::transformWrites, detail::treeVersion,      width, height, rect_, size_,
                pixelRect(), transform().position(),  {size_ * aspect(), size_}};
    const Rect& p = kept.pixel;
    const Vec3& c = kept.centre;
    const Vec2& half = kept.half;
    return {p.x + (world.x - c.x + half.x) / (2 * half.x) * p.width,
            p.y + (world.y - c.y + half.y) / (2 * half.y) * p.height};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Rect p = pixelRect();
    const Vec3 c = transform().position();
    const Vec2 half{size_ * aspect(), size_};
    const float u = p.width > 0 ? (screen.x - p.x) / p.width : 0.5f;
    const float v = p.height > 0 ? (screen.y - p.y) / p.height : 0.5f;
    return {c.x - half.x + u * 2 * half.x, c.y - half.y + v * 2 * half.y, 0};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 w = ScreenToWorldPoint(Vec2{screen.x, screen.y});
    w.z = transform().position().z + screen.z;
    return w;
}

std::uint64_t Camera::ViewStamp() const {
    // The same place keeps the chain above; counts only grow, so an equal sum over it means no
    // placement on it was written.
    ViewKey k{gameObject() ? World::PlaceVersion(*gameObject()) : 0,
              0,
              Screen::width(),
              Screen::height(),
              rect_,
              size_};
    for (const Transform* t = &transform(); t; t = t->parent())
        k.marks += detail::markCounts[const_cast<Transform*>(t)->Mark()];
    const ViewKey& o = viewKey_;
    if (viewStamp_ == 0 || k.place != o.place || k.marks != o.marks || k.screenWidth != o.screenWidth ||
        k.screenHeight != o.screenHeight || std::memcmp(&k.viewport, &o.viewport, sizeof k.viewport) != 0 ||
        std::memcmp(&k.size, &o.size, sizeof k.size) != 0) {
        viewKey_ = k;
        viewStamp_ = ++g_viewStamps;
    }
    return viewStamp_;
}

Vec2 Camera::WorldToViewportPoint(Vec3 world) const {
    const Rect p = pixelRect();
    const Vec2 s = WorldToScreenPoint(world);
    return {p.width > 0 ? (s.x - p.x) / p.width : 0.f, p.height > 0 ? (s.y - p.y) / p.height : 0.f};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 w = ScreenToWorldPoint(screen);
    w.z = transform().position().z;
    return {w, {0, 0, 1}};
}

bool Camera::ScreenToCanvasPoint(const RectTransform& rect, Vec2 screen, Vec2& local) {
    return RectTransform::ScreenPointToLocalPointInRectangle(rect, screen, local);
}

void detail::EnabledCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Registered())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // By depth, equal depths in enable order: an insertion sort, as a frame has a handful of cameras
    // (std::stable_sort takes a buffer every call).
    for (std::size_t i = 1; i < out.size(); ++i) {
        Camera* c = out[i];
        std::size_t j = i;
        for (; j > 0 && c->depth() < out[j - 1]->depth(); --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    detail::EnabledCameras(out);
    return out;
}

Camera* Camera::main() {
    // Asked several times a frame: one walk over the registered cameras instead of a sorted copy. The
    // first of equal depths in enable order wins, as in allCameras().
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    for (Camera* c : Registered()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!lowest || c->depth() < lowest->depth()) lowest = c;
        if (c->gameObject()->CompareTag("MainCamera") && (!tagged || c->depth() < tagged->depth()))
            tagged = c;
    }
    return tagged ? tagged : lowest;
}

}  // namespace engine
