// Gems for missing coins and dollars (prices rounded half to even, everything held taken), the gem
// variant's OK back to the store's gems, and boosters bought in a level: Freeze, RobotService and
// CleanMachine start at once, the others wait in stock.
#include "game/core/ConnectDB.h"
#include "game/store/BuyBoostController.h"
#include "game/store/CoinConvert.h"
#include "game/store/ConvertController.h"
#include "game/store/StoreController.h"
#include "game/store/StoreItemData.h"
#include "game/store/StoreSmallStores.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/game/store/screens/StoreScreensTestKit.h"

namespace {

using game::BOOST_TYPE;
using game::ConvertController;
using game::INSUFFICIENT_TYPE;

// Checks the ways to pay for what is missing: the gem price formula by itself, the conversion
// popup for coins, dollars and gems, and the boost popup inside a running level. The popup tests
// set the wallet first, open the popup through the opener, press a button and compare the wallet
// afterwards. Where the gems do not suffice, nothing may be taken and the player is led to a place
// that offers gems.
TEST(GemPriceTest, MissingCoinsRoundHalfToEvenWithOneGemAtLeast) {
    struct Case {
        int missing, rate, gems;
    };
    // Halves go to the even neighbour: 250 at 100 is 2.5 and costs 2, 350 is 3.5 and costs 4, 150
    // is 1.5 and costs 2. At 40 the result would round to 0 and is raised to 1, while nothing
    // missing costs nothing. A rate of 0 does not divide; 100 missing coins then cost 100 gems.
    for (const Case c : {Case{250, 100, 2}, Case{350, 100, 4}, Case{150, 100, 2}, Case{40, 100, 1},
                         Case{0, 100, 0}, Case{100, 0, 100}}) {
        SCOPED_TRACE(std::to_string(c.missing) + " at " + std::to_string(c.rate));
        EXPECT_EQ(game::CoinConvert::GemPrice(c.missing, c.rate), c.gems);
    }
}

// Opens the conversion popup with a shortage and returns its instance after one frame; the
// instance is null again once the popup has closed.
class ConvertTest : public storescreens::StoreScreensTest {
public:
    ConvertController* Open(INSUFFICIENT_TYPE type, int missing, std::function<void()> action,
                            bool atShop = false) {
        opener().InitUIConvert(static_cast<int>(type), missing, std::move(action), atShop);
        Frame();
        return ConvertController::Instance();
    }
};

// The popup is told only the missing part. With 250 missing at 100 coins a gem, 2 of the 10 gems
// go and 8 remain.
TEST_F(ConvertTest, CoinsAreBoughtWithGemsAndEveryCoinHeldIsTaken) {
    config().tableGameConfig.convert_GemToCoin = 100;
    Coins(100);
    Gems(10);
    int spentByAction = 0;
    // The action stands for the purchase that was short of coins. It takes only 30 of the 100
    // held, so a final balance of 0 shows that the conversion itself empties the rest.
    ConvertController* popup = Open(INSUFFICIENT_TYPE::COIN, 250, [&] {
        spentByAction = 30;
        Coins(Coins() - 30);
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->btnConvert));
    EXPECT_FALSE(Shown(popup->btnStore));
    EXPECT_EQ(Text(popup->txtGem), "2");
    popup->btnConvert->onClick.Emit();
    Frame();
    EXPECT_EQ(spentByAction, 30);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Gems(), 8);
    EXPECT_EQ(ConvertController::Instance(), nullptr);

    Gems(1);  // too few for 4 gems: only the store button, nothing taken
    Coins(50);
    // 350 missing coins cost 4 gems and only 1 is held, so the popup offers the store, which must
    // open on tab 1, the gems.
    popup = Open(INSUFFICIENT_TYPE::COIN, 350, nullptr);
    EXPECT_FALSE(Shown(popup->btnConvert));
    EXPECT_TRUE(Shown(popup->btnStore));
    popup->OnClickBtnStore();
    Frame();
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Gems(), 1);
    ASSERT_NE(game::StoreController::Instance(), nullptr);
    EXPECT_EQ(game::StoreController::Instance()->idCurrentTab, 1);
}

// No rate applies to dollars: 7 missing cost 7 gems, leaving 3 of 10, and the 2 dollars held are
// taken too.
TEST_F(ConvertTest, MissingDollarsCostAGemEach) {
    model().currency.CurrentUSD(2);
    Gems(10);
    ConvertController* popup = Open(INSUFFICIENT_TYPE::USD, 7, nullptr);
    EXPECT_TRUE(Shown(popup->objGroup2));
    EXPECT_FALSE(Shown(popup->objGroup1));
    EXPECT_EQ(Text(popup->txtGem), "7");
    EXPECT_EQ(Text(popup->txtCurrency2), "<color=red>7</color>");
    popup->btnConvert->onClick.Emit();
    Frame();
    EXPECT_EQ(model().currency.CurrentUSD(), 0);
    EXPECT_EQ(Gems(), 3);
}

