#pragma once
// Least form of the level HUD: its presence while a level's HUD is up, and the pause that the back
// key asks for. The level-play subsystem replaces it with the full HUD.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class UIGameplay final : public engine::ComponentOf<UIGameplay> {
public:
    const char* TypeName() const override { return "UIGameplay"; }
    static UIGameplay* Instance() { return instance_.Get(); }

    // Unless a tutorial runs or the level is already paused or ended: pauses it and opens the pause
    // popup.
    void PauseGame();

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }

private:
    static inline engine::Handle<UIGameplay> instance_;
};

}  // namespace game
