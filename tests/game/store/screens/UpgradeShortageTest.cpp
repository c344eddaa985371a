// The out-of-coins store from a real upgrade row: coins for ads covering the shortage let the row's
// upgrade complete for its coin price, and gems pay the rest when they suffice.
#include "game/core/EventDispatcher.h"
#include "game/store/CoinConvert.h"
#include "game/store/StoreSmallStores.h"
#include "game/upgrade/UpgradeItems.h"
#include "tests/game/upgrade/UpgradeTestKit.h"

namespace {

using game::StoreAISmallController;
using game::UpgradeDeviceItem;

class UpgradeShortageTest : public upgradetest::UpgradeTest {
public:
    UpgradeDeviceItem* Device() {
        return PlaceRow<UpgradeDeviceItem>("Device", 1, &UpgradeDeviceItem::deviceID);
    }
    StoreAISmallController* ShortOfCoins(UpgradeDeviceItem* row) {
        row->OnClickBtnUpgrade();
        Frame();
        return StoreAISmallController::Instance();
    }
};

TEST_F(UpgradeShortageTest, AdCoinsThatCoverTheShortageCompleteTheUpgradeForItsPrice) {
    Coins(40);
    Gems(0);
    UpgradeDeviceItem* row = Device();  // 100 coins
    StoreAISmallController* store = ShortOfCoins(row);
    ASSERT_NE(store, nullptr);
    game::CoinConvert* convert = store->coinConvert.Get();
    ASSERT_NE(convert, nullptr);
    for (int ad = 0; ad < 2; ++ad) {  // two ads of 30 coins each
        Coins(Coins() + 30);
        game::EventDispatcher::Instance().Dispatch(game::EventName::ResetUIConvert, std::any(30));
    }
    EXPECT_EQ(store->_insufficientCurrency, 0);
    EXPECT_EQ(row->currentRank, 1);
    convert->btnConvert->onClick.Emit();
    Frame();
    EXPECT_EQ(row->currentRank, 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(StoreAISmallController::Instance(), nullptr);
}

TEST_F(UpgradeShortageTest, GemsPayTheMissingCoinsAndEveryCoinHeldGoesWithThem) {
    Coins(40);
    Gems(10);
    UpgradeDeviceItem* row = Device();
    StoreAISmallController* store = ShortOfCoins(row);
    ASSERT_NE(store, nullptr);
    store->coinConvert->btnConvert->onClick.Emit();
    Frame();
    EXPECT_EQ(row->currentRank, 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(model().currency.CurrentGem(), 10 - game::CoinConvert::GemPrice(60));
}

}  // namespace