TEST_F(ConvertTest, AGemShortageInsideTheStoreShowsOKWhichScrollsToTheGems) {
    game::StoreController* store = OpenStore([](game::StoreController& s) { s.UpdateUIFull(false); });
    // The store is first put on tab 0, so that ending on tab 1 can only come from the OK button.
    store->SetUITabs(0);
    ConvertController* popup = Open(INSUFFICIENT_TYPE::GEM, 15, nullptr, true);
    EXPECT_TRUE(Shown(popup->btnOK));
    EXPECT_FALSE(Shown(popup->btnStore));
    EXPECT_FALSE(Shown(popup->btnConvert));
    popup->OnClickBtnOK();
    Frame();
    EXPECT_EQ(store->idCurrentTab, 1);
    EXPECT_EQ(ConvertController::Instance(), nullptr);
}

class BuyBoostInLevelTest : public leveltest::LevelTest {
public:
    void SetUp() override {
        LevelTest::SetUp();
        // The boost table is loaded before any popup opens, because SetUIAndData fills the popup,
        // price included, from boost data.
        game::ConnectDB::LoadBoostData();
        PlayerLevel(30);
    }
    game::BuyBoostController* Open(BOOST_TYPE type) {
        opener().InitUIBuyBoost([type](game::PopWindowsBase* popup) {
            if (auto* buy = dynamic_cast<game::BuyBoostController*>(popup)) buy->SetUIAndData(type);
        });
        Frame();
        return game::BuyBoostController::Instance();
    }
};

// Buys each booster with 50 gems and none in stock. A booster that starts at once leaves the stock
// at 0, while the Rocket raises it to 1 and is not in use.
TEST_F(BuyBoostInLevelTest, FreezeRobotServiceAndCleanMachineStartAtOnce) {
    struct Case {
        BOOST_TYPE type;
        bool starts;
        const char* effect;  // what the level did with it
    };
    for (const Case c :
         {Case{BOOST_TYPE::Freeze, true, ""}, Case{BOOST_TYPE::RobotService, true, "Cus.UseBootRobotService"},
          Case{BOOST_TYPE::CleanMachine, true, "Devices.CleanDirtyBeds"},
          Case{BOOST_TYPE::Rocket, false, ""}}) {
        SCOPED_TRACE(game::DataCurrency::GetBoostName(c.type));
        TearDown();
        SetUp();
        Level(1, 1, 0, 60);
        Hud();
        // A dirty bed and an open order give CleanMachine and RobotService something to act on, so
        // their effects can be seen in the level's record.
        devices->dirtyBeds = 1;
        cus->openOrders = 1;
        model().currency.SetBoostCount(c.type, 0);
        model().currency.CurrentGem(50);
        game::BuyBoostController* popup = Open(c.type);
        ASSERT_NE(popup, nullptr);
        // The price is read before the click, because a successful buy closes the popup.
        const int price = popup->data.Price;
        popup->OnClickBtnBuy();
        Frame();
        EXPECT_EQ(model().currency.CurrentGem(), 50 - price);
        // Started: the one bought is spent at once; otherwise it waits in stock.
        EXPECT_EQ(model().currency.GetBoost(c.type), c.starts ? 0 : 1);
        if (c.type == BOOST_TYPE::Freeze) {
            EXPECT_TRUE(game::GameSetting::isUsingFreeze);
        } else if (c.type == BOOST_TYPE::Rocket) {
            EXPECT_FALSE(game::GameSetting::isUsingRocket);
        } else {
            EXPECT_TRUE(Has(c.effect));
        }
        EXPECT_EQ(game::BuyBoostController::Instance(), nullptr);
    }
}

// With 10 gems held the small store is asked for the price less 10, the wallet is untouched, and
// the boost popup stays open so the player can come back to it.
TEST_F(BuyBoostInLevelTest, TooFewGemsOpenTheGemStoreForTheRest) {
    model().currency.CurrentGem(10);
    game::BuyBoostController* popup = Open(BOOST_TYPE::Freeze);
    popup->OnClickBtnBuy();
    Frame();
    ASSERT_NE(game::StoreSmallController::Instance(), nullptr);
    EXPECT_EQ(game::StoreSmallController::Instance()->Gem, popup->data.Price - 10);
    EXPECT_EQ(model().currency.CurrentGem(), 10);
    EXPECT_NE(game::BuyBoostController::Instance(), nullptr);
}

}  // namespace
