/*
 * Puts the static state of a play session back to its start values. ResetSession is the full
 * reset: it runs ResetTallies and ResetUseCounters, then clears the run's flags, goals, boosters
 * and patient lists itself. The two smaller resets touch neither the level choice nor the boosters
 * in force. The state is shared, so code that reads these statics sees the reset at once.
 */
#include "game/level/LevelState.h"

#include "game/level/GameController.h"
#include "game/level/ManageBoostLevel.h"
#include "game/patients/CusController.h"

namespace game::LevelState {

void ResetTallies() {
    GameSetting::_CoinCusFinish = GameSetting::_CusFinishOrder = GameSetting::_CusOutOrder = 0;
    GameSetting::totalSmile = 0;
    GameSetting::hadCusOut = GameSetting::_CusOut = GameSetting::_CusTrash = false;
    GameSetting::countServedOrder = GameSetting::countServedOrderUsingFastTravel =
        GameSetting::countServedOrder1s = 0;
    GameSetting::countCusFreeze = GameSetting::countTreatPatient = GameSetting::countPlacePatientGreen = 0;
    GameSetting::countCleanBed = GameSetting::countStopWeather = 0;
}

void ResetUseCounters() {
    GameController::numUsingFreeze = GameController::numUsingInstantCare =
        GameController::numUsingClearMachine = 0;
    GameController::numUsingNMC = GameController::numUsingNMT = GameController::numUsingChance =
        GameController::numUsingPatience = 0;
}

// Mode, Type, Level and the goals go to zero too, so a caller sets the chosen level after this,
// not before. The same holds for boosters: CheckMinusBoost skips a slot whose flag is false, so a
// reset between choosing and Play would drop the choice.
void ResetSession() {
    ResetTallies();
    ResetUseCounters();
    using G = GameSetting;
    // With isPlayGame false, Runs() and EndedUnpaused() both return false until play is set again.
    G::isPlayGame = G::isPauseGame = G::isEndGame = false;
    G::IsEndLess = G::isMiniEndLess = G::isEmergencyRush = false;
    G::INTEndLess = 0;
    G::collectedKey = G::rewardCoin = G::rewardGem = 0;
    G::pointWcbTask2 = G::pointWcbTask3 = 0;
    G::Mode = G::Type = G::Level = 0;
    G::Condition1 = G::Condition2 = 0;
    G::Goal1 = G::Goal2 = G::Goal3 = G::GoalLevel = 0;
    G::isUsingFreeze = G::isUsingRocket = G::isUsingRobotService = G::isUsingSuperMachine = false;
    G::isUsingDoubleRevenue = G::isUsingCleanMachine = G::isUsingDoctorSkill = false;
    G::TimeBoostFreeze = G::TimeBoostRobotService = G::TimeBoostCleanMachine = 0;
    G::watchedAdsPatience = G::watchedAdsNMC = G::watchedAdsNMT = G::watchedAdsNSC = G::watchedAdsClose =
        false;
    G::MoreAdsNurseSpeed = G::MoreAdsDoctorSpeed = G::MoreAdsCusPatience = G::MoreAdsCoinEarning = 0;
    ManageBoostLevel::isInfinityBoost1 = ManageBoostLevel::isInfinityBoost2 = false;
    ManageBoostLevel::isInfinityBoost3 = ManageBoostLevel::isInfinityBoost4 = false;
    CusController::TimeWait_Cus = CusController::TimeWait_CusSos = 0;
    for (auto* list : {&CusController::lstTotalPatient, &CusController::lstUnlockedPatient,
                       &CusController::lstNewPatient, &CusController::lstCurrentPatient,
                       &CusController::lstPatientSOS, &CusController::lstPatientEnabledEffect})
        list->clear();
    CusController::newPatientCount = 0;
    CusController::watchAdsNMC = false;
}

}  // namespace game::LevelState
