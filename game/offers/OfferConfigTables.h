#pragma once
// This subsystem's start-up tables (the piggy bank, the deals and the offer tables): the configuration
// manager holds one of these and reads them under its own field names; each load keeps its place
// in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/data/DataManager.h"
#include "game/offers/TableGreatDealsABTest.h"
#include "game/offers/TableOfferHoliday.h"
#include "game/offers/TablePickOneOffer.h"
#include "game/offers/TablePiggyBank.h"
#include "game/offers/TableRewardDontGiveUp.h"

namespace game {

struct OfferConfigTables {
    TablePiggyBank tablePiggyBank;
    TableGreatDealsABTest tableGreatDealsABTest;
    TableRewardDontGiveUp tableRewardDontGiveUp;
    TableOfferHoliday tableOfferHoliday;
    TablePickOneOffer tableRewardPickOneOffer;

    void AddLoads(ConfigLoads& loads) {
        loads.push_back({9, [this] { tablePiggyBank = TablePiggyBank::LoadLocalCfg(UserType()); }});
        loads.push_back({22, [this] { tableGreatDealsABTest = TableGreatDealsABTest::LoadLocalCfg(); }});
        loads.push_back({41, [this] { tableRewardDontGiveUp = TableRewardDontGiveUp::LoadLocalCfg(); }});
        loads.push_back({42, [this] { tableOfferHoliday = TableOfferHoliday::LoadLocalCfg(); }});
        loads.push_back({48, [this] { tableRewardPickOneOffer = TablePickOneOffer::LoadLocalCfg(); }});
    }

private:
    // The piggy bank's loader takes the player's user type; it is accepted and not used.
    static std::string UserType() {
        DataManager* data = DataManager::GetInstance();
        return data ? data->Model().iap.UserType() : std::string();
    }
};

}  // namespace game
