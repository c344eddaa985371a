// Upgrades bought on the way to a level change that level: the beds bought open, the faster nurse
// walks faster.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameConfigManager.h"
#include "game/devices/DevicesBed.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeItems.h"
#include "tests/game/autoplay/play/PlayBench.h"

namespace {

using namespace game;

class UpgradedLevelTest : public play::HospitalOneLevel {
protected:
    int OpenBeds() const {
        int open = 0;
        for (int id = 15; id <= 20; ++id)
            if (bed(id) && bed(id)->isUnlock) ++open;
        return open;
    }
    // Buys one rank of a row as the upgrade screen's row does, with coins enough.
    template <class T>
    void Buy(int ownId, int T::*idField) {
        DataManager::GetInstance()->GetDataWorldmap(1).CurrentCoin(100000);
        T* row = engine::GameObject::Create("UpgradeRow")->AddComponent<T>();
        row->*idField = ownId;
        row->OnSetUI();
        const int rank = row->currentRank;
        row->OnClickBtnUpgrade();
        ASSERT_EQ(row->currentRank, rank + 1);
    }
    int BedsRow() const {
        const auto& devices = GameConfigManager::Instance()->upgradeData.Device;
        for (std::size_t i = 0; i < devices.size(); ++i)
            if (devices[i].IconName == "Beds") return static_cast<int>(i) + 1;
        return 0;
    }
};

TEST_F(UpgradedLevelTest, ABoughtBedOpensAndAFasterNurseWalksFaster) {
    EnterLevel(5);
    const int beds = OpenBeds();
    const float speed = Nurse()._speedNurse;
    ASSERT_GT(beds, 0);
    ASSERT_GT(speed, 0.f);
    const int row = BedsRow();
    ASSERT_GT(row, 0);
    Buy<UpgradeDeviceItem>(row, &UpgradeDeviceItem::deviceID);
    Buy<UpgradeNurseItem>(2, &UpgradeNurseItem::nurseID);
    EnterLevel(5);
    EXPECT_EQ(OpenBeds(), beds + 1);
    EXPECT_GT(Nurse()._speedNurse, speed);
    EXPECT_NEAR(Nurse()._speedNurse, GameData::GetSpeedNurse(), 1e-4);
}

}  // namespace
