#pragma once
// Least form of the welcome-back reward: no server time is kept for it yet, so it is never due. Static; main thread only.

namespace game {

class WelcombackNew {
public:
    static bool CheckShowWelcomBack() { return false; }
};

}  // namespace game
