#pragma once
// An orthographic camera looking down +z at the 2D world: it shows orthographicSize world units above
// and below its position, as wide as its viewport's aspect allows. Its viewport (`rect`, 0..1 of the
// screen) lets a second camera draw into part of the screen; cameras draw in order of depth. Screen
// points are pixels, origin bottom-left, y up. The main camera is the enabled one tagged "MainCamera",
// else the enabled camera of lowest depth. Registered while enabled; no clock.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenView.h"
#include "engine/scene2d/Ray.h"

namespace engine {

class RectTransform;

class Camera final : public ComponentOf<Camera>, public ScreenView {
public:
    Camera() = default;
    Camera(const Camera& o);
    ~Camera() override;
    const char* TypeName() const override { return "Camera"; }

    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size > 0 ? size : 0.01f; }
    Rect rect() const { return rect_; }
    void SetRect(Rect viewport) { rect_ = viewport; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    Rect pixelRect() const;  // the viewport in screen pixels
    float aspect() const;
    // World units seen across the viewport.
    Vec2 viewSize() const { return {2 * size_ * aspect(), 2 * size_}; }

    Vec2 WorldToScreenPoint(Vec3 world) const override;
    // The world point under a screen point, on the z = 0 plane.
    Vec3 ScreenToWorldPoint(Vec2 screen) const override;
    // With screen.z the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    std::uint64_t ViewStamp() const override;
    Vec2 WorldToViewportPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // A screen point in a UI rectangle's local units (through that rectangle's canvas).
    static bool ScreenToCanvasPoint(const RectTransform& rect, Vec2 screen, Vec2& local);

    static Camera* main();
    // Enabled cameras in drawing order (depth, then enable order).
    static std::vector<Camera*> allCameras();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float size_ = 5;
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    // What the mapping reads, as of the stamp last handed out.
    struct ViewKey {
        std::uint64_t place = 0, marks = 0;
        int screenWidth = 0, screenHeight = 0;
        Rect viewport;
        float size = 0;
    };
    mutable ViewKey viewKey_;
    mutable std::uint64_t viewStamp_ = 0;
};

}  // namespace engine
