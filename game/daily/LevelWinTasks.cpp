/*
 * Spreads the counts of one won level over the achievements, season-pass quests, welcome-back
 * scores and happiness task. One count can feed several of them, and apart from the mode and
 * lost-patient branches at the end everything is booked on every win.
 */
#include "game/daily/LevelWinTasks.h"

#include "game/daily/DataAchievement.h"
#include "game/daily/DataSSPTask.h"
#include "game/daily/WelcomeBackController.h"
#include "game/data/DataModel.h"

namespace game {

void LevelWinTasks::Book(DataModel& model, const LevelWinCounts& counts) {
    DataAchievement& achievement = model.achievement;
    achievement.DoNotLetTheNusreStop(counts.maxMovingTime);
    achievement.EarnCoins(counts.coins);
    achievement.CompleteLevelsInWorld(1);
    achievement.CompleteLevels(1);
    achievement.FreezePatientAndWinLevel(counts.frozenPatients);
    achievement.CompleteOrders(counts.servedOrders);
    achievement.CompleteAnOrderWithinASecond(counts.ordersWithinASecond);
    DataSSPTask& quests = model.sspTask;
    quests.AddQuestScore(2, counts.treatedPatients);
    // Keys reach this quest in every mode, while the achievement for them depends on the branch
    // below: 3 keys from an endless level add 3 here and 3 to CollectKeysInEndlessMode.
    quests.AddQuestScore(7, counts.keys);
    quests.AddQuestScore(8, counts.greenPlacements);
    quests.AddQuestScore(10, counts.cleanedBeds);
    quests.AddQuestScore(11, counts.servedOrders);
    quests.AddQuestScore(13, counts.stoppedWeather);
    WelcomeBackController::AddWinScores(counts.welcomeBackCleanedBeds, counts.welcomeBackServedOrders,
                                        counts.treatedPatients);
    model.happiness.AddTaskScore(3, 9, 1);
    // Endless takes precedence if both flags are set. With neither set, no key achievement and no
    // quest 9 score is booked.
    if (counts.endless) {
        achievement.CollectKeysInEndlessMode(counts.keys);
    } else if (counts.normal) {
        achievement.CollectKey(counts.keys);
        quests.AddQuestScore(9, 1);
    }
    if (counts.lostNoPatient) {
        achievement.CompleteLevelWithoutLosingPatient(1);
        quests.AddQuestScore(12, 1);
    }
}

}  // namespace game
