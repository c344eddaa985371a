#pragma once
// Whether every order the level's lists can hand a patient has a device of this hospital to give it:
// the order's own device, and for a machine that turns one item into another the station of its input.
// A level whose patient could never be served would run for ever, so it is refused when it starts.
// Pure over the lists and a device test; main thread only where it reads the running level.
#include <functional>
#include <vector>

namespace game::LevelOrderCheck {

// The first order of `orders` that the devices `has` answers for cannot give, 0 when all can. Draw
// groups (201..203, 301..303) and ids no device gives stand for no order of their own.
int FirstUnservable(const std::vector<int>& orders, const std::function<bool(int deviceId)>& has);

// The order lists of the level being started (check-up, the three bed groups, the medicine store) against
// the current hospital's devices; 0 when every order can be served.
int UnservableOrderOfLevel();

}  // namespace game::LevelOrderCheck
