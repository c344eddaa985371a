#include "game/map/TopbarManager.h"

namespace game {

void TopbarManager::ShowTopbarFull(bool blockClick, bool addToLists, bool) {
    shown_ = true;
    if (addToLists) states_.push_back({true, true, true, blockClick});
}

void TopbarManager::ShowTopbarCoinGem(bool blockClick, bool addToLists, bool) {
    shown_ = true;
    if (addToLists) states_.push_back({true, true, false, blockClick});
}

void TopbarManager::ShowTopbarMap(int scaleSize) { shown_ = scaleSize != 0; }

void TopbarManager::HideTopbarMap() { shown_ = false; }

void TopbarManager::UpdateTopBarState() {
    if (!states_.empty()) states_.pop_back();
}

void TopbarManager::Reset() {
    states_.clear();
    shown_ = false;
}

}  // namespace game
