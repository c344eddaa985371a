// The offers along the road the running game takes: a lost level brings the don't-give-up popup on the
// way to the map, bought through the sandbox store's own panel; the next hospital's first arrival
// opens the starter pack, whose map button counts down; a player reaching the great deals meets them on
// the map, and buying tier 1 turns the map button to tier 2. The other rows of the map's chain pass on at
// once, so only the offers' own rows hold it.
#include <set>

#include "engine/purchasing/SandboxStore.h"
#include "game/core/GameUtils.h"
#include "game/level/GameController.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GameWinController.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapButtonBase.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapController.h"
#include "game/map/TableHospitals.h"
#include "game/offers/ButtonPiggyBank.h"
#include "game/offers/DontGiveUpController.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/GreatDealsController.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/PiggyBankController.h"
#include "game/offers/PiggyBankManager.h"
#include "game/offers/StarterPackController.h"
#include "game/offers/StarterPackManager.h"
#include "game/popups/UIRewardBox.h"
#include "game/store/IAPController.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/levelend/LoseKit.h"
#include "tests/game/offers/OfferTestKit.h"
#include "tests/support/FrameShot.h"
#include "tests/support/PngImage.h"

namespace {

using game::AutoPopupChain;
using game::ChainRow;
using game::GameSetting;

// Fixture that plays an offer from its trigger to the claimed reward. A test sets levels and
// switches, stubs the chain with OnlyRows, starts it with ArriveOnMap, buys through
// ConfirmSandboxPurchase and closes what follows with ClaimRewards. The stubs write their names
// into `ran`, so After can tell whether the chain is still held by a popup or has moved past it.
class OfferRoadTest : public losetest::EndPopupTest {
public:
    // The store is installed before IAPController is initialised, so the controller starts up
    // against the sandbox. The raw pointer is taken before the move, because the unique_ptr is
    // empty afterwards. The clock is fixed so that stored end times start from a known moment.
    void SetUp() override {
        EndPopupTest::SetUp();
        AutoPopupChain::ResetBuilders();
        game::TimeUtils::SyncServerTime(offertest::At("2026/03/01 10:00:00"));
        auto sandbox = std::make_unique<engine::SandboxStore>();
        sandbox_ = sandbox.get();
        engine::Purchasing::Install(std::move(sandbox));
        engine::GameObject::Create("IAPController")->AddComponent<game::IAPController>()->DoInit();
        Wait(0.2f);
    }
    // The builders set by OnlyRows capture this fixture, so they are reset here and cannot be run
    // by a later test once the fixture is gone. The clock and the store are reset only after the
    // base class has taken its world down.
    void TearDown() override {
        AutoPopupChain::ResetBuilders();
        EndPopupTest::TearDown();
        game::TimeUtils::ResetSync();
        engine::Purchasing::Reset();
    }
    // Every row of the chain but `real` records itself and passes on.
    void OnlyRows(const std::set<ChainRow>& real) {
        // The loop goes by enum value up to Count, so a newly added row is stubbed without a
        // change here. Rows in `real` are skipped and keep the builder that ResetBuilders left in
        // SetUp.
        for (int i = 0; i < static_cast<int>(ChainRow::Count); ++i) {
            const auto row = static_cast<ChainRow>(i);
            if (real.count(row)) continue;
            // The builder gets the rest of the chain as `next` and returns the step to run. Both
            // `row` and `next` are captured by value, since the step runs after this loop has
            // ended.
            AutoPopupChain::SetBuilder(row, [this, row](game::ChainStep next) -> game::ChainStep {
                return [this, row, next] {
                    ran.push_back(AutoPopupChain::Name(row));
                    // A stub has to run `next` itself; otherwise the chain would stop at the first
                    // stubbed row and look as if a popup held it.
                    AutoPopupChain::Run(next);
                };
            });
        }
    }
    // The map scene's controller, and its arrival queue.
    void ArriveOnMap() {
        // The controller's own arrival passes first; the test starts the queue itself, as a return does.
        GameSetting::isCheckAutoShowPopup = true;
        // A map controller may already exist, as when a test got here by leaving a lost level, so
        // one is created only when there is none.
        if (!game::MapController::Instance())
            engine::GameObject::Create("Map")->AddComponent<game::MapController>();
        Wait(0.3f);
        GameSetting::STATE_GAME = game::StateGame::MAP;
        GameSetting::isCheckAutoShowPopup = false;
        // Names recorded before this point belong to the controller's own arrival. Clearing them
        // makes After and the count of runs speak only of the queue started on the next line.
        ran.clear();
        AutoPopupChain::CanAutoShowPopupList();
        Wait(0.5f);
    }
    // The sandbox store's confirmation panel: Buy, and the delay before it delivers.
    void ConfirmSandboxPurchase() {
        engine::GameObject* panel = sandbox_->panel();
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run and may fail as well.
        ASSERT_NE(panel, nullptr);
        panel->Find("Panel/BtnBuy")->GetComponent<engine::Button>()->Press();
        Wait(2.5f);
    }
    // Only stubbed rows write to `ran`, so ask about a row that was not passed to OnlyRows; for a
    // real row the answer is false even after it has run.
    bool After(ChainRow row) const {
        return std::find(ran.begin(), ran.end(), AutoPopupChain::Name(row)) != ran.end();
    }
    // Claims the reward popup, then the first-purchase box when one follows.
    void ClaimRewards() {
        offertest::ClaimRewards([this](float seconds) { Wait(seconds); });
    }

