#pragma once
// The hospital scene's one camera: the framings of level play and of the map, the map's pinch and wheel
// zoom, the zoom onto a decoration being finished and back out, and the map tutorials' framing. On the
// camera's object, made by the scene; its tweens run on real time so a paused game still moves it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene2d/Camera.h"
#include "game/core/SceneInstance.h"

namespace game {

class CameraController final : public engine::ComponentOf<CameraController> {
public:
    const char* TypeName() const override { return "CameraController"; }
    static CameraController* Instance() { return instance_.Get(); }

    // Level play frames the room under its top bar; the map shows the whole grounds.
    static constexpr float kGameplaySize = 5.9f;
    static constexpr float kGameplayY = 0.9f;
    static constexpr float kMapSize = 5.4f;
    static constexpr float kDepth = -10;

    engine::Handle<engine::Camera> _camera;
    engine::Vec3 posCamNomal;
    float zoomStep = 0.01f;
    float minCamsize = 3.f;
    float maxCamSize = kMapSize;
    // Size change per wheel notch.
    float wheelStep = 0.4f;
    float mapMinX = 0, mapMaxX = 0;
    float mapMinY = -5.4f, mapMaxY = 5.4f;
    float tdXMin = 0, tdXMax = 0;
    float tdYMin = -1.f, tdYMax = 1.f;
    bool isZoomInCam = false;
    engine::Vec3 PosDecor;
    float _tdYmin = 0, _tdYMax = 0, _tdXmin = 0, _tdXMax = 0;

    // The scene's framings; without a controller they frame the main camera directly.
    static void ZoomCameraGamePlay();
    static void ZoomCameraMap();

    void ZoomCamera(float increment);
    void ZoomInCam(float x, float y, float z, std::function<void()> callback);
    void ZoomInCam(engine::GameObject* obj);
    void ZoomOutCam();
    void ZoomCamTutorials();
    engine::Vec3 GetPosCam();
    engine::Vec3 ClampCamera(engine::Vec3 target) const;

    // How far the decoration layer may be dragged to each side with a view of this size and aspect.
    static float SideRoom(float size, float aspect);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Camera* Cam() const { return _camera.Get(); }
    void TweenSize(float to, float duration);
    engine::Vec3 OnGrounds(engine::Vec3 target, float size) const;
    void AfterZoomOut();

    static inline SceneInstance<CameraController> instance_;
};

}  // namespace game
