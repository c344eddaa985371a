#pragma once
// The popup test world with a small upgrade table of our own in GameConfigManager, hospital 1 current,
// and helpers to set coins, gems and the level, and to place an upgrade row from its template.
#include <string>

#include "engine/templates/Template.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/upgrade/UpgradeData.h"
#include "tests/game/popups/PopupTestKit.h"

namespace upgradetest {

inline game::UpgradeItemData Row(const char* group, int id, int maxRank, std::vector<int> p1,
                                 std::vector<int> p2, std::vector<int> price, int plus = 0, int unlock = 1) {
    game::UpgradeItemData row;
    row.Group = group;
    row.ID = id;
    row.MaxRank = maxRank;
    row.Property1 = std::move(p1);
    row.Property2 = std::move(p2);
    row.Price = std::move(price);
    row.PlusPrice = plus;
    row.LevelUnlock = unlock;
    row.NameKey = std::string(group) + std::to_string(id);
    row.EffectKey1 = row.NameKey + "_effect1";
    row.EffectProperty1 = row.NameKey + "_value1";
    row.IconName = row.NameKey;
    return row;
}

// Trays [2, 3, 4]; speed 3 growing 10 % then 20 %; two doctors; one automatic device for 30 gems;
// a device with slot then time ranks; a revenue item of 10 coins; the chairs and one patience item.
inline game::UpgradeData SmallTable() {
    game::UpgradeData t;
    t.Nurse = {Row("Nurse", 1, 3, {2, 3, 4}, {}, {100, 200}),
               Row("Nurse", 2, 5, {3, 10, 20}, {}, {50, 60}, 10)};
    t.Doctor = {Row("Doctor", 1, 5, {8}, {4}, {80, 90}, 5), Row("Doctor", 2, 5, {8}, {4}, {80, 90}, 5)};
    t.AutoDevice = {Row("AutoDevice", 1, 2, {}, {}, {30}, 0, 5)};
    t.Device = {Row("Device", 1, 5, {2, 3, 4}, {10, 20, 20}, {100}, 40)};
    t.Revenue = {Row("Revenue", 1, 5, {0, 25, 25, 25, 25}, {10}, {60}, 10)};
    t.Patience = {Row("Patience", 1, 3, {0, 1, 2}, {}, {40, 50}),
                  Row("Patience", 2, 5, {0}, {0, 3, 6, 9, 12}, {10, 20, 30, 40}, 0, 6)};
    return t;
}

class UpgradeTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        game::GameSetting::IDHospital(1);
        game::GameSetting::IDWorldMap = 1;
        game::GameSetting::Difficulty = 1;
        game::GameSetting::MoreAdsNurseSpeed = 0;
        game::GameSetting::isEmergencyRush = false;
        config().upgradeData = SmallTable();
        config().tableGameConfig.convert_GemToCoin = 20;
        Level(10);
    }
    static game::GameConfigManager& config() { return *game::GameConfigManager::Instance(); }
    static game::DataManager& data() { return *game::DataManager::GetInstance(); }
    static game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    static game::DataHospital& hospital() { return data().GetDataHospital(1); }
    static void Level(int level) { data().GetDataWorldmap(1).Level(level); }
    static void Coins(int coins) { data().GetDataWorldmap(1).CurrentCoin(coins); }
    static int Coins() { return data().GetWorldmapCoin(1); }
    static void Gems(int gems) { model().currency.CurrentGem(gems); }
    static int CountUpgrade() { return data().GetDataWorldmap(1).CountUpgrade(); }

    // A row of `kind` from its template bound to row `ownId`, refreshed.
    template <class T>
    T* PlaceRow(const std::string& kind, int ownId, int T::*idField) {
        engine::GameObject* object =
            engine::Templates::Instantiate("Moulds/UI/Upgrade/ItemUpgrade" + kind, opener().canvasObject());
        T* row = object ? object->GetComponent<T>() : nullptr;
        if (!row) return nullptr;
        row->*idField = ownId;
        row->OnSetUI();
        return row;
    }
};

}  // namespace upgradetest