    // Names of the stubbed rows in the order they ran since the last ArriveOnMap; a row that runs
    // twice appears twice.
    std::vector<std::string> ran;
    // Not owned: the store belongs to engine::Purchasing from Install until the Reset in TearDown.
    engine::SandboxStore* sandbox_ = nullptr;
};

TEST_F(OfferRoadTest, ALossAtLevelSevenOffersDontGiveUpOnTheWayToTheMapAndTheChainWaitsForTheRewards) {
    // Equal to the player level set below, so the offer is tested at the first level that allows
    // it.
    config().tableLevelUnlockFeature.Level_unlock_DontGiveUp = 7;
    config().tableLevelUnlockFeature.Level_unlock_Upgrade = 50;
    // No rescue offer comes before the lose popup at this level.
    for (auto* rescue : {&config().tableDontGiveUp.NMT, &config().tableDontGiveUp.NMC,
                         &config().tableDontGiveUp.Patient, &config().tableDontGiveUp.NSC})
        rescue->LevelUnlock = 50;
    PlayerLevel(7);
    GameSetting::Cus = 1;
    GameSetting::_CusOutOrder = 1;  // a patient walks out: the first lose condition
    Level(0, 1, 100);
    Wait(1.5f);
    game::GameLoseController* lose = game::GameLoseController::Instance();
    ASSERT_NE(lose, nullptr);
    lose->OnClickBtnContinue();
    Wait(1);
    // The chain is started by hand further down, so the test first makes sure that Continue really
    // led back to the map.
    ASSERT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);

    OnlyRows({ChainRow::CanAutoShowDontGiveUp});
    ArriveOnMap();
    game::DontGiveUpController* offer = game::DontGiveUpController::Instance();
    ASSERT_NE(offer, nullptr) << "the chain opened the offer";
    EXPECT_EQ(offer->locationInit, "Game_Lose");
    EXPECT_FALSE(After(ChainRow::CanAutoShowSpecialOffer)) << "the chain waits behind it";
    // Copied by value, because the controller is gone once the purchase is delivered and the
    // rewards are still needed for the gem check.
    const std::vector<game::GameRewardItem> pack = offer->pack();
    ASSERT_FALSE(pack.empty());
    const int gems = model().currency.CurrentGem();
    int packGems = 0;
    for (const auto& reward : pack)
        if (reward.type == static_cast<int>(game::REWARD_TYPE::GEM)) packGems += reward.quantity;

    Wait(0.6f);
    offer->btnBuy->Press();
    Frame();
    ConfirmSandboxPurchase();
    EXPECT_EQ(game::DontGiveUpController::Instance(), nullptr);
    // A lower bound: the balance must have grown by at least the gems in the pack, and further
    // gems from elsewhere do not fail the check.
    EXPECT_GE(model().currency.CurrentGem(), gems + packGems) << "the pack is granted";
    EXPECT_EQ(model().iap.GetInt("DontGiveUp_purchased", 0), 1);
    // The offer has closed but its reward popup is up, so the chain passes from one holder to the
    // next without a gap in which later rows could run.
    ASSERT_NE(game::IAPRewardController::Instance(), nullptr);
    EXPECT_FALSE(After(ChainRow::CanAutoShowSpecialOffer)) << "the reward popup still holds the chain";
    ClaimRewards();
    EXPECT_TRUE(After(ChainRow::CanAutoShowSpecialOffer)) << "the chain went on once the rewards closed";
    // Exactly one run: if the closing offer and the closing rewards each resumed the chain, the
    // row would be listed twice.
    EXPECT_EQ(std::count(ran.begin(), ran.end(), AutoPopupChain::Name(ChainRow::CanAutoShowSpecialOffer)), 1);
}

