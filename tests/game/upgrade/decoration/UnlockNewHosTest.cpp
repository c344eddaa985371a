// The next-hospital popup: rewards granted the moment it opens, their cells, the continue tap taken
// once, and the way into the new hospital (its map, or the picker from hospital 4), or out when there
// is nowhere to go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/HeartController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapNavigationController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIConstants.h"
#include "game/upgrade/UnlockNewHos.h"
#include "tests/game/upgrade/decoration/DecorTestKit.h"

namespace decortest {
namespace {

using game::UnlockNewHos;

class NewHospital : public DecorTest {
public:
    // The top bar and the map buttons are created after the shared setup. The stored seconds of
    // unlimited lives are static, so they are zeroed here; a value left from another test would
    // spoil the exact check for 3600.
    void SetUp() override {
        DecorTest::SetUp();
        game::TopbarManager::CreateTopbarMap();
        engine::GameObject::Create("MapHud")->AddComponent<game::MapButtonController>();
        game::HeartController::TimeSecondsInfinityBackup(0);
    }
    // The two lists are read in parallel: type 1 adds coins, type 2 gems and type 4 seconds of
    // unlimited lives. The result is null when no popup opened.
    UnlockNewHos* Open(int id, const std::vector<int>& types, const std::vector<int>& amounts) {
        opener().InitUnlockNewHos(id, types, amounts);
        Frame();
        return UnlockNewHos::Instance();
    }
    // The index is not checked, so the number of cells has to be asserted first.
    static std::string CellText(UnlockNewHos* popup, std::size_t i) {
        return popup->Clones[i]->numberBoost->text();
    }
};

TEST_F(NewHospital, RewardsAreGrantedWhenThePopupOpensAndUnlimitedLivesReadInMinutes) {
    Player(81, 0, 2);
    world().HospitalUnlocked(3);
    // The starting balances are read first, so the test checks the amounts added and does not
    // depend on what a new player owns.
    const int coins = world().CurrentCoin();
    const int gems = game::DataManager::GetInstance()->m_DataCurrency().CurrentGem();
    UnlockNewHos* popup = Open(3, {1, 2, 4}, {500, 20, 3600});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(world().CurrentCoin(), coins + 500);
    EXPECT_EQ(game::DataManager::GetInstance()->m_DataCurrency().CurrentGem(), gems + 20);
    // No tap has happened yet, so this shows that opening alone grants the rewards.
    EXPECT_EQ(game::HeartController::TimeSecondsInfinityBackup(), 3600);
    EXPECT_EQ(hospital(3).HospitalGift(), 1) << "saved at once, so the chain does not open it again";
    ASSERT_EQ(popup->Clones.size(), 3u);
    EXPECT_EQ(CellText(popup, 0), "500");
    // 3600 seconds divided by 60 gives "60m", while the coin cell shows its plain amount.
    EXPECT_EQ(CellText(popup, 2), "60m");
    EXPECT_TRUE(popup->isShowBoxBoost);
    EXPECT_FALSE(popup->btnTapToContinue->gameObject()->activeSelf()) << "until the rewards are shown";
}

struct MoveCase {
    int newHos, level;
    bool picker;
};

class NewHospitalMove : public NewHospital, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(NewHospitalMove, ContinueFliesTheRewardsThenGoesIntoTheNewHospital) {
    const MoveCase& c = GetParam();
    // The player stands in the hospital before the new one, for example in 3 when 4 is opened.
    Player(c.level, 0, c.newHos - 1);
    world().HospitalUnlocked(c.newHos);
    UnlockNewHos* popup = Open(c.newHos, {1, 2, 4}, {500, 20, 3600});
    ASSERT_NE(popup, nullptr);
    // Two truth values are compared: the plain text is required when no picker is expected, and
    // any other text when it is.
    EXPECT_EQ(popup->txtBtn->text() == "Tap to continue", !c.picker) << "from hospital 4 the button unlocks";
    Wait(2.5f);
    ASSERT_TRUE(popup->btnTapToContinue->gameObject()->activeSelf());
    popup->btnTapToContinue->onClick.Emit();
    // A second tap in the same frame must not start the move again.
    popup->btnTapToContinue->onClick.Emit();
    EXPECT_TRUE(popup->isClaim);
    Wait(3.5f);
    EXPECT_EQ(UnlockNewHos::Instance(), nullptr);
    // The picker leaves the choice to the player, so the current hospital is still the old one,
    // and only the picker knows the new id. Without it, the scene and the current hospital have
    // both changed already.
    if (c.picker) {
        auto* picker = opener().GetActiveUIPopup(game::UIConstants::UIMapNavigation);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->gameObject()->GetComponent<game::MapNavigationController>()->IDNewHos, c.newHos);
        EXPECT_EQ(game::GameSetting::IDHospital(), c.newHos - 1);
    } else {
        EXPECT_EQ(game::GameSetting::CurrentSceneMap, "MapHos" + std::to_string(c.newHos));
        EXPECT_EQ(game::GameSetting::IDHospital(), c.newHos);
    }
}

INSTANTIATE_TEST_SUITE_P(Hospitals, NewHospitalMove,
                         ::testing::Values(MoveCase{3, 81, false}, MoveCase{4, 126, true}));

// Each case leaves out one thing the normal way needs: rewards to fly, or a level that fits the
// new hospital.
struct WayOutCase {
    std::vector<int> types, amounts;
    int level;
};

class NewHospitalWayOut : public NewHospital, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(NewHospitalWayOut, WithNoRewardsOrNoFittingHospitalThePopupStillCloses) {
    const WayOutCase& c = GetParam();
    Player(c.level, 0, 2);
    world().HospitalUnlocked(3);
    UnlockNewHos* popup = Open(3, c.types, c.amounts);
    ASSERT_NE(popup, nullptr);
    Wait(2.5f);
    ASSERT_TRUE(popup->btnTapToContinue->gameObject()->activeSelf());
    popup->btnTapToContinue->onClick.Emit();
    // Events from opening the popup are thrown away, so a ShowNavi found below must come from its
    // closing.
    events.clear();
    Wait(3.5f);
    EXPECT_EQ(UnlockNewHos::Instance(), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), game::EventName::ShowNavi), events.end());
}

INSTANTIATE_TEST_SUITE_P(Cases, NewHospitalWayOut,
                         ::testing::Values(WayOutCase{{}, {}, 81},        // no rewards
                                           WayOutCase{{1}, {100}, 80}));  // hospital 3 not reached yet

}  // namespace
}  // namespace decortest
