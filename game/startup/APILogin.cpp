/*
 * Builds the two login forms from stored account, device and social data. A missing data manager
 * does not stop the social login: its fields are still added, with empty text, so the form keeps
 * its eight fields and their order.
 */
#include "game/startup/APILogin.h"

#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/startup/DataLoginUtils.h"

namespace game {

void APILoginByDevice::InitPostData() {
    // The device identifier serves as the user name here and is sent again as "device_id".
    AddField("username", DataLoginUtils::GetDeviceID());
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("client_info", DataLoginUtils::ClientDataToJson());
    AddField("device_id", DataLoginUtils::GetDeviceID());
}

void APILoginByFacebook::InitPostData() {
    DataManager* manager = DataSyncUtils::dataManager();
    DataSocial* social = manager ? &manager->Model().social : nullptr;
    AddField("login_type", "1");
    AddField("username", social ? social->fbId() : std::string());
    AddField("fullname", social ? social->fbName() : std::string());
    AddField("token", social ? social->fbToken() : std::string());
    AddField("avatar_url", social ? social->fbAvatarUrl() : std::string());
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("client_info", DataLoginUtils::ClientDataToJson());
    AddField("basic_info", DataLoginUtils::BasicDataToJson());
}

}  // namespace game
