#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    if (horizontalFit != FitMode::Unconstrained) {
        const LayoutSizes s = LayoutRebuilder::SizesOf(rt);
        rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal,
                                      horizontalFit == FitMode::PreferredSize ? s.preferred.x : s.min.x);
    }
    if (verticalFit != FitMode::Unconstrained) {
        // Measured after the width is set: wrapped text is as tall as its new width makes it.
        const LayoutSizes s = LayoutRebuilder::SizesOf(rt);
        rt->SetSizeWithCurrentAnchors(RectAxis::Vertical,
                                      verticalFit == FitMode::PreferredSize ? s.preferred.y : s.min.y);
    }
}

}  // namespace engine
