#pragma once
// Least form of the rating request's rule: no store page to rate the game on is reached yet, so the
// request is never due. Static; main thread only.

namespace game {

class RateController {
public:
    static bool CanAutoShowPopup() { return false; }
};

}  // namespace game
