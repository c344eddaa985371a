#pragma once
// Plain records of the account area that no request fills yet: an outfit, a player's server data and a
// native two-button dialog's description.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

struct Fashion {
    int hairID = 0;
    int dressesID = 0;
    int shoeID = 0;
    int accessoryID = 0;
};

class APIUserDataModel {
public:
    APIUserDataModel() = default;
    APIUserDataModel(int coin, int gem, int heart, std::string max_level, std::string curr_level,
                     std::string type_user);
    APIUserDataModel(int coin, int gem, int heart, std::string max_level, std::string curr_level,
                     std::string type_user, std::string email, std::string birthday, std::string address,
                     std::string last_client_info, std::string time_last_updated);

    std::string ForceSyncServerData;
    int ForceSyncDeleteOldKey = 0;
    std::string fb_id, username, avatar_url, fullname;
    int coin = 0, gem = 0, heart = 0;
    std::string max_level, curr_level, type_user, email, birthday, address, last_client_info,
        time_last_updated, items, chars, levelStarPassed, heartTimeBar, upgrade_list;
    std::vector<int> listLevelStarPassed;

    // upgrade_list read as a JSON object of int values, afresh on every read; empty (and logged) when
    // the text is not one.
    std::map<std::string, int> UpgradeListDict() const;
};

struct NativePopupData {
    std::string title, message, positiveBtn, negativeBtn;
    std::function<void()> onPositiveBtn, onNegativeBtn;
    bool cancelable = false;
};

}  // namespace game