TEST_F(OfferRoadTest, TheNextHospitalsFirstArrivalOpensTheStarterPackAndItsButtonCountsDown) {
    GameSetting::Open_IAP_StarterPack = 1;
    GameSetting::IDHospital(2);
    // One level past the total of hospital 1, which makes the player a newcomer in hospital 2.
    PlayerLevel(GameSetting::TotalLevelHos(1) + 1);
    // The map buttons are built before the chain starts; the countdown checks at the end read the
    // starter pack's button from them.
    opener().InitUIMapButtons();
    OnlyRows({ChainRow::CanAutoShowStarterPack});
    ArriveOnMap();
    game::StarterPackController* popup = game::StarterPackController::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->locationInit, "Map");
    EXPECT_EQ(model().iap.GetInt("StarterPack_first_show", 0), 2);
    const std::string shot = testsupport::ShotNextFrame(
        "starter_pack", [] { Frame(); }, 1920, 1080);
    EXPECT_FALSE(shot.empty());
    std::printf("starter pack popup: %s\n", shot.c_str());

    Wait(0.6f);
    popup->btnClose->Press();
    Wait(1);
    game::MapButtonController* hud = game::MapButtonController::Instance();
    ASSERT_NE(hud, nullptr);
    hud->CheckShowBtnStarterPack();
    game::MapButtonBase* button = hud->btnStarterPack.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    Frame();
    // The text is kept for comparison; the 2.1 seconds that follow span two whole seconds, so a
    // running countdown must show something else.
    const std::string first = button->txtTimeCountdown->text();
    Wait(2.1f);
    EXPECT_NE(button->txtTimeCountdown->text(), first) << "the countdown moves each second";
    // Moving is not enough: the button must also agree with the manager's remaining time at this
    // moment, formatted by the same function.
    EXPECT_EQ(button->txtTimeCountdown->text(),
              game::GameUtils::GetTimeStringUIMap(game::StarterPackManager::GetTimeCountDown()));
    const std::string map = testsupport::ShotNextFrame(
        "starter_pack_button", [] { Frame(); }, 1920, 1080);
    std::printf("map with the starter button: %s\n", map.c_str());
}

