#pragma once
// Least form of the level driver: only its presence while a level scene is set up, which the level
// replay waits for.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class GameController final : public engine::ComponentOf<GameController> {
public:
    const char* TypeName() const override { return "GameController"; }
    static GameController* Instance() { return instance_.Get(); }

    // The longest run of seconds in the level with nurse jobs waiting (the nurse's job queue raises it).
    static inline int maxMovingTime = 0;

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }

private:
    static inline engine::Handle<GameController> instance_;
};

}  // namespace game
