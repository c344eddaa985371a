#pragma once
// What the two examining stations (the check-up counter and the hospital-6 medical robots) do alike
// when their patient's orders are served: the one-second serve count and the robot-service boost's
// serve-everything step. Stateless; main thread only.
#include <vector>

namespace game {

class CusObject;

namespace CheckupServing {

// Counts a serve within a second of the order appearing, unless the robot-service boost served it.
void CountOneSecondServe(const CusObject* cus);
// Serves every order at once (shelf medicines still score the racing event); nothing when none is left.
void ServeAllBoosted(std::vector<int>& orders, bool& isCheckOrder, CusObject* cus);

}  // namespace CheckupServing
}  // namespace game
