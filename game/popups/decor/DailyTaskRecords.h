/*
 * Groups plain value structs, whose members start at zero or empty, with two components that carry
 * little more than a type name.
 */
#pragma once
// Records of daily tasks and two empty components that templates may still name; nothing uses them.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

struct DailyTaskObj {
    int idTask = 0;
    std::string name;
    int Goal = 0;
    int Metal = 0;
    int rewardType = 0;
    int numReward = 0;
    int scoreCurrent = 0;
    float perDone = 0;
};

struct GiftBoxDaily {
    int GifBox = 0, Type1 = 0, Num1 = 0, TypeBoost1 = 0, Numboost1 = 0, TypeBoost2 = 0, Numboost2 = 0;
};

struct DailyTaskRefresh {
    int Typeprice = 0, Numprice = 0, NumAds = 0, TimeResetAds = 0;
};

class BoosterManager final : public engine::ComponentOf<BoosterManager> {
public:
    const char* TypeName() const override { return "BoosterManager"; }
    // Does nothing, and needs no instance to be called.
    static void UnsingBoostFreeze() {}
};

class RemindHandTag final : public engine::ComponentOf<RemindHandTag> {
public:
    const char* TypeName() const override { return "RemindHandTag"; }
    // Starts unset and nothing in this class fills it, so a reader has to check it before use.
    engine::Handle<engine::SkeletonAnimation> _animation;
};

}  // namespace game
