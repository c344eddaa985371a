#pragma once
// Which rewards are granted as time (seconds of a boost or of unlimited lives) rather than as a count,
// and which counted booster a reward adds to.
#include <optional>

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

// The counted booster a reward adds to; none for rewards that are not counted boosters.
inline std::optional<BOOST_TYPE> CountedBoostOf(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::FREEZE:
            return BOOST_TYPE::Freeze;
        case REWARD_TYPE::ROCKET:
            return BOOST_TYPE::Rocket;
        case REWARD_TYPE::ROBOTSERVICE:
            return BOOST_TYPE::RobotService;
        case REWARD_TYPE::SUPERMACHINE:
            return BOOST_TYPE::SuperMachine;
        case REWARD_TYPE::DOUBLEREVENUE:
            return BOOST_TYPE::DoubleRevenue;
        case REWARD_TYPE::CLEANMACHINE:
            return BOOST_TYPE::CleanMachine;
        case REWARD_TYPE::DOCTORSKILL:
            return BOOST_TYPE::DoctorSkill;
        case REWARD_TYPE::NMT:
            return BOOST_TYPE::NMT;
        case REWARD_TYPE::NMC:
            return BOOST_TYPE::NMC;
        case REWARD_TYPE::PATIENCE:
            return BOOST_TYPE::PATIENCE;
        case REWARD_TYPE::NSC:
            return BOOST_TYPE::NSC;
        default:
            return std::nullopt;
    }
}

}  // namespace game
