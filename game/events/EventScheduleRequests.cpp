// Least forms of the live events' schedule requests that the login asks for: each posts its request
// through the REST client; the events read no reply yet.
#include "game/events/DataFashionWeek.h"
#include "game/events/EventEndLessController.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

template <class Request>
void Post(std::unique_ptr<Request> request) {
    if (APIServerManager* client = APIServerManager::Instance()) client->SendPostAPI(std::move(request), nullptr, nullptr);
}

}  // namespace

void DataFashionWeek::GetDataFashionWeek() { Post(APIBase::New<APIFashionWeek>()); }
void EventRacingManager::GetData() { Post(APIBase::New<APIEventRacingGetCurrent>()); }
void EventRacingManager::CheckReward(bool) {
    auto request = APIBase::New<APIClaimRankRewardEventRacing>();
    request->AddField("event_id", ID());
    Post(std::move(request));
}
void EventEmergencyRushManager::GetData() { Post(APIBase::New<APIEmergencyRushGetCurrent>()); }
void EventEndLessController::CheckOpenEvent() { Post(APIBase::New<APIEventEndless>()); }

}  // namespace game
