#pragma once
// Least form of the decoration layer of a hospital's map: only its presence on the map root, so
// screens that cover the map (the hospital picker) can hide it and show it again. Nothing is placed
// on it yet. One per map scene; main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class DecorateController final : public engine::ComponentOf<DecorateController> {
public:
    const char* TypeName() const override { return "DecorateController"; }
    static DecorateController* Instance() { return instance_.Get(); }

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }

private:
    static inline engine::Handle<DecorateController> instance_;
};

}  // namespace game
