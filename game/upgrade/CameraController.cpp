/*
 * Drives the map camera: it snaps to the gameplay or map framing, zooms by pinch or wheel, and
 * glides in on a decoration and back out. Every change comes down to two values, the camera's
 * orthographic size and its local position, and the limits on position depend on the size. The
 * glides tween both at once on the real clock, and a flag set by a zoom-in lets one zoom-out
 * follow it. The decoration layer is told of the new view after a snap to the map, on each manual
 * zoom step and once a zoom-out has landed, but not during the glides.
 */
#include "game/upgrade/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameUtils.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/DecorateSupport.h"

namespace game {
namespace {

// Orthographic size is half the height in view, so a smaller number is closer: 2.5 shows 5 units
// from top to bottom.
constexpr float kZoomInSize = 2.5f;
constexpr float kZoomInSizeFirstLevel = 3.5f;
constexpr float kZoomOutSize = 4.6f;
// Added to the target's y, so the decoration sits below the centre of the view unless the edge
// clamp moves it.
constexpr float kAboveDecoration = 0.75f;
// The map's grounds are 19.2 units wide on a 16:9 screen and widen with wider screens.
constexpr float kMapHalfWidth = 9.6f;
// How far the decoration layer may be dragged sideways: this width less the half-width in view.
constexpr float kDragWidth = 9.12f + 8.2f;

// The half-width the camera's view leaves to the sides of the grounds.
float GroundsRoom(float size, float aspect) {
    // Screens narrower than 16:9 count as 16:9. At aspect 2 the cover is 1.125, so size 2.5 leaves
    // 9.6 * 1.125 - 5 = 5.8 units on each side.
    const float cover = std::max(1.f, aspect / (16.f / 9.f));
    return std::max(0.f, kMapHalfWidth * cover - size * aspect);
}

void Frame(engine::Camera* camera, engine::Vec3 position, float size) {
    if (!camera) return;
    camera->gameObject()->transform().SetLocalPosition(position);
    camera->SetOrthographicSize(size);
}

engine::Camera* Target() {
    if (CameraController* controller = CameraController::Instance())
        if (engine::Camera* camera = controller->_camera.Get()) return camera;
    return engine::Camera::main();
}

}  // namespace

// At size 4.6 on a 16:9 screen this is 17.32 - 8.18, about 9.14. A view wider than the drag width
// gives 0 rather than a negative room, which would swap the minimum and maximum built from it.
float CameraController::SideRoom(float size, float aspect) {
    return std::max(0.f, kDragWidth - size * aspect);
}

void CameraController::Awake() {
    if (!_camera) _camera = gameObject()->GetComponent<engine::Camera>();
    if (engine::Camera* camera = Cam()) {
        // The sideways limits are taken once, from the size and aspect found here; later zooming
        // does not refresh them.
        const float w = SideRoom(camera->orthographicSize(), camera->aspect());
        mapMinX = tdXMin = -w;
        mapMaxX = tdXMax = w;
    }
}

void CameraController::OnEnable() { instance_.Take(this); }

void CameraController::OnDisable() { instance_.Release(this); }

void CameraController::ZoomCameraGamePlay() { Frame(Target(), {0, kGameplayY, kDepth}, kGameplaySize); }

void CameraController::ZoomCameraMap() {
    CameraController* controller = Instance();
    engine::Camera* camera = Target();
    // The framing comes first because the layer is then handed this camera and has to see its new
    // size and position.
    Frame(camera, {0, 0, kDepth}, controller ? controller->maxCamSize : kMapSize);
    DecorateController* layer = DecorateController::Instance();
    if (camera && layer && layer->gameObject()->activeInHierarchy()) layer->FollowCamera(*camera);
}

void CameraController::Update() {
    if (GameUtils::InSceneGameplay()) return;
    if (engine::Input::GetKeyDown(engine::Key::LeftControl)) ZoomOutCam();
    // Only a pinch or the wheel acts, and only off the UI: the hit test waits for one.
    const bool pinch = engine::Input::touchCount() == 2;
    const float wheel = engine::Input::mouseScrollDelta().y;
    if ((!pinch && wheel == 0) || engine::EventSystem::IsPointerOverGameObject()) return;
    if (pinch) {
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        const float now = (a.position - b.position).Length();
        // Subtracting each finger's delta gives its previous position. Fingers that were 300 apart
        // and are now 340 give +40, a zoom in; closing fingers give a negative step.
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
        ZoomCamera((now - before) * zoomStep);
    } else {
        ZoomCamera(wheel * wheelStep);
    }
}

void CameraController::ZoomCamera(float increment) {
    engine::Camera* camera = Cam();
    if (!camera) return;
    // A positive increment shrinks the size and so zooms in. The clamp needs minCamsize to be no
    // greater than maxCamSize.
    camera->SetOrthographicSize(std::clamp(camera->orthographicSize() - increment, minCamsize, maxCamSize));
    if (DecorateController* layer = DecorateController::Instance()) layer->FollowCamera(*camera);
}

void CameraController::TweenSize(float to, float duration) {
    engine::Camera* camera = Cam();
    if (!camera) return;
    // The tween outlives this call, so it holds a handle and skips its steps once the camera is
    // gone.
    engine::Handle<engine::Camera> handle(camera);
    engine::Tweens::Float(camera->orthographicSize(), to, duration,
                          [handle](float v) {
                              if (engine::Camera* c = handle.Get()) c->SetOrthographicSize(v);
                          })
        .SetEase(engine::Ease::OutSine)
        .SetClock(engine::Clock::Real)
        .SetTarget(gameObject());
}

engine::Vec3 CameraController::OnGrounds(engine::Vec3 target, float size) const {
    // A decoration near the map's edge is looked at from as close as the grounds allow.
    engine::Camera* camera = Cam();
    const float aspect = camera ? camera->aspect() : 16.f / 9.f;
    const float side = GroundsRoom(size, aspect);
    target.x = std::clamp(target.x, -side, side);
    // When the view is taller than the grounds the upper bound falls below the lower one; the max
    // keeps the range valid and pins the view to the bottom edge.
    target.y = std::clamp(target.y, mapMinY + size, std::max(mapMinY + size, mapMaxY - size));
    return target;
}

// The size and the move run side by side for one second, and the callback, which may be empty,
// fires when the move ends.
void CameraController::ZoomInCam(float x, float y, float z, std::function<void()> callback) {
    (void)z;  // the camera keeps its own depth
    isZoomInCam = true;
    const float size = decor::Level() == 1 ? kZoomInSizeFirstLevel : kZoomInSize;
    TweenSize(size, 1.f);
    const engine::Vec3 to = OnGrounds({x, y + kAboveDecoration, transform().localPosition().z}, size);
    engine::Tweens::MoveLocal(gameObject(), to, 1.f).SetClock(engine::Clock::Real).OnComplete([callback] {
        if (callback) callback();
    });
}

void CameraController::ZoomInCam(engine::GameObject* obj) {
    if (!obj) return;
    isZoomInCam = true;
    TweenSize(kZoomInSize, 1.f);
    const engine::Vec3 p = obj->transform().position();
    // The object's world position is used as the camera's local one, so both must share the same
    // origin.
    const engine::Vec3 to =
        OnGrounds({p.x, p.y + kAboveDecoration, transform().localPosition().z}, kZoomInSize);
    engine::Tweens::MoveLocal(gameObject(), to, 1.f)
        .SetEase(engine::Ease::OutSine)
        .SetClock(engine::Clock::Real);
}

void CameraController::ZoomOutCam() {
    // Several callers ask during one unlock; only the first zoom-out after a zoom-in moves.
    if (!isZoomInCam) return;
    // Cleared before the tweens start, so a second request during the half second returns at the
    // check above.
    isZoomInCam = false;
    // Back to the map's own framing: a closer view leaves the map's title under the top bar and its
    // lower edge cut off.
    TweenSize(maxCamSize, 0.5f);
    engine::Tweens::MoveLocal(gameObject(), {0, 0, kDepth}, 0.5f)
        .SetEase(engine::Ease::OutSine)
        .SetClock(engine::Clock::Real)
        .OnComplete([this] {
            AfterZoomOut();
            decor::Overlay(false);
        });
}

// Without a camera the layer is sized from this object's transform instead.
void CameraController::AfterZoomOut() {
    DecorateController* layer = DecorateController::Instance();
    if (!layer) return;
    if (engine::Camera* camera = Cam())
        layer->FollowCamera(*camera);
    else
        layer->UpdateSize(transform());
}

void CameraController::ZoomCamTutorials() {
    // With the flag cleared, a later ZoomOutCam does nothing until the next zoom-in.
    isZoomInCam = false;
    TweenSize(kZoomOutSize, 0.8f);
    engine::Tweens::MoveLocal(gameObject(), GetPosCam(), 0.8f)
        .SetEase(engine::Ease::OutSine)
        .SetClock(engine::Clock::Real)
        .OnComplete([this] { AfterZoomOut(); });
}

// Clamps the camera's current position to the drag limits shifted by the layer's offset, and keeps
// the results in members. With limits of -9.14 to 9.14 and the layer at x = -2, the range is
// -11.14 to 7.14, so a camera at x = 8 goes to 7.14.
engine::Vec3 CameraController::GetPosCam() {
    posCamNomal = transform().localPosition();
    if (DecorateController* layer = DecorateController::Instance())
        PosDecor = layer->transform().localPosition();
    _tdXmin = tdXMin + PosDecor.x;
    _tdXMax = tdXMax + PosDecor.x;
    _tdYmin = tdYMin + PosDecor.y;
    _tdYMax = tdYMax + PosDecor.y;
    posCamNomal.y = std::clamp(posCamNomal.y, _tdYmin, std::max(_tdYmin, _tdYMax));
    posCamNomal.x = std::clamp(posCamNomal.x, _tdXmin, std::max(_tdXmin, _tdXMax));
    return posCamNomal;
}

engine::Vec3 CameraController::ClampCamera(engine::Vec3 target) const {
    engine::Camera* camera = Cam();
    if (!camera) return target;
    const float s = camera->orthographicSize();
    const float a = camera->aspect();
    // Half the view's width is taken off each limit so that the view's edges, not just its centre,
    // stay inside. If the view is too wide, the minimum wins.
    const float minX = mapMinX + s * a, maxX = mapMaxX - s * a;
    const float minY = mapMinY + s, maxY = mapMaxY - s;
    target.x = std::clamp(target.x, minX, std::max(minX, maxX));
    target.y = std::clamp(target.y, minY, std::max(minY, maxY));
    return target;
}

namespace {
// The constant exists so that its initialiser registers the type at static initialisation. The
// sideways limits are not listed, as Awake computes them.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<CameraController>("CameraController")
        .Field("_camera", &CameraController::_camera)
        .Field("zoomStep", &CameraController::zoomStep)
        .Field("minCamsize", &CameraController::minCamsize)
        .Field("maxCamSize", &CameraController::maxCamSize)
        .Field("mapMinY", &CameraController::mapMinY)
        .Field("mapMaxY", &CameraController::mapMaxY)
        .Field("tdYMin", &CameraController::tdYMin)
        .Field("tdYMax", &CameraController::tdYMax);
    return true;
}();
}  // namespace

}  // namespace game
