#pragma once
// Sets its canvas's scale factor from the screen size: a constant factor, or scaled to a reference
// resolution, matching the width (0), the height (1) or a blend between them.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler final : public ComponentOf<CanvasScaler> {
public:
    const char* TypeName() const override { return "CanvasScaler"; }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height
    float scaleFactor = 1;         // for ConstantPixelSize

    float matchWidthOrHeightValue() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = match < 0 ? 0 : (match > 1 ? 1 : match); }
    float ComputeScale(Vec2 screen) const;
    // Applies the factor to the canvas on the same object (the UI system calls it each frame).
    void Apply();

protected:
    void Awake() override { Apply(); }

private:
    // The canvas on the same object as of its object's own version, and the factor worked out for the last
    // screen and settings: asked every frame, and both seldom change.
    Canvas* canvas_ = nullptr;
    std::uint64_t canvasVersion_ = 0;
    struct Computed {
        bool valid = false;
        Vec2 screen{};
        ScaleMode mode = ScaleMode::ScaleWithScreenSize;
        Vec2 reference{};
        float match = 0;
        float constant = 0;
        float factor = 1;
    };
    Computed computed_;
};

}  // namespace engine
