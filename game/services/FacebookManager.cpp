#include "game/services/FacebookManager.h"

#include "game/data/DataUtils.h"

namespace game {

void FacebookManager::ClearFriendDatas() {
    friends.clear();
    DataUtils::SetInt("fb_friends_count", 0);
}

}  // namespace game
