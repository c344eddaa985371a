#include "game/events/EventEndLessController.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/GameSetting.h"
#include "game/data/RecordJson.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "EventEndless";

int WholeMember(const engine::OrderedJson& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return 0;
    auto v = RecordJson::Whole(*it);
    if (!v) throw std::invalid_argument(std::string("\"") + name + "\" is not a whole number");
    return *v;
}

}  // namespace

void EventEndLessController::CheckOpenEvent() {
    if (APIServerManager* client = APIServerManager::Instance())
        client->SendPostAPI(
            APIBase::New<APIEventEndless>(), [](APIResultBase& reply) { OnAnnouncement(reply); },
            [](std::int64_t, const std::string&) {});
}

void EventEndLessController::OnAnnouncement(const APIResultBase& reply) {
    if (reply.data == "{}" || reply.data.empty()) return;
    try {
        if (!reply.dataResponse) throw std::invalid_argument("the announcement is not an object");
        EventEndless record;
        record.id = WholeMember(*reply.dataResponse, "id");
        record.status = WholeMember(*reply.dataResponse, "status");
        if (record.status != 0 && record.id != GameSetting::OPEN_EVENT_Endless)
            GameSetting::OPEN_EVENT_Endless = record.id;
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "announcement not read: {}", e.what());
    }
}

bool EventEndLessController::CheckOpenEventEndlessTrain() { return false; }

bool EventEndLessController::CanAutoShow() { return false; }

}  // namespace game
