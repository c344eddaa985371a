#pragma once
// Sizes its own rectangle to its content: the preferred (or minimum) size of its layout group or
// graphic, per axis.
#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
public:
    const char* TypeName() const override { return "ContentSizeFitter"; }
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit now (layout calls it; rarely needed by hand).
    void Fit();

protected:
    void Start() override { Fit(); }
};

}  // namespace engine
