#pragma once
// The save push ("user_sync_data"): the changed keys or the whole save, the time of the last accepted
// push and whether the server must take this save as the account's. Its reply may ask for a new
// login or tell that another device wrote the account.
#include <memory>
#include <string>
#include <string_view>

#include "game/startup/APIBase.h"
#include "game/startup/APIResultBase.h"

namespace game {

class APIPushData : public APIBase {
public:
    std::string protocol() const override { return "user_sync_data"; }
    void InitPostData() override;

    std::string dataSync;
    int forceUpdateField = 0;

private:
    friend class APIBase;
    APIPushData(std::string dataSync, int forceUpdateField)
        : dataSync(std::move(dataSync)), forceUpdateField(forceUpdateField) {}
};

class APIPushDataResult : public APIResultBase {
public:
    int showChoicePopup = 0;
    int needReLogin = 0;
    std::string allDatas;
    std::string lastTimeSync;
    std::string fullName;
    int avatarId = 0;

    APIPushDataResult& Parse(std::string_view json) override;
    const char* TypeName() const override { return "APIPushDataResult"; }
    static std::unique_ptr<APIPushDataResult> _Parse(std::string_view json);
};

// The team list request ("team_info_get_list"): the JSON list of team ids given when it is built.
class APITeamInfoGetList : public APIBase {
public:
    std::string protocol() const override { return "team_info_get_list"; }
    void InitPostData() override { AddField("team_ids", teamIds); }

    std::string teamIds;

private:
    friend class APIBase;
    explicit APITeamInfoGetList(std::string teamIds) : teamIds(std::move(teamIds)) {}
};

}  // namespace game
