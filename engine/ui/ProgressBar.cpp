/*
 * Stores one clamped value and pushes it to whichever fill targets exist after each change, so the
 * setters may be called in any order.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ProgressBar::SetValue(float v) {
    value_ = std::clamp(v, 0.f, 1.f);
    Apply();
}

void ProgressBar::SetFillImage(Image* image) {
    fillImage_ = image;
    Apply();
}

void ProgressBar::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    Apply();
}

void ProgressBar::Apply() const {
    if (Image* img = fillImage_.Get()) img->SetFillAmount(value_);
    if (RectTransform* r = fillRect_.Get()) {
        // Only x is driven and y is kept; a value of 0.25 anchors the fill from 0 to 0.25 of the
        // parent's width.
        r->SetAnchorMin({0, r->anchorMin().y});
        r->SetAnchorMax({value_, r->anchorMax().y});
    }
}

}  // namespace engine
