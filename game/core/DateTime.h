#pragma once
// The game's time point: milliseconds since the epoch, no time zone. The stored text form and its
// parsing are startup's (DateTimeUtils).
#include <chrono>

namespace game {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

}  // namespace game
