#include "game/social/SocialDataManager.h"

#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"

namespace game {

void SocialDataManager::LoadTeamDatas(std::function<void()> callback, bool) {
    APIServerManager* client = APIServerManager::Instance();
    if (!client) return;
    client->SendPostAPI(
        APIBase::New<APITeamMe>(),
        [callback](APIResultBase& reply) {
            if (reply.IsSucessRequest() && reply.dataResponse) {
                auto team = reply.dataResponse->find("team_id");
                if (team != reply.dataResponse->end() && team->is_number_integer())
                    DataLoginUtils::SyncTeamId(team->get<int>());
            }
            if (callback) callback();
        },
        [callback](std::int64_t, const std::string&) {
            if (callback) callback();
        });
}

}  // namespace game
