#pragma once
// Scene component that records which kind of scene is showing: each time it is enabled it stores its
// `state` in GameSetting::STATE_GAME, so the state follows the most recently enabled scene. Each scene
// that needs a state holds one; the scene sets `state`.
#include "engine/core/Component.h"
#include "game/core/Enums.h"

namespace game {

class StateGameControl final : public engine::ComponentOf<StateGameControl> {
public:
    const char* TypeName() const override { return "StateGameControl"; }

    StateGame state = StateGame::None;

protected:
    void OnEnable() override;
};

}  // namespace game
