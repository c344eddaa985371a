// Hospital 1's beds as its template builds them: a locked bed looks locked, an unlocked one has its
// bed art and bedside shelf.
#include <gtest/gtest.h>

#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/ConnectDB.h"
#include "game/devices/DevicesBed.h"
#include "game/level/ManagerHospital.h"
#include "tests/support/LevelBench.h"

namespace layouts {
namespace {

class BedLooks : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        SetPlayerLevel(8);
        SetHospital(1);
        game::ConnectDB::LoadInfoItem(1);
        game::GameConfigManager::Instance()->upgradeData = game::UpgradeData::LoadLocalCfg(1);
        game::GameSetting::LoadGroup();
        manager = engine::GameObject::Create("ManagerHospital")->AddComponent<game::ManagerHospital>();
        hospital = manager->InsHos();
        Frame();
    }
    game::ManagerHospital* manager = nullptr;
};

TEST_F(BedLooks, LockedBedsShowTheLockAndNoShelfUnlockedOnesTheirBedAndShelf) {
    ASSERT_TRUE(hospital);
    StartLevel();
    RunFor(2);  // beds bought since the last level show their unlock first
    int locked = 0, unlocked = 0;
    for (int id = 15; id <= 20; ++id) {
        SCOPED_TRACE("device " + std::to_string(id));
        auto* bed = dynamic_cast<game::DevicesBed*>(device(id));
        ASSERT_TRUE(bed);
        auto* art = bed->gameObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(art);
        ASSERT_TRUE(bed->_ShelfTube);
        EXPECT_EQ(art->sprite().name, bed->isUnlock ? "Sprites/Beds/bed_free" : "Sprites/Beds/bed_locked");
        EXPECT_TRUE(art->sprite().HasImage());
        EXPECT_EQ(bed->_ShelfTube->activeSelf(), bed->isUnlock);
        (bed->isUnlock ? unlocked : locked) += 1;
    }
    // Hospital 1 at this level has some beds bought and some not, so both looks are seen.
    EXPECT_GT(locked, 0);
    EXPECT_GT(unlocked, 0);
}

}  // namespace
}  // namespace layouts
