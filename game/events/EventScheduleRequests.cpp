// Least forms of the racing requests that the login asks for: each posts its request through the REST
// client; the event reads no reply yet.
#include "game/events/racing/EventRacingManager.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

template <class Request>
void Post(std::unique_ptr<Request> request) {
    if (APIServerManager* client = APIServerManager::Instance())
        client->SendPostAPI(std::move(request), nullptr, nullptr);
}

}  // namespace

void EventRacingManager::GetData() { Post(APIBase::New<APIEventRacingGetCurrent>()); }
void EventRacingManager::CheckReward(bool) {
    auto request = APIBase::New<APIClaimRankRewardEventRacing>();
    request->AddField("event_id", ID());
    Post(std::move(request));
}

}  // namespace game
