#pragma once
// A canvas: the root of a UI tree that draws as one sorted group, or a nested canvas that sorts on
// its own when overrideSorting is set (popups do this to stack by order). A root canvas covers the
// screen: its rectangle is the screen size divided by its scale factor (see CanvasScaler). In screen
// space overlay mode world coordinates of UI objects are screen pixels; in camera mode they are the
// camera's world units (the camera must implement ScreenView).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

namespace engine {

class ScreenView;

// WorldSpace: a root canvas placed freely in the world (not fitted to the screen), seen through its
// camera (the 2D scene gives it the main camera when none is set).
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

namespace detail {
// Moves when any canvas's render mode, camera or sorting settings change: with the tree version it
// tells a reader of the canvases' sort keys whether they may have changed.
inline std::uint64_t canvasSettings = 0;
}  // namespace detail

class Canvas final : public ComponentOf<Canvas> {
public:
    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;
    const char* TypeName() const override { return "Canvas"; }

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) {
        if (mode != renderMode_) ++detail::canvasSettings;
        renderMode_ = mode;
    }
    // The camera set on this canvas, else for a world-space canvas the fallback's (the 2D scene's
    // main camera), looked up when asked so no per-frame pass over the world is needed.
    Component* worldCamera() const;
    Component* ownWorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Component* camera) {
        worldCamera_ = camera;
        ++detail::canvasSettings;
    }
    static void SetFallbackWorldCamera(Component* (*fallback)());

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        layerVersion_ = 0;
        ++detail::canvasSettings;
    }
    int sortingLayerIndex() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        if (order != sortingOrder_) ++detail::canvasSettings;
        sortingOrder_ = order;
    }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) {
        if (on != overrideSorting_) ++detail::canvasSettings;
        overrideSorting_ = on;
    }

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one uses: itself when root or overriding, else its parent's.
    const Canvas* sortingCanvas() const;
    DrawKey sortKey() const;

    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

    // Root canvases: places the canvas over the screen (size, position, scale); the UI system calls
    // it each frame before layout.
    void FitToScreen();

protected:
    void Awake() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Component> worldCamera_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    // The index of the name, found once per version of the layer order (asked every frame).
    mutable int layerIndex_ = 0;
    mutable std::uint64_t layerVersion_ = 0;
    std::size_t liveAt_ = 0;  // place in the list of live canvases
    // What FitToScreen last placed, from what, and the counts its writes left: while all of them hold,
    // the canvas is where it would be placed again.
    struct Fitted {
        bool valid = false;
        // Its rectangle and the objects above stay the same while its place in the tree does.
        std::uint64_t place = 0;
        std::uint64_t tree = 0;  // the tree version the place was last found the same in
        Vec2 screen{};
        float scaleFactor = 0;
        Vec3 centre{};
        float unitsPerPixel = 0;
        const ScreenView* view = nullptr;  // the camera it was fitted through, and that camera's stamp
        std::uint64_t viewStamp = 0;
        std::uint64_t markCount = 0;  // its object's: moved by any write to its placement or rectangle
        std::vector<std::pair<std::uint32_t, std::uint64_t>> above;  // the marks above it and their counts
    };
    Fitted fitted_;
    bool StillFitted(Vec2 screen, Vec3 centre, float unitsPerPixel) const;
};

namespace detail {
// Every canvas that exists, attached or not, in no particular order: what the UI walks instead of the
// whole world. Main thread only.
const std::vector<Canvas*>& LiveCanvases();
}  // namespace detail

}  // namespace engine
