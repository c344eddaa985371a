/*
 * Derives the install's user type from the attribution campaign name and keeps it in the game's
 * data. Start launches a wait that ends in AttributionCallback, and Stored is asked both before
 * and after that wait. Store sets the live GameSetting value first and then, when there is a data
 * model, the saved one.
 */
#include "game/services/GetTypeUsers.h"

#include "engine/attribution/AttributionService.h"
#include "engine/core/Log.h"
#include "game/core/ConnectDB.h"
#include "game/core/EnumText.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "TypeUser";

bool Stored() {
    DataModel* model = DataManager::GetDataModel();
    return model && model->common.HasKey(GetTypeUsers::kTypeKey);
}

void Store(TYPE_USER type) {
    GameSetting::_typeUser = type;
    if (DataModel* model = DataManager::GetDataModel())
        model->common.SetInt(GetTypeUsers::kTypeKey, static_cast<int>(type));
}

// Plain case-sensitive substring search: with the word "abc", the campaign "x_abc_1" matches and
// "x_ABC_1" does not. An empty list gives false.
bool AnyIn(const std::string& campaign, const std::vector<std::string>& words) {
    for (const std::string& word : words)
        if (campaign.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

void GetTypeUsers::Start() {
    if (Instance() != this || Stored()) return;
    StartRoutine(WaitAttribution());
}

engine::Routine GetTypeUsers::WaitAttribution() {
    waiting_ = true;
    co_await engine::WaitUntil([] { return engine::Attribution::Service().IsStarted(); });
    waiting_ = false;
    // Asked again because a type may have been stored during the wait.
    if (!Stored()) AttributionCallback();
}

void GetTypeUsers::AttributionCallback() {
    const std::string campaign = engine::Attribution::Service().CampaignName();
    if (campaign.empty()) {
        Store(TYPE_USER::ORGANIC);
        return;
    }
    // Used for both lists when the table is not there, so a named campaign then matches nothing.
    const std::vector<std::string> none;
    const auto& table = ConnectDB::tblType;
    bool matched = false;
    if (AnyIn(campaign, table ? table->list_campaign_iap_and : none)) {
        Store(TYPE_USER::IAP);
        matched = true;
    }
    if (AnyIn(campaign, table ? table->list_campaign_iaa_and : none)) {
        Store(TYPE_USER::IAA);
        matched = true;
    }
    ENGINE_LOG_INFO(kCategory, "install campaign gives {}",
                    matched ? EnumToString(GameSetting::_typeUser) : "no type");
}

}  // namespace game
