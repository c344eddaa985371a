#pragma once
// The piece animation of one look of a decoration: its sprite pieces fly off (the building site goes)
// or drop in (the finished look arrives). On the look's object; tweens on game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class AnimUnlockDeco final : public engine::ComponentOf<AnimUnlockDeco> {
public:
    const char* TypeName() const override { return "AnimUnlockDeco"; }

    std::vector<engine::Handle<engine::GameObject>> decoObjects;
    float _moveDistamce = 0.8f;

    void UnlockDeco();
    void DecoOpt();
};

}  // namespace game
