#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <cstring>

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
    // Its object's own version: a copy's object is newer than any kept, so it never uses its original's
    // canvas.
    const std::uint64_t own = gameObject() ? gameObject()->ownVersion() : 0;
    if (canvasVersion_ != own || !gameObject()) {
        canvas_ = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
        canvasVersion_ = own;
    }
    Canvas* canvas = canvas_;
    if (!canvas || !canvas->isRootCanvas()) return;
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    Computed& c = computed_;
    if (!c.valid || !same(c.screen, screen) || c.mode != uiScaleMode ||
        !same(c.reference, referenceResolution) || !same(c.match, matchWidthOrHeight) ||
        !same(c.constant, scaleFactor))
        c = {true,
             screen,
             uiScaleMode,
             referenceResolution,
             matchWidthOrHeight,
             scaleFactor,
             ComputeScale(screen)};
    canvas->SetScaleFactor(c.factor);
}

}  // namespace engine
