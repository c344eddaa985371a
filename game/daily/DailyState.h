#pragma once
// The run-long static state of the season pass and the achievements (flags, the loaded season bundle,
// the toast queue), back to what a fresh start has. Hung on the world's reset, so each test starts
// from it.
namespace game::DailyState {

void ResetSession();

}  // namespace game::DailyState
