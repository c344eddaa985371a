// The survival pack inside the rescue offer: which pack each failure offers, the booster it switches
// on, and a purchase that grants the pack and rescues the level without taking gems.
#include "engine/purchasing/ScriptedStore.h"
#include "game/core/EventManager.h"
#include "game/core/I18nExtension.h"
#include "game/levelend/NeedMoreController.h"
#include "game/levelend/ReviveNowController.h"
#include "game/store/IAPController.h"
#include "game/store/TableStore.h"
#include "tests/game/levelend/LoseKit.h"

namespace {

using game::BOOST_TYPE;
using game::DGU_TYPE;
using game::GameSetting;
using game::ReviveNowController;

// PackFor is static and needs no running level, so this table runs without a fixture. The goal
// type matters for NMT and NMC, where type 1 leads to pack 1 and the other listed types to pack 2.
// A goal type with no pack gives index -1 and an empty caption.
TEST(SurvivalPack, EachFailureAndGoalTypeHasItsPackCaptionAndBooster) {
    struct Case {
        DGU_TYPE kind;
        int goalType;
        int index;
        std::string caption;
        BOOST_TYPE booster;
    };
    const Case cases[] = {
        {DGU_TYPE::PATIENCE, 2, 0, "IAP/Survival_Pack_NSC_Cusleave", BOOST_TYPE::SuperMachine},
        {DGU_TYPE::NMT, 1, 1, "IAP/Survival_Pack_NMT", BOOST_TYPE::DoubleRevenue},
        {DGU_TYPE::NMT, 2, 2, "IAP/Survival_Pack_NMT", BOOST_TYPE::Rocket},
        {DGU_TYPE::NMC, 1, 1, "IAP/Survival_Pack_NMC", BOOST_TYPE::DoubleRevenue},
        {DGU_TYPE::NMC, 3, 2, "IAP/Survival_Pack_NMC", BOOST_TYPE::Rocket},
        {DGU_TYPE::NSC, 1, 3, "IAP/Survival_Pack_NSC_Trash", BOOST_TYPE::DoctorSkill},
        {DGU_TYPE::NMT, 5, -1, "", BOOST_TYPE::SuperMachine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + "/" + std::to_string(c.goalType));
        const ReviveNowController::Pack pack = ReviveNowController::PackFor(c.kind, c.goalType);
        EXPECT_EQ(pack.index, c.index);
        EXPECT_EQ(pack.caption, c.caption);
        // Without a pack the booster field means nothing, so the value in that row is only a
        // filler and is not compared.
        if (c.index >= 0) {
            EXPECT_EQ(pack.booster, c.booster);
        }
    }
}

// Puts a scripted store behind the purchasing layer, so that a test decides how each purchase ends
// and can read which products were requested.
class SurvivalPackTest : public losetest::EndPopupTest {
public:
    void SetUp() override {
        EndPopupTest::SetUp();
        auto scripted = std::make_unique<engine::ScriptedStore>();
        // The raw pointer is taken before the move hands ownership to the purchasing layer. It is
        // only borrowed, so it must not be used after Reset().
        store = scripted.get();
        engine::Purchasing::Install(std::move(scripted));
        iap = engine::GameObject::Create("IAPController")->AddComponent<game::IAPController>();
        Frame();
        iap->DoInit();
        Frame();
        Frame();
        config().tableDontGiveUp.NSC = {"NSC", 30, 50, 30, 3, 2, "NSC", 5};
        config().tableGameConfig.ControlOnePurchaseOnly = 0;
        model().currency.CurrentGem(7);
        model().currency.SetBoostCount(BOOST_TYPE::NSC, 0);
        model().currency.SetBoostCount(BOOST_TYPE::DoctorSkill, 0);
    }
    // The base fixture goes down first, while the scripted store is still installed, and only then
    // is the store removed.
    void TearDown() override {
        EndPopupTest::TearDown();
        engine::Purchasing::Reset();
    }
    engine::ScriptedStore* store = nullptr;
    game::IAPController* iap = nullptr;
};

// The first call switches the booster on and raises the event without touching the stock. The
// second finds it already on, so it adds one to the stock and raises nothing: the count stays at
// 1.
TEST_F(SurvivalPackTest, ASwitchedOnBoosterIsStockedInsteadAndTheHudIsToldEitherWay) {
    int raised = 0;
    auto count = [&raised] { ++raised; };
    // The listener captures locals of this test, so it must be removed before the test returns.
    // Lambdas cannot be compared, so the removal below builds its delegate from the same two
    // addresses.
    game::EventManager::onUsingBoostDoctorSkill += game::Delegate<>(&raised, &count, [count] { count(); });
    GameSetting::isUsingDoctorSkill = false;
    ReviveNowController::SwitchOnBooster(BOOST_TYPE::DoctorSkill);
    EXPECT_TRUE(GameSetting::isUsingDoctorSkill);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(model().currency.Boost_DoctorSkill(), 0);
    ReviveNowController::SwitchOnBooster(BOOST_TYPE::DoctorSkill);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(model().currency.Boost_DoctorSkill(), 1);
    game::EventManager::onUsingBoostDoctorSkill -= game::Delegate<>(&raised, &count, [count] { count(); });
}

TEST_F(SurvivalPackTest, BuyingGrantsThePackSwitchesTheBoosterOnAndRescuesWithTheGemAmount) {
    ASSERT_TRUE(GameSetting::isLoadIAPDone);
    ASSERT_EQ(config().tableStore.Survival.size(), 4u);
    // Row 3 is the index that PackFor gives for an NSC failure. A copy is kept to compare the
    // product and its rewards later.
    const game::StoreItemData row = config().tableStore.Survival[3];
    GameSetting::Cus = 10;
    Level(0, 1, 100, 5.f);
    driver->PauseGame();
    driver->ShowDontGiveUp(DGU_TYPE::NSC);
    Wait(2.2f);  // the failed item's icon is explained before the panel shows
    auto* rescue = game::NeedMoreController::Instance();
    ASSERT_NE(rescue, nullptr);
    auto* pack = rescue->objReviveNow->GetComponent<ReviveNowController>();
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->HasPack());
    EXPECT_EQ(pack->data.Bundle, row.Bundle);
    EXPECT_EQ(pack->txtNum->text(), game::I18nExtension::GetTextI18n("IAP/Survival_Pack_NSC_Trash"));
    // Raised by hand, since the offer was opened directly. It must still be cleared at the end,
    // which shows that the purchase really rescued the level.
    GameSetting::_CusTrash = true;

