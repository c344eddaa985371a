#pragma once
// Alpha and input switches for a whole subtree: alpha multiplies every graphic below; interactable
// false disables the selectables below; blocksRaycasts false lets pointer events pass through the
// subtree's graphics. Nested groups multiply unless ignoreParentGroups is set.
#include <cstring>

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public ComponentOf<CanvasGroup> {
public:
    const char* TypeName() const override { return "CanvasGroup"; }

    float alpha() const { return alpha_; }
    void SetAlpha(float a) {
        a = a < 0 ? 0 : (a > 1 ? 1 : a);
        if (std::memcmp(&a, &alpha_, sizeof a) != 0) TouchMark();
        alpha_ = a;
    }
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    float alpha_ = 1;
};

}  // namespace engine
