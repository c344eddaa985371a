#pragma once
// The sorting orders a doctor takes along its walk, by slot; scene data of the hospital.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class LayerHos final : public engine::ComponentOf<LayerHos> {
public:
    const char* TypeName() const override { return "LayerHos"; }

    std::vector<int> layer;

    int At(int slot) const {
        return slot >= 0 && slot < static_cast<int>(layer.size()) ? layer[static_cast<std::size_t>(slot)] : 0;
    }
};

}  // namespace game