TEST_F(OfferRoadTest, APlayerReachingGreatDealsMeetsThemOnTheMapAndBuyingTierOneShowsTierTwo) {
    GameSetting::FirstTimeShowGreatDeal = false;
    // The level is read from the config rather than fixed, so the player stands exactly on the
    // unlock level whatever the table says.
    PlayerLevel(config().tableLevelUnlockFeature.Level_unlock_GreatDeal);
    opener().InitUIMapButtons();
    OnlyRows({ChainRow::CanAutoShowGreatDeals});
    ArriveOnMap();
    game::GreatDealsController* popup = game::GreatDealsController::Instance();
    ASSERT_NE(popup, nullptr) << "the first arrival of the run opens them";
    EXPECT_EQ(popup->locationInit, "Map");
    EXPECT_EQ(model().iap.GetInt("IDPackGreatDeal", 0), 1);
    EXPECT_FALSE(After(ChainRow::CanAutoShowPiggyBankLevelUnlock)) << "the chain waits behind it";
    // Just over a second, so the popup's one-second tick has run at least once before its text is
    // compared.
    Wait(1.1f);
    // The popup's one-second tick may trail the clock by a second.
    const int left = game::GreatDealsManager::GetTimeCountDown();
    EXPECT_GT(left, 0);
    const std::string shown = popup->txtTimeCountdown->text();
    // With 3590 seconds left on the clock, the text for 3590 or for 3591 passes; a larger lag, or
    // a text ahead of the clock, fails.
    EXPECT_TRUE(shown == game::GameUtils::GetTimeStringUIMap(left) ||
                shown == game::GameUtils::GetTimeStringUIMap(left + 1))
        << shown;
    const std::string shot = testsupport::ShotNextFrame(
        "great_deals", [] { Frame(); }, 1920, 1080);
    EXPECT_FALSE(shot.empty());
    std::printf("great deals popup: %s\n", shot.c_str());

    ASSERT_NE(popup->CellPack(0), nullptr);
    // A copy again, since the pointer comes from the popup and the purchase closes it.
    const game::StoreItemData pack = *popup->CellPack(0);
    int packGems = 0;
    for (const auto& reward : pack.Rewards)
        if (reward.type == static_cast<int>(game::REWARD_TYPE::GEM)) packGems += reward.quantity;
    const int gems = model().currency.CurrentGem();
    // The end of tier 1's period, taken before the purchase so that the last check can show that
    // tier 2 got a later one.
    const std::string firstEnd = model().iap.GetString("GreatDeals_time", "");
    popup->ListPack[0]->btnBuy->Press();
    Frame();
    ConfirmSandboxPurchase();
    EXPECT_EQ(game::GreatDealsController::Instance(), nullptr);
    EXPECT_GE(model().currency.CurrentGem(), gems + packGems) << "the pack is granted";
    EXPECT_EQ(model().iap.GetInt("GreatDeals_purchased", 0), 1);
    EXPECT_FALSE(After(ChainRow::CanAutoShowPiggyBankLevelUnlock))
        << "the reward popup still holds the chain";
    ClaimRewards();
    EXPECT_TRUE(After(ChainRow::CanAutoShowPiggyBankLevelUnlock))
        << "the chain went on once the rewards closed";

    game::MapButtonController* hud = game::MapButtonController::Instance();
    ASSERT_NE(hud, nullptr);
    // Asks the map controller to bring the button up to date after the purchase, before its state
    // and label are read.
    hud->CheckShowBtnGreatDeals();
    game::MapButtonBase* button = hud->btnGreatDeals.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << "tier 2 shows at once";
    EXPECT_EQ(model().iap.GetInt("IDPackGreatDeal", 0), 2);
    // The label is built from the manager's highest sale: a value of 50 reads "-50%".
    EXPECT_EQ(button->txtRank->text(), "-" + std::to_string(game::GreatDealsManager::GetSaleMax()) + "%");
    // Comparing the texts compares the times, because they are stored year first with zero-padded
    // fields: "2026/03/02 10:00:05" sorts after "2026/03/02 10:00:01".
    EXPECT_GT(model().iap.GetString("GreatDeals_time", ""), firstEnd) << "a fresh period of tier 2";
}

}  // namespace

namespace {

TEST_F(OfferRoadTest, ABankOneWinShortOfItsThresholdFillsOnTheWinScreenThenTheChainOpensItAndBuyGrantsIt) {
    // The bank keeps static run state such as GemCurrent, which outlives a fixture, so it is reset
    // both here and at the end of the test.
    game::PiggyBankManager::ResetRunState();
    config().tableLevelUnlockFeature.Level_unlock_Piggy = 10;
    GameSetting::piggyRemote = 1;
    GameSetting::DifficultLevel(1);
    const game::PiggyBankData bank = game::PiggyBankManager::data();
    // Keeps the starting amount below positive. If one win gave as much as the threshold, the bank
    // would start empty or negative and the test would no longer show a last win filling it.
    ASSERT_GT(bank.Rank1, bank.GemLevel1);
    PlayerLevel(10);
    // With a threshold of 300 and 20 gems a win, the bank starts at 280 and this one win brings it
    // to exactly 300.
    game::PiggyBankManager::Gem(bank.Rank1 - bank.GemLevel1);

    opener().InitUIGameWin();
    Frame();
    game::GameWinController* win = game::GameWinController::Instance();
    ASSERT_NE(win, nullptr);
    auto* button = win->btnPiggyBank->GetComponent<game::ButtonPiggyBank>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(win->btnPiggyBank->activeSelf());
    EXPECT_EQ(button->txtGem->text(), game::ButtonPiggyBank::Label(bank.Rank1 - bank.GemLevel1))
        << "the button first shows the bank before the win";
    // The stored total is already full while the label above still shows the old amount: the gems
    // are saved at once, and the animation only catches up with them.
    EXPECT_EQ(game::PiggyBankManager::Gem(), bank.Rank1) << "the win dropped its gems in";
    Wait(5);
    // GemCurrent is the amount the button has counted up to, so it meets the stored total only
    // after the animation has played out in the wait above.
    EXPECT_EQ(game::PiggyBankManager::GemCurrent, bank.Rank1) << "the flight arrived and the count ran up";
    EXPECT_FLOAT_EQ(button->imgProcessPiggy->fillAmount(), 1.f) << "the fill reached the threshold";
    EXPECT_EQ(button->txtAddGem->text(), "+" + std::to_string(bank.GemLevel1));
    testsupport::ShotNextFrame(
        "piggy_win_button", [this] { Frame(); }, 1920, 1080);
    // The win screen is removed and a frame is run before the map takes over, so its button plays
    // no part in the checks that follow.
    engine::Destroy(win->gameObject());
    Frame();

    OnlyRows({ChainRow::CanAutoShowPiggyBank});
    ArriveOnMap();
    game::PiggyBankController* popup = game::PiggyBankController::Instance();
    ASSERT_NE(popup, nullptr) << "reaching the threshold asked for the bank on the map";
    // The type marks a popup opened by the chain, as opposed to one the player opened from a
    // button.
    EXPECT_EQ(popup->typeShow, AutoPopupChain::kTypeAutoShow);
    EXPECT_FALSE(After(ChainRow::CheckShowChooseDoctor)) << "the chain waits behind it";
    const int gems = model().currency.CurrentGem();
    Wait(0.6f);
    popup->btnBuy->Press();
    Frame();
    ConfirmSandboxPurchase();
    // An exact match, unlike the pack tests: the purchase pays out the stored gems, here the full
    // threshold, and nothing more.
    EXPECT_EQ(model().currency.CurrentGem(), gems + bank.Rank1) << "the stored gems are granted";
    EXPECT_EQ(model().iap.GetInt(game::PiggyBankManager::kPurchasedKey, 0), 1);
    EXPECT_FALSE(After(ChainRow::CheckShowChooseDoctor)) << "the reward popup still holds the chain";
    ClaimRewards();
    EXPECT_TRUE(After(ChainRow::CheckShowChooseDoctor)) << "the chain went on once the rewards closed";
    game::PiggyBankManager::ResetRunState();
}

}  // namespace

