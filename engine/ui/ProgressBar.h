#pragma once
// A bar showing a value from 0 to 1: through a filled image's fill amount, or by stretching a fill
// rectangle's right anchor, whichever is set.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ProgressBar final : public ComponentOf<ProgressBar> {
public:
    const char* TypeName() const override { return "ProgressBar"; }

    float value() const { return value_; }
    void SetValue(float v);  // clamped to [0, 1]
    Image* fillImage() const { return fillImage_.Get(); }
    void SetFillImage(Image* image);
    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);

protected:
    void Start() override { Apply(); }

private:
    void Apply() const;
    float value_ = 0;
    Handle<Image> fillImage_;
    Handle<RectTransform> fillRect_;
};

}  // namespace engine
