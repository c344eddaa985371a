// The level popup's bank panel on a fresh profile at the bank's level: the count over the threshold,
// and its button swapping the level popup for the bank's popup, whose closing brings the level popup back.
#include "game/level/SellectLevel.h"
#include "game/offers/PiggyBankController.h"
#include "game/offers/PiggyBankManager.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

class PiggyBankLevelPopupTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        game::PiggyBankManager::ResetRunState();
        game::GameSetting::piggyRemote = 1;
    }
    void TearDown() override {
        game::PiggyBankManager::ResetRunState();
        LevelTest::TearDown();
    }
};

TEST_F(PiggyBankLevelPopupTest, ThePanelShowsTheBankAndItsPopupReopensTheLevelPopup) {
    const game::PiggyBankData bank = game::PiggyBankManager::data();
    PlayerLevel(config().tableLevelUnlockFeature.Level_unlock_Piggy);
    opener().InitUISellectLevel();
    Wait(1);
    game::SellectLevel* level = game::SellectLevel::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->objPiggy && level->objPiggy->activeSelf()) << "a fresh bank shows from its level";
    level->btnPiggy->onClick.Emit();
    Wait(1);
    EXPECT_EQ(game::SellectLevel::Instance(), nullptr);
    game::PiggyBankController* popup = game::PiggyBankController::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtGem->text(), std::to_string(bank.Free)) << "a bank never stored holds Free";
    popup->OnClickBtnClose();
    Wait(1);
    EXPECT_NE(game::SellectLevel::Instance(), nullptr) << "the level popup comes back";
}

}  // namespace