namespace {

TEST_F(OfferRoadTest, ABoughtBankReturnsEmptyAfterTheWinOneLevelPastTheHospitalsUnlockOnlyWithTheSwitchOn) {
    game::PiggyBankManager::ResetRunState();
    config().tableLevelUnlockFeature.Level_unlock_Piggy = 1;
    GameSetting::IDHospital(2);
    const auto* rows = config().tableHospitals.Find(GameSetting::IDWorldMap);
    // Covers both a missing table for this world map and one too short for the second row, which
    // is read next.
    ASSERT_TRUE(rows && rows->size() >= 2);
    // Index 1 is the table's second row, for hospital 2. If that row unlocks at level 21, the win
    // is played at level 22.
    const int level = (*rows)[1].UnlockLevel + 1;
    // The same win is played with the switch off and then on. Each pass writes the gems, the end
    // time and the bought mark again, so the second does not depend on what the first left.
    for (const int remote : {0, 1}) {
        SCOPED_TRACE("piggyRemote " + std::to_string(remote));
        GameSetting::piggyRemote = remote;
        PlayerLevel(level);
        game::PiggyBankManager::Gem(500);
        game::PiggyBankManager::Time("600");
        model().iap.SetInt(game::PiggyBankManager::kPurchasedKey, 1);
        opener().InitUIGameWin();
        Frame();
        game::GameWinController* win = game::GameWinController::Instance();
        ASSERT_NE(win, nullptr);
        // With the switch on, the win clears the bought mark; with it off, the mark stays and the
        // button remains hidden.
        EXPECT_EQ(model().iap.GetInt(game::PiggyBankManager::kPurchasedKey, 0), remote == 1 ? 0 : 1);
        EXPECT_EQ(win->btnPiggyBank->activeSelf(), remote == 1) << "a renewed bank shows again";
        if (remote == 1) {
            // Below the threshold rather than exactly zero, because a win can also drop its own
            // gems into the bank.
            EXPECT_LT(game::PiggyBankManager::Gem(), game::PiggyBankManager::data().Rank1) << "emptied";
            EXPECT_EQ(game::PiggyBankManager::Time(), "");
        }
        // The old screen has to go before the next pass, or Instance() could return it instead of
        // the screen that pass opens.
        engine::Destroy(win->gameObject());
        Frame();
    }
    // The switch is static as well, so it is put back on together with the bank's run state.
    GameSetting::piggyRemote = 1;
    game::PiggyBankManager::ResetRunState();
}

}  // namespace
