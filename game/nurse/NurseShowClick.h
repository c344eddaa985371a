#pragma once
// The label of one nurse job marker: its place in the queue. Owned by the marker object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class NurseShowClick final : public engine::ComponentOf<NurseShowClick> {
public:
    const char* TypeName() const override { return "NurseShowClick"; }
    engine::Handle<engine::Text> txtNurseClick;
};

}  // namespace game
