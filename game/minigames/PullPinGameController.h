#pragma once
// Least form of the pull-pin minigame's host: its presence and its pause flag, which the back key
// sets before it opens the restart popup.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SceneInstance.h"

namespace game {

class PullPinGameController final : public engine::ComponentOf<PullPinGameController> {
public:
    const char* TypeName() const override { return "PullPinGameController"; }
    static PullPinGameController* Instance() { return instance_.Get(); }
    bool isPause = false;

protected:
    void Awake() override {
        instance_.Claim(this);
    }

private:
    static inline SceneInstance<PullPinGameController> instance_;
};

}  // namespace game
