// The store screens, the shortage and booster popups, the pause popup and the account deletion dialogs:
// every text they show has an English text.
#include "game/startup/AccountDialogs.h"
#include "game/store/BuyBoostController.h"
#include "game/store/ConvertController.h"
#include "tests/game/data/terms/MissingTermsKit.h"
#include "tests/game/levelend/pause/PauseKit.h"
#include "tests/game/store/screens/StoreScreensTestKit.h"

namespace {

using game::StoreController;

// Opens the store, its shortage and booster popups, the pause popup and the account dialogs, and
// checks the terms they asked for. One recorder covers a whole test, so a single report at the end
// speaks for every screen opened in it. Balances are set just before the popup that reads them,
// and each store screen is hidden before the next one opens.
class StoreTerms : public storescreens::StoreScreensTest {};

TEST_F(StoreTerms, TheStoreTabsShortageStoresConvertAndBoosterPopupsShowTextsNotKeys) {
    i18ntest::MissingTerms missing;
    Level(30);  // every booster on sale
    game::DataManager::GetInstance()->SetTutorial("Boost1_Map", 1);
    OpenStore([](StoreController& s) { s.OpenStoreGems(); });
    Wait(1.f);
    // The three tabs are clicked on one open store, with time after each click for the tab to set
    // its texts.
    for (int tab : {0, 1, 2}) {
        StoreController::Instance()->OnClickBtnTab(tab);
        Wait(0.5f);
    }
    StoreController::Instance()->OnHide(true);
    Frame();

    // Five gems are far below the 300 handed to the shortage store, so the player really is short.
    model().currency.CurrentGem(5);
    // The opener hands over a base pointer, so the callback casts it and sets the data only if the
    // popup is a StoreSmallController.
    opener().InitUIStoreSmall([](game::PopWindowsBase* popup) {
        if (auto* store = dynamic_cast<game::StoreSmallController*>(popup)) store->SetData(300);
    });
    Wait(1.f);
    game::StoreSmallController::Instance()->OnHide(true);
    Frame();
    // The balance changes again because the conversion popup is opened for 250 missing coins, a
    // different shortage from the one above.
    model().currency.CurrentGem(50);
    opener().InitUIConvert(static_cast<int>(game::INSUFFICIENT_TYPE::COIN), 250, nullptr, false);
    Wait(1.f);
    game::ConvertController::Instance()->OnHide(true);
    Frame();
    for (game::BOOST_TYPE boost :
         {game::BOOST_TYPE::Freeze, game::BOOST_TYPE::NMT, game::BOOST_TYPE::Rocket}) {
        // The booster is captured by value, so the callback does not depend on the loop variable.
        opener().InitUIBuyBoost([boost](game::PopWindowsBase* popup) {
            if (auto* buy = dynamic_cast<game::BuyBoostController*>(popup)) buy->SetUIAndData(boost);
        });
        Wait(1.f);
        if (auto* buy = game::BuyBoostController::Instance()) buy->OnHide(true);
        Frame();
    }
    EXPECT_EQ(missing.Report(), "");
}

class PauseTerms : public pausetest::PauseTest {};

TEST_F(PauseTerms, ThePausePopupShowsTextsNotKeys) {
    i18ntest::MissingTerms missing;
    // The popup must exist, or the empty report would prove nothing.
    ASSERT_NE(Pause(), nullptr);
    EXPECT_EQ(missing.Report(), "");
}

class AccountTerms : public popuptest::PopupTest {};

TEST_F(AccountTerms, TheAccountDeletionDialogsShowTextsNotKeys) {
    // One recorder spans both dialogs, so terms of the first are still in the report after it is
    // cleared.
    i18ntest::MissingTerms missing;
    opener().InitUIAccountProgress();
    Wait(game::UIAccountProgress::kHoldSeconds + 1.f);  // through the held Confirm's countdown
    opener().ClearAllPopWindows();
    Frame();
    opener().InitUIConfirmDelete();
    Wait(0.6f);
    EXPECT_TRUE(game::UIConfirmDeleteData::Instance());
    EXPECT_EQ(missing.Report(), "");
}

}  // namespace
