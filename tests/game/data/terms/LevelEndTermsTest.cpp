// The lose popup for each goal kind and broken condition, and the rescue offer of each kind: every text
// they show has an English text.
#include "game/events/racing/EventRacingManager.h"
#include "game/levelend/NeedMoreController.h"
#include "tests/game/data/terms/MissingTermsKit.h"
#include "tests/game/levelend/LoseKit.h"

namespace {

using game::DGU_TYPE;
using game::GameSetting;

// Puts the lose popup and the rescue offers on screen with a MissingTerms recorder alive and fails
// when a term was asked for and not found. Each test walks a table of cases and restarts the
// fixture for every case, because progress and conditions live in GameSetting statics that all
// cases share. The order inside a case is restart, recorder, game state, popup, report.
class LevelEndTerms : public losetest::EndPopupTest {};

TEST_F(LevelEndTerms, TheLosePopupOfEachGoalKindAndConditionShowsTextsNotKeys) {
    struct Case {
        const char* what;
        int type, condition;
    };
    const Case cases[] = {
        {"coins", 1, 0},          {"patients", 2, 0},       {"smiles", 3, 0},
        {"a patient left", 1, 1}, {"an item wasted", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once, so the teardown comes first even for the first case.
        // The loop ends with a live fixture, which gtest then tears down itself.
        TearDown();
        SetUp();
        i18ntest::MissingTerms missing;
        PlayerLevel(4);  // below every rescue's unlock level: the level ends in the lose popup
        GameSetting::Cus = 4;
        GameSetting::_CusOutOrder = 1;
        Level(0, c.type, 100);
        GameSetting::_CoinCusFinish = 20;
        GameSetting::_CusFinishOrder = 3;
        GameSetting::totalSmile = 1;
        // At most one condition is set. Case 1 raises Condition1 together with _CusOut, case 2
        // raises Condition2 alone, and case 0 clears all three, which leaves only the goal to lose
        // by.
        GameSetting::Condition1 = c.condition == 1;
        GameSetting::Condition2 = c.condition == 2;
        GameSetting::_CusOut = c.condition == 1;
        Wait(2.5f);
        // Without a popup nothing would ask for a term and the empty report would pass, so its
        // presence is required first.
        ASSERT_NE(game::GameLoseController::Instance(), nullptr);
        EXPECT_EQ(missing.Report(), "");
    }
}

class RescueTerms : public losetest::EndPopupTest {
public:
    // The test calls SetUp again for each case, and that call lands here, so the offers are armed
    // anew after every restart.
    void SetUp() override {
        EndPopupTest::SetUp();
        ArmRescueOffers();
    }
};

TEST_F(RescueTerms, TheRescueOfferOfEachKindAndGoalShowsTextsNotKeys) {
    struct Case {
        DGU_TYPE kind;
        int goalType;
        int held;  // boosters of the kind already held: the buy button reads "Use"
    };
    const Case cases[] = {
        {DGU_TYPE::PATIENCE, 1, 0}, {DGU_TYPE::NMT, 1, 0}, {DGU_TYPE::NMT, 2, 1}, {DGU_TYPE::NMT, 3, 0},
        {DGU_TYPE::NMC, 1, 1},      {DGU_TYPE::NMC, 2, 0}, {DGU_TYPE::NMC, 3, 0}, {DGU_TYPE::NSC, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " goal " + std::to_string(c.goalType));
        TearDown();
        SetUp();
        i18ntest::MissingTerms missing;
        // All three booster types get the same count, so the case needs no mapping from its
        // DGU_TYPE to a BOOST_TYPE.
        for (auto type : {game::BOOST_TYPE::NMT, game::BOOST_TYPE::NMC, game::BOOST_TYPE::NSC})
            model().currency.SetBoostCount(type, c.held);
        GameSetting::Cus = 10;
        Level(c.kind == DGU_TYPE::NMT ? 1 : 0, c.goalType, 100, 5.f);
        driver->PauseGame();
        GameSetting::_CoinCusFinish = 40;
        GameSetting::_CusFinishOrder = 7;
        GameSetting::totalSmile = 2;
        // The offer is opened directly instead of being reached by play, so the case's kind alone
        // decides which one appears.
        driver->ShowDontGiveUp(c.kind);
        Wait(1.f);
        ASSERT_NE(game::NeedMoreController::Instance(), nullptr);
        EXPECT_EQ(missing.Report(), "");
    }
}

}  // namespace
