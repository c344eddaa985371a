// The nurse's tray: its size from the upgrade and the win streak, picking into the first empty slot,
// the art of each size and the robot-service purge.
#include "game/core/GameConfigManager.h"
#include "game/upgrade/UpgradeData.h"
#include "tests/game/nurse/NurseTestWorld.h"

namespace {

// Checks the nurse's tray as two things that must agree: the list of item ids, where 0 is an empty
// slot, and the sprites that show them. SetUp builds sprite lists for sizes 1 to 5, and NumTray
// selects the one in use. Tests either let LoadInfo work out the size or force it with Size(),
// then change the tray and compare ids and images.
class NurseTray : public test::NurseWorld {
protected:
    void SetUp() override {
        NurseWorld::SetUp();
        // Sprite objects of every size: 5N entries for size N.
        std::vector<engine::Handle<engine::SpriteRenderer>>* sizes[] = {
            &nurse->_pointTray1, &nurse->_pointTray2, &nurse->_pointTray3, &nurse->_pointTray4,
            &nurse->_pointTray5};
        for (int n = 1; n <= 5; ++n)
            for (int k = 0; k < 5 * n; ++k)
                sizes[n - 1]->push_back(engine::GameObject::Create("Item", nurse->gameObject())
                                            ->AddComponent<engine::SpriteRenderer>());
        // Five objects per size, so size n starts at index (n - 1) * 5; size 3 starts at 10.
        for (int i = 0; i < 25; ++i)
            nurse->gr_LvTray.push_back(engine::GameObject::Create("Size", nurse->gameObject()));
    }
    // The count and the id list change together, because NumTray also decides which sprite list
    // SlotImage reads.
    void Size(int n) {
        nurse->NumTray = n;
        nurse->_lstIDMedicine_Tray.assign(n, 0);
    }
    std::string SlotImage(int slot, int group) const {
        std::vector<engine::Handle<engine::SpriteRenderer>>* sizes[] = {
            &nurse->_pointTray1, &nurse->_pointTray2, &nurse->_pointTray3, &nurse->_pointTray4,
            &nurse->_pointTray5};
        // Each slot owns five neighbouring entries: slot 1 has 5 to 9, and slot 2 with group 4 is
        // 14, the last of the 15 for size 3.
        return (*sizes[nurse->NumTray - 1])[5 * slot + group]->sprite().name;
    }
    // The index equals the item id, so picking item 9 must show Item_9.
    const std::vector<engine::Sprite> sprites = [] {
        std::vector<engine::Sprite> out;
        for (int i = 0; i < 30; ++i)
            out.push_back(engine::Sprite::Named("Sprites/Nurse/Item_" + std::to_string(i)));
        return out;
    }();
};

TEST_F(NurseTray, SizeIsUpgradePlusStreakBonusCappedAtFive) {
    auto* config = engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
    config->upgradeData.Nurse.assign(2, {});
    config->upgradeData.Nurse[0].Property1 = {1, 2, 3};
    struct Case {
        int rank, bonus, size;
    };
    // The rank picks from Property1 starting at 1, then the bonus is added: rank 2 with bonus 1
    // gives 3, and rank 3 with bonus 4 gives 7, capped to 5. The last case also shrinks the tray
    // from 5 to 2.
    const Case cases[] = {{1, 0, 1}, {2, 1, 3}, {3, 4, 5}, {3, 2, 5}, {2, 0, 2}};
    for (const Case& c : cases) {
        data->GetDataHospital(1).SetFloat("RankNurseItem11", static_cast<float>(c.rank));
        data->Model().currency.ClaimWinStreakLv3(c.bonus);
        // A leftover item makes it visible that LoadInfo empties the tray as well as resizing it.
        nurse->_lstIDMedicine_Tray = {7};
        nurse->LoadInfo();
        EXPECT_EQ(nurse->NumTray, c.size) << c.rank << "+" << c.bonus;
        EXPECT_EQ(nurse->_lstIDMedicine_Tray, std::vector<int>(c.size, 0));
        for (int size = 1; size <= 5; ++size)
            EXPECT_EQ(nurse->gr_LvTray[(size - 1) * 5]->activeSelf(), size == c.size);
    }
}

TEST_F(NurseTray, PickingFillsTheFirstEmptySlot) {
    struct Case {
        std::vector<int> before, after;
    };
    const Case cases[] = {
        {{5, 0, 4}, {5, 9, 4}}, {{0, 0, 0}, {9, 0, 0}}, {{5, 4, 9}, {5, 4, 9}},  // full: nothing changes
    };
    for (const Case& c : cases) {
        Size(3);
        nurse->_lstIDMedicine_Tray = c.before;
        nurse->InsMedicine(9, sprites);
        EXPECT_EQ(nurse->_lstIDMedicine_Tray, c.after);
    }
    Size(3);
    nurse->_lstIDMedicine_Tray = {5, 0, 4};
    nurse->InsMedicine(9, sprites);
    for (int group = 0; group < 5; ++group) EXPECT_EQ(SlotImage(1, group), "Sprites/Nurse/Item_9");
    EXPECT_TRUE(nurse->CheckTrayFull());
}

TEST_F(NurseTray, SlotImagesExistOnlyForTheSlotsOfTheSize) {
    Size(3);
    // Slot 3 would begin at entry 15, just past the end of the 15-entry list, so the call must
    // leave every image alone.
    nurse->SetTray(3, sprites[1]);  // no fourth slot
    for (auto& item : nurse->_pointTray3) EXPECT_TRUE(item->sprite().name.empty());
    nurse->SetTray(2, sprites[1]);
    EXPECT_EQ(SlotImage(2, 4), "Sprites/Nurse/Item_1");
}

TEST_F(NurseTray, ServingClearsTheImageOfEveryEmptySlot) {
    Size(3);
    nurse->_lstIDMedicine_Tray = {0, 0, 0};
    nurse->InsMedicine(5, sprites);
    nurse->InsMedicine(6, sprites);
    nurse->_lstIDMedicine_Tray[0] = 0;  // emptied earlier without clearing its image
    nurse->_lstIDMedicine_Tray[1] = 0;  // the item just served
    // The images are cleared by looking at the ids, so both zeroed slots lose theirs in one call.
    nurse->ResetMedicine();
    EXPECT_EQ(SlotImage(0, 0), "");
    EXPECT_EQ(SlotImage(1, 2), "");
}

// Purged slots become 0 in place and the others do not shift. The ids do not split at a single
// limit: 220 stays while 21 and 100 go.
TEST_F(NurseTray, RobotServiceEmptiesResultsButKeepsItemsAndTanks) {
    Size(5);
    nurse->_lstIDMedicine_Tray = {101, 5, 251, 22, 351};
    nurse->NurseUseBootRobotService();
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{0, 5, 0, 22, 0}));
    nurse->_lstIDMedicine_Tray = {16, 220, 20, 21, 100};
    nurse->NurseUseBootRobotService();
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{16, 220, 20, 0, 0}));
}

}  // namespace