    // With no connection the press must stop before the store: nothing may have been requested.
    Internet(false);
    pack->OnClickBtnBuy();
    Wait(0.1f);
    EXPECT_TRUE(store->requests().empty());

    Internet(true);
    // The outcome is queued before the press because the store answers the next purchase with it.
    store->OnNextPurchase(engine::ScriptedStore::Outcome::Complete());
    const int gems = model().currency.CurrentGem();
    pack->OnClickBtnBuy();
    Wait(0.1f);
    ASSERT_EQ(store->requests().size(), 1u);
    EXPECT_EQ(store->requests()[0], row.Bundle);
    // The expected gain is summed from the pack's own gem rewards, so the check holds whatever
    // amount the store table carries.
    int granted = 0;
    for (const auto& reward : row.Rewards)
        if (reward.type == static_cast<int>(game::REWARD_TYPE::GEM)) granted += reward.quantity;
    EXPECT_EQ(model().currency.CurrentGem(), gems + granted);  // granted, none taken
    EXPECT_TRUE(GameSetting::isUsingDoctorSkill);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    // The popup is switched off at this point, while the mending of the level is checked only
    // after the reward popup is closed.
    EXPECT_FALSE(rescue->gameObject()->activeSelf());
    // The level resumes once the purchase reward popup has been closed.
    if (auto* reward = opener().GetActiveUIPopup(game::UIConstants::UIIAPReward)) reward->OnClickBtnClose();
    Wait(0.2f);
    EXPECT_FALSE(GameSetting::_CusTrash);
    EXPECT_TRUE(driver->IsRunning());
    // A rescue by pack counts as a used chance, the same counter that a rescue bought with gems or
    // a booster moves.
    EXPECT_EQ(game::GameController::numUsingChance, 1);
}

}  // namespace
