#include "game/minigames/UIInfoMinigame.h"

#include "game/core/GameSetting.h"

namespace game {

void UIInfoMinigame::SetData() {
    const auto& rewards = GameSetting::RewardNum;
    coinText = rewards.size() > 0 ? std::to_string(rewards[0]) : "100";
    gemText = rewards.size() > 1 ? std::to_string(rewards[1]) : "1";
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<UIInfoMinigame>("UIInfoMinigame");
    return true;
}();
}  // namespace

}  // namespace game
