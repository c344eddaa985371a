#pragma once
// Fits the UI canvas to the screen's shape: on a screen wider in proportion than the design
// resolution the canvas follows the height, on a narrower one the width, and on a tablet-shaped one
// it leans towards the width (0.3). A component on the canvas; applied when the canvas is created.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

class UiScaler final : public engine::ComponentOf<UiScaler> {
public:
    static constexpr float kTabletMatch = 0.3f;
    const char* TypeName() const override { return "UiScaler"; }

    float baseWidth = 1920;
    float baseHeight = 1080;
    engine::Handle<engine::CanvasScaler> scaler;
    float raito = 0;

    // Computes raito for the current screen and gives it to the canvas scaler.
    void Apply();

protected:
    void Awake() override { Apply(); }
};

}  // namespace game
