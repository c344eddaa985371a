/*
 * Clears the season pass flags, link, bundle handles and achievement lists whenever the world's
 * reset hook fires.
 */
#include "game/daily/DailyState.h"

#include "engine/core/World.h"
#include "game/daily/AchievementManager.h"
#include "game/daily/SeasonPassManager.h"

namespace game::DailyState {
namespace {

// The comma operator yields true after Connect, so initialising this constant is what registers
// the handler.
[[maybe_unused]] const bool hooked = (engine::World::hooks().reset.Connect([] { ResetSession(); }), true);

}  // namespace

void ResetSession() {
    using S = SeasonPassManager;
    S::canAutoShow = S::canPlayAnim = S::CheckAddScore = S::ShowSeasonPass = false;
    S::IDFashion = 0;
    S::LinkDownLoad.clear();
    S::nameBundle.clear();
    S::assetBundle.reset();
    S::assetData.reset();
    AchievementManager::ListAchievement.clear();
    AchievementManager::listIDRecomment.clear();
}

}  // namespace game::DailyState
