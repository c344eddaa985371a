#pragma once
// Makes the nurse object of a level: the hospital manager's nurse template when it has one, else a
// stand-in figure with the nurse's components and the children her poses use. Static; main thread.
#include "engine/core/GameObject.h"

namespace game {

class NurseFigure {
public:
    // The nurse under parent.
    static engine::GameObject* Create(engine::GameObject* parent);
};

}  // namespace game
