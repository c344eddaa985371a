#pragma once
// Which rewards are granted as time (seconds of a boost or of unlimited lives) rather than as a count.
#include "game/core/Enums.h"

namespace game {

inline bool IsTimedBoostReward(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::SUPERMACHINE_INFI:
        case REWARD_TYPE::DOUBLEREVENUE_INFI:
        case REWARD_TYPE::CLEANMACHINE_INFI:
        case REWARD_TYPE::DOCTORSKILL_INFI:
        case REWARD_TYPE::FREEZE_INFI:
        case REWARD_TYPE::ROCKET_INFI:
        case REWARD_TYPE::ROBOTSERVICE_INFI:
        case REWARD_TYPE::MOVE_SPEED_INFI:
        case REWARD_TYPE::PATIENT_PATIENCE_INFI:
            return true;
        default:
            return false;
    }
}

inline bool IsDurationReward(REWARD_TYPE type) {
    return type == REWARD_TYPE::INFINITY_HEART || IsTimedBoostReward(type);
}

}  // namespace game
