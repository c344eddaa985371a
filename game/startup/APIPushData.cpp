/*
 * Builds the save-push form and reads its reply. APIBase::New fills the form after the constructor
 * has stored dataSync and forceUpdateField, which InitPostData needs. For the reply, the base
 * class parses the envelope first, since the optional keys are looked up in the dataResponse it
 * leaves.
 */
#include "game/startup/APIPushData.h"

#include "game/startup/DataLoginUtils.h"

namespace game {

void APIPushData::InitPostData() {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("login_type", DataLoginUtils::SyncLoginType());
    AddField("data_sync", dataSync);
    AddField("last_time_sync", DataLoginUtils::SyncLastTime());
    // Only 1 forces the update: 0, 2 or -1 all send "0".
    AddField("is_force_update", forceUpdateField == 1 ? "1" : "0");
    AddField("device_id", DataLoginUtils::GetDeviceID());
}

APIPushDataResult& APIPushDataResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    if (!dataResponse || !dataResponse->is_object()) return *this;
    const engine::OrderedJson& d = *dataResponse;
    // Absent keys keep their defaults; when one throws, those read before it keep their new
    // values.
    ReadOwnKeys("APIPushDataResult", [&] {
        if (auto it = d.find("show_choice_popup"); it != d.end()) showChoicePopup = it->get<int>();
        if (auto it = d.find("need_relogin"); it != d.end()) needReLogin = it->get<int>();
        if (auto it = d.find("all_data"); it != d.end()) allDatas = it->get<std::string>();
        if (auto it = d.find("last_time_sync"); it != d.end()) lastTimeSync = it->get<std::string>();
        if (auto it = d.find("fullname"); it != d.end()) fullName = it->get<std::string>();
        if (auto it = d.find("avatar_id"); it != d.end()) avatarId = it->get<int>();
    });
    return *this;
}

std::unique_ptr<APIPushDataResult> APIPushDataResult::_Parse(std::string_view json) {
    auto result = std::make_unique<APIPushDataResult>();
    result->Parse(json);
    return result;
}

}  // namespace game
