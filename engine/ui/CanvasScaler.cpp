#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScale(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blend in log space so matching halfway between width and height treats both fairly.
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    return std::pow(2.f, logW + (logH - logW) * matchWidthOrHeight);
}

void CanvasScaler::Apply() {
    Canvas* canvas = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->SetScaleFactor(
        ComputeScale({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
}

}  // namespace engine
