#pragma once
// Least form of the social data store's team load: LoadTeamDatas posts "team_me"; a successful reply
// whose data names a team stores its id as the player's team, and the callback runs after any reply.
#include <functional>

namespace game {

class SocialDataManager {
public:
    static void LoadTeamDatas(std::function<void()> callback, bool raiseEvent);
};

}  // namespace game
