#pragma once
// Overrides the sizes layout groups and fitters read for its object; -1 leaves a size to the object's
// graphic or layout group. ignoreLayout takes the object out of its parent's layout.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement final : public ComponentOf<LayoutElement> {
public:
    const char* TypeName() const override { return "LayoutElement"; }
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace engine
