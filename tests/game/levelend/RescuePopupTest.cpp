// The rescue offer: its filling by kind and goal type, its buttons by player segment, Buy's order of
// payment, each rescue's effect on the running level, the rescue by ad, and the pages of declining.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/GameWinController.h"
#include "game/levelend/NeedMoreController.h"
#include "game/levelend/UIWarningNoAds.h"
#include "game/popups/effects/EffectController.h"
#include "tests/game/levelend/LoseKit.h"
#include "tests/support/RacingStage.h"

namespace {

using game::DGU_TYPE;
using game::GameSetting;
using game::NeedMoreController;

// Shared ground for the rescue popup tests. Rescue() stages a level, pauses it on a chosen failure
// and returns the filled popup; a test then presses its buttons and reads the driver, the currency
// model and the static GameSetting fields. Those statics carry the state of the level, so the
// order of writes matters: whatever the popup reads while filling is set before Rescue(), and
// whatever a rescue should change is set after it.
class RescuePopupTest : public losetest::EndPopupTest {
public:
    // Starts each test with no boosters and no gems, so a rescue can only be paid for with what
    // the test itself puts in the model after this point.
    void SetUp() override {
        EndPopupTest::SetUp();
        ArmRescueOffers();
        for (auto type : {game::BOOST_TYPE::NMT, game::BOOST_TYPE::NMC, game::BOOST_TYPE::NSC})
            model().currency.SetBoostCount(type, 0);
        model().currency.CurrentGem(0);
    }

    // A running level paused on a failure of `kind`, with its rescue popup filled.
    NeedMoreController* Rescue(DGU_TYPE kind, int goalType = 1) {
        // The progress values are written after Level() has started the level and before the popup
        // fills. Against the goal of 100 they leave a shortfall of 100 - 40 = 60 coins, 100 - 7 =
        // 93 patients or 100 - 2 = 98 smiles. The result can be null when no popup opened, so
        // callers assert on it first.
        GameSetting::Cus = 10;
        Level(kind == DGU_TYPE::NMT ? 1 : 0, goalType, 100, 5.f);
        driver->PauseGame();
        GameSetting::_CoinCusFinish = 40;
        GameSetting::_CusFinishOrder = 7;
        GameSetting::totalSmile = 2;
        driver->ShowDontGiveUp(kind);
        Frame();
        return NeedMoreController::Instance();
    }
    // Reads the object's own switch, not that of its parents, and counts an empty handle as not
    // shown.
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
    // The lose popup's existence stands for a lost level; it has to be asked before and after a
    // close to tell which press caused it.
    bool LevelLost() const { return game::GameLoseController::Instance() != nullptr; }
};

// Each row names a failure and a goal type. The goal type decides which progress value the NMT
// text is measured by: type 1 gives the 60 missing coins, type 3 the 98 missing smiles.
TEST_F(RescuePopupTest, EachKindFillsItsOwnRowTextsAndCountsAndTheShortfallByGoalType) {
    struct Case {
        DGU_TYPE kind;
        int goalType;
        const char* location;
        const char* header;
        std::string content;
        int price;
    };
    engine::LocalizationManager::AddTerms("English", {{"Boost/NMT_content_coin_New_1", "{[0]} coins"},
                                                      {"Boost/NMC_content_patient_New_1", "{[0]} patients"},
                                                      {"Boost/NMT_content_smile_New_1", "{[0]} smiles"}});
    const Case cases[] = {
        {DGU_TYPE::PATIENCE, 1, "AdsNSC", "Boost/NSC1_header", "Boost/NSC_content_cusleave_New", 30},
        {DGU_TYPE::NMT, 1, "AdsNMT", "Boost/NMT_header", "60 coins", 30},
        {DGU_TYPE::NMT, 3, "AdsNMT", "Boost/NMT_header", "98 smiles", 30},
        {DGU_TYPE::NMC, 2, "AdsNMC", "Boost/NMC_header", "93 patients", 30},
        {DGU_TYPE::NSC, 1, "AdsNSC", "Boost/NSC2_header", "Boost/NSC_content_trash_New", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location + std::to_string(c.goalType));
        // The framework has already run SetUp once before the body, so each case first takes that
        // fixture down and builds a new one. The last one is left for the framework to take down.
        TearDown();
        SetUp();
        // The terms are added after SetUp so that they are present when the popup fills. The
        // header and the two NSC contents translate to their own keys, which lets the table
        // compare against the key itself.
        engine::LocalizationManager::AddTerms(
            "English", {{"Boost/NMT_content_coin_New_1", "{[0]} coins"},
                        {"Boost/NMC_content_patient_New_1", "{[0]} patients"},
                        {"Boost/NMT_content_smile_New_1", "{[0]} smiles"},
                        {c.header, c.header},
                        {"Boost/NSC_content_cusleave_New", "Boost/NSC_content_cusleave_New"},
                        {"Boost/NSC_content_trash_New", "Boost/NSC_content_trash_New"}});
        model().currency.SetBoostCount(game::BOOST_TYPE::NSC, 2);
        NeedMoreController* rescue = Rescue(c.kind, c.goalType);
        ASSERT_NE(rescue, nullptr);
        EXPECT_EQ(rescue->dguType, c.kind);
        EXPECT_EQ(rescue->loaction, c.location);
        EXPECT_EQ(rescue->txtContent1->text(), c.content);
        // In English the rich-text twins show.
        EXPECT_FALSE(rescue->txtContent1->gameObject()->activeSelf());
        EXPECT_TRUE(rescue->txtContent1TMP->gameObject()->activeSelf());
        // The enum's value doubles as the index into the popup's per-kind arrays, so the order of
        // DGU_TYPE and the order of objGrType2 and txtNum3Type2 must stay in step. Exactly one of
        // the four rows may be shown.
        const auto kind = static_cast<std::size_t>(c.kind);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Shown(rescue->objGrType2[i]), i == kind);
        // Patience and NSC draw on the same NSC booster stock, set to 2 above, while NMT and NMC
        // show the 0 left by SetUp.
        const bool sharesNsc = c.kind == DGU_TYPE::PATIENCE || c.kind == DGU_TYPE::NSC;
        EXPECT_EQ(rescue->txtNum3Type2[kind]->text(), sharesNsc ? "2" : "0");
        EXPECT_EQ(rescue->data.Name, config().tableDontGiveUp.Row(c.kind).Name);
    }
}

// The popup shows either the ad group, objBuy1, or the gem group, objBuy2. An organic player with
// 10 gems, too few for the price of 30, gets the ad group if an ad is ready; with 100 gems, or no
// ad, the gem group. An IAA player gets the ad group even with no ad ready, unless a booster is
// held.
TEST_F(RescuePopupTest, TheButtonGroupFollowsThePlayerSegment) {
    struct Case {
        const char* what;
        game::TYPE_USER user;
        int gems;
        float paid;
        bool adReady;
        // Stock of NSC boosters, which is the one a patience rescue uses.
        int held;
        bool adGroup;
        bool closeGoesOn;  // the ad page will not be offered on closing
    };
    const Case cases[] = {
        {"IAA, ad offered", game::TYPE_USER::IAA, 100, 0, false, 0, true, true},
        {"IAA holding a booster", game::TYPE_USER::IAA, 0, 0, true, 1, false, true},
        {"organic, poor, ad ready", game::TYPE_USER::ORGANIC, 10, 0, true, 0, true, true},
        {"organic with gems", game::TYPE_USER::ORGANIC, 100, 0, true, 0, false, false},
        {"organic, no ad", game::TYPE_USER::ORGANIC, 10, 0, false, 0, false, false},
        {"a payer", game::TYPE_USER::IAP, 10, 4.99f, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Segment, purse, payments, stock and ad readiness are all in place before Rescue(),
        // because the group is chosen while the popup fills.
        GameSetting::_typeUser = c.user;
        model().currency.CurrentGem(c.gems);
        model().iap.TotalBuyIAP(c.paid);
        model().currency.SetBoostCount(game::BOOST_TYPE::NSC, c.held);
        game::MaxController::SetRewardedAdReady(c.adReady);
        NeedMoreController* rescue = Rescue(DGU_TYPE::PATIENCE);
        ASSERT_NE(rescue, nullptr);
        EXPECT_EQ(Shown(rescue->objBuy1), c.adGroup);
        EXPECT_EQ(Shown(rescue->objBuy2), !c.adGroup);
        EXPECT_FALSE(Shown(rescue->objBuy3));
        EXPECT_TRUE(Shown(rescue->objReviveNow));
        // Filling the popup also writes this flag. It does not simply follow the button group: the
        // IAA player holding a booster sees the gem group and still has it set.
        EXPECT_EQ(GameSetting::watchedAdsClose, c.closeGoesOn);
    }
}

// Buy tries three sources in turn and stops at the first that serves. With one booster and 100
// gems the booster goes and the gems stay at 100; with no booster 100 gems become 70; with 20 gems
// nothing is taken and the small store opens.
TEST_F(RescuePopupTest, BuyUsesAHeldBoosterFirstThenGemsThenOpensTheSmallStore) {
    struct Case {
        const char* what;
        int held, gems;
        int heldAfter, gemsAfter;
        bool rescued;
    };
    const Case cases[] = {
        {"booster beats gems", 1, 100, 0, 100, true},
        {"gems", 0, 100, 0, 70, true},
        {"neither", 0, 20, 0, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        model().currency.SetBoostCount(game::BOOST_TYPE::NSC, c.held);
        model().currency.CurrentGem(c.gems);
        NeedMoreController* rescue = Rescue(DGU_TYPE::NSC);
        ASSERT_NE(rescue, nullptr);
        // The label already tells which source the press will use: a held booster replaces the
        // price.
        EXPECT_EQ(rescue->txtPriceGem->text(), c.held ? "Use" : "30");
        rescue->OnClickBtnBuy();
        Frame();
        EXPECT_EQ(model().currency.Boost_NSC(), c.heldAfter);
        EXPECT_EQ(model().currency.CurrentGem(), c.gemsAfter);
        // Success shows in two places that must agree: the level runs again and the popup is gone.
        // After a refusal the level stays paused and the rescue popup stays open beneath the
        // store.
        EXPECT_EQ(driver->IsRunning(), c.rescued);
        EXPECT_EQ(NeedMoreController::Instance() == nullptr, c.rescued);
        if (!c.rescued) {
            EXPECT_TRUE(opener().IsActivePopup(game::UIConstants::UIStoreSmall));
        }
    }
}

// The same state is prepared for every kind, then one purchase is made and each field is checked,
// so a rescue that mends too little or touches another kind's field is caught.
TEST_F(RescuePopupTest, EachRescueMendsItsFailureAndResumesTheLevel) {
    for (DGU_TYPE kind : {DGU_TYPE::PATIENCE, DGU_TYPE::NMT, DGU_TYPE::NMC, DGU_TYPE::NSC}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TearDown();
        SetUp();
        model().currency.CurrentGem(100);
        // The booster happiness task, started, counts the rescue's two booster steps.
        GameSetting::Open_Event_Happines = 1;
        model().happiness.SaveHappinessState({3, 4, 0, 10, game::HappinessTaskState::Doing});
        NeedMoreController* rescue = Rescue(kind);
        ASSERT_NE(rescue, nullptr);
        // Rescue() set this to 10 while staging, so the value is lowered afterwards. From 4 an NMC
        // purchase must reach 7, and the other kinds must leave it at 4.
        GameSetting::Cus = 4;
        // All failure flags are raised whatever the kind, so the checks below can show that a
        // rescue clears its own flags and leaves the others standing.
        GameSetting::_CusOut = GameSetting::hadCusOut = true;
        GameSetting::_CusTrash = true;
        GameSetting::isEndGame = true;
        const float clock = driver->_TimePlay;
        // The counters are static, so the checks use the difference made by this press instead of
        // the absolute values.
        const int patience = game::GameController::numUsingPatience, time = game::GameController::numUsingNMT;
        const int patients = game::GameController::numUsingNMC, chance = game::GameController::numUsingChance;
        // No frame runs between the press and the checks: the purchase has to mend and resume the
        // level within the click itself.
        rescue->OnClickBtnBuy();
        EXPECT_FALSE(GameSetting::isEndGame);
        EXPECT_FALSE(GameSetting::isPauseGame);
        EXPECT_EQ(GameSetting::_CusOut, kind != DGU_TYPE::PATIENCE);
        EXPECT_EQ(GameSetting::hadCusOut, kind != DGU_TYPE::PATIENCE);
        EXPECT_EQ(GameSetting::_CusTrash, kind != DGU_TYPE::NSC);
        // Only NMT adds to the clock, and it adds 15 seconds to the value read just before the
        // press.
        EXPECT_FLOAT_EQ(driver->_TimePlay, clock + (kind == DGU_TYPE::NMT ? 15.f : 0.f));
        EXPECT_EQ(GameSetting::Cus, 4 + (kind == DGU_TYPE::NMC ? 3 : 0));
        // The comparison yields 1 for the matching kind and 0 for the others, so each counter must
        // move by exactly that much.
        EXPECT_EQ(game::GameController::numUsingPatience - patience, kind == DGU_TYPE::PATIENCE);
        EXPECT_EQ(game::GameController::numUsingNMT - time, kind == DGU_TYPE::NMT);
        EXPECT_EQ(game::GameController::numUsingNMC - patients, kind == DGU_TYPE::NMC);
        EXPECT_EQ(game::GameController::numUsingChance - chance, kind == DGU_TYPE::NSC);
        EXPECT_EQ(model().happiness.GetHappinessTaskData(3).Score, 2);
        // The event switch is a static setting, so it is put back by hand for whatever runs next.
        GameSetting::Open_Event_Happines = 0;
    }
}

// The patience rescue flies the HUD's broken-condition icon in for 0.8 s: its copy draws 5 above the
// popup and stays 2 s after it lands, while the explanation shows.
TEST_F(RescuePopupTest, TheFlownConditionIconSitsJustAboveThePopupAndStaysAWhile) {
    // The scene gets an effect controller and icons of its own before the popup opens, since the
    // flight begins as the popup fills.
    engine::GameObject::Create("EffectController")->AddComponent<game::EffectController>();
    game::UIGameplay* hud = Hud();
    for (const char* name : {"Condition0", "Condition1"}) {
        engine::GameObject* icon = engine::GameObject::Create(name, hud->gameObject());
        // The icons start away from the origin, where the flight ends, so a position of zero can
        // only mean that the copy has landed.
        icon->transform().SetPosition({3, 2, 0});
        hud->_img_Condition.push_back(icon->AddComponent<engine::Image>());
    }
    NeedMoreController* rescue = Rescue(DGU_TYPE::PATIENCE);
    ASSERT_NE(rescue, nullptr);
    // The flight moves a clone and not the HUD's own icon; the clone is found by the name that
    // instantiating gives it.
    engine::GameObject* copy = engine::FindGameObject("Condition0(Clone)");
    ASSERT_NE(copy, nullptr);
    auto* canvas = copy->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), rescue->orderInLayer + 5);
    // The waits straddle the landing: 0.7 s is still short of 0.8 s, and another 0.15 s brings it
    // to 0.85 s.
    Wait(0.7f);
    EXPECT_NE(copy->transform().position(), (engine::Vec3{0, 0, 0})) << "still flying";
    Wait(0.15f);  // landed: the flight takes 0.8 s
    EXPECT_EQ(copy->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(rescue->objShowIcon->activeSelf());
    EXPECT_NE(engine::FindGameObject("Condition0(Clone)"), nullptr) << "removed as it landed";
    // Brings the total to about 3.05 s, past the 0.8 s flight plus the 2 s stay.
    Wait(2.2f);
    EXPECT_EQ(engine::FindGameObject("Condition0(Clone)"), nullptr);
}

// The no-ad notice over the rescue popup: its close frees the ad buttons held by an ad press.
TEST_F(RescuePopupTest, ClosingTheNoAdNoticeFreesTheRescueAdButtons) {
    NeedMoreController* rescue = Rescue(DGU_TYPE::NMC, 2);
    ASSERT_NE(rescue, nullptr);
    // Without a ready ad the press would not set isClickAds, and the test would have nothing to
    // free.
    game::MaxController::SetRewardedAdReady(true);
    rescue->OnClickBtnWatchAds();
    ASSERT_TRUE(rescue->isClickAds);
    opener().InitUIWarningNoAds();
    Frame();
    game::UIWarningNoAds* notice = game::UIWarningNoAds::Instance();
    ASSERT_NE(notice, nullptr);
    notice->OnClickBtnClose();
    Frame();
    EXPECT_FALSE(game::UIWarningNoAds::Instance());
    EXPECT_FALSE(rescue->isClickAds);
}

// isClickAds is the lock that keeps a second press from asking for a second ad. It must be
// released on each way out that does not rescue, or the buttons would stay dead for as long as the
// popup is open.
TEST_F(RescuePopupTest, AnAdPressWithNoAdReadyOrAFailedAdLeavesTheAdButtonsWorking) {
    NeedMoreController* rescue = Rescue(DGU_TYPE::NMC, 2);
    ASSERT_NE(rescue, nullptr);
    rescue->OnClickBtnWatchAds();  // no ad ready
    EXPECT_FALSE(rescue->isClickAds);

    game::MaxController::SetRewardedAdReady(true);
    rescue->OnClickBtnWatchAds();
    EXPECT_TRUE(rescue->isClickAds);
    rescue->OnClickBtnWatchAds();  // pressed again while the ad shows: ignored
    // A match at position 0 makes this a prefix test, so the request is recognised whatever
    // follows the placement's name. Two presses must have left one request.
    EXPECT_EQ(std::count_if(game::MaxController::requests.begin(), game::MaxController::requests.end(),
                            [](const std::string& r) { return r.rfind("AdsReward_Ads_NMC", 0) == 0; }),
              1);
    ASSERT_TRUE(game::MaxController::FailRewardedAd());  // closed early
    Frame();
    EXPECT_FALSE(rescue->isClickAds);
    // An ad that was not finished gives no reward, so the level stays paused and the offer stays
    // open.
    EXPECT_FALSE(driver->IsRunning());

    game::MaxController::SetRewardedAdReady(true);
    GameSetting::Cus = 4;
    rescue->OnClickBtnWatchAds();
    ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
    Frame();
    Frame();
    // The ad gives two patients, 4 to 6, where a purchase gives three.
    EXPECT_EQ(GameSetting::Cus, 4 + 2);  // the ad's amount
    EXPECT_TRUE(GameSetting::watchedAdsNMC);
    // Only the completed ad counts toward the day's limit; the failed one before it left no mark.
    EXPECT_EQ(Common(NeedMoreController::kDguAdsCount), 1);
    // This counter belongs to rescues paid from the popup, so a rescue by ad leaves it at zero.
    EXPECT_EQ(game::GameController::numUsingNMC, 0);
    EXPECT_TRUE(driver->IsRunning());
}

// An ad is kept ready throughout, so a refusal can only come from the daily limit. Counter and
// payments are changed after the popup has filled, which shows that IsAdAvailable reads them anew
// at each call.
TEST_F(RescuePopupTest, TheDailyAdLimitCountsEveryKindAndDependsOnPaying) {
    game::MaxController::SetRewardedAdReady(true);
    NeedMoreController* rescue = Rescue(DGU_TYPE::PATIENCE);
    ASSERT_NE(rescue, nullptr);
    model().common.SetInt(NeedMoreController::kDguAdsCount, 2);
    EXPECT_FALSE(rescue->IsAdAvailable());  // two a day for a player who never paid
    model().iap.TotalBuyIAP(1.99f);
    EXPECT_TRUE(rescue->IsAdAvailable());  // three for a payer
}

// Every close shows the next page that applies, and the one after the last page loses the level.
// The streak page takes the place of the ad page for an organic player, and the racing page comes
// after it. An IAA player has no ad page, so without a race the first close already loses.
TEST_F(RescuePopupTest, DecliningGoesThroughItsPagesOnceEachThenLoses) {
    struct Case {
        const char* what;
        bool streak;
        int racingScore;
        game::TYPE_USER user;
        std::vector<const char*> pages;  // what each close shows, the last one "lost"
    };
    const Case cases[] = {
        {"organic", false, 0, game::TYPE_USER::ORGANIC, {"ads", "lost"}},
        {"streak", true, 0, game::TYPE_USER::ORGANIC, {"streak", "lost"}},
        {"streak and race", true, 3, game::TYPE_USER::ORGANIC, {"streak", "racing", "lost"}},
        {"IAA", false, 0, game::TYPE_USER::IAA, {"lost"}},
        {"race", false, 2, game::TYPE_USER::IAA, {"racing", "lost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        GameSetting::_typeUser = c.user;
        model().currency.CurrentGem(100);
        // The streak itself is 2 in every case; only this switch decides whether its page is part
        // of the walk.
        config().tableGameConfig.ControlStreakreward = c.streak;
        config().tableLevelUnlockFeature.LevelUnlockWinStreak = 1;
        model().currency.WinStreak(2);
        NeedMoreController* rescue = Rescue(DGU_TYPE::NMT);
        ASSERT_NE(rescue, nullptr);
        if (c.racingScore)
            racingstage::Stage(1, true);
        else
            racingstage::Clear();
        // Written after the stage is set up or cleared, so the case's own score is the one in
        // force when the popup is closed.
        game::EventRacingManager::score = c.racingScore;
        for (const char* page : c.pages) {
            SCOPED_TRACE(page);
            // Checked before each press, so a loss that comes one page too early is reported at
            // the page where it happened.
            ASSERT_FALSE(LevelLost());
            rescue->OnClickBtnClose();
            Frame();
            // Turned into a string because comparing the char pointers would compare addresses and
            // not text.
            const std::string p = page;
            if (p == "ads") {
                EXPECT_TRUE(Shown(rescue->objBuy3));
                // The ad page also puts away the survival pack that the first page shows.
                EXPECT_FALSE(Shown(rescue->objReviveNow));
            } else if (p == "streak") {
                EXPECT_TRUE(Shown(rescue->objBuy4));
                // The three labels run from what a loss leaves, 0, over the present streak, 2, to
                // what a win would make it, 3.
                EXPECT_EQ(rescue->txtNeedStreak[0]->text(), "0");
                EXPECT_EQ(rescue->txtNeedStreak[1]->text(), "2");
                EXPECT_EQ(rescue->txtNeedStreak[2]->text(), "3");
            } else if (p == "racing") {
                EXPECT_TRUE(opener().IsActivePopup(game::UIConstants::UIWarningEventRacing));
                EXPECT_FALSE(LevelLost());
            } else {
                EXPECT_TRUE(LevelLost());
                // Losing also wipes the race score: the cases that began with 3 and 2 must end at
                // 0.
                EXPECT_EQ(game::EventRacingManager::score, 0);
            }
        }
    }
}

// Was: with no streak the warning page named 0 twice ("0, 0, 1").
TEST_F(RescuePopupTest, TheStreakPageCountsFromNothingToTheNextWin) {
    struct Case {
        int streak;
        const char* labels[3];
    };
    for (const Case& c : {Case{0, {"0", "1", "2"}}, Case{1, {"0", "1", "2"}}, Case{4, {"0", "4", "5"}}}) {
        SCOPED_TRACE(c.streak);
        TearDown();
        SetUp();
        config().tableGameConfig.ControlStreakreward = 1;
        config().tableLevelUnlockFeature.LevelUnlockWinStreak = 1;
        model().currency.WinStreak(c.streak);
        NeedMoreController* rescue = Rescue(DGU_TYPE::NMT);
        ASSERT_NE(rescue, nullptr);
        rescue->OnClickBtnClose();
        Frame();
        ASSERT_TRUE(Shown(rescue->objBuy4));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rescue->txtNeedStreak[i]->text(), c.labels[i]) << i;
    }
}

// Declining normally loses, but an endless minigame with a step above zero, or a rush even with
// step 0, ends in the win popup. Exactly one of the two end popups may exist afterwards.
TEST_F(RescuePopupTest, DecliningAMinigameStepOrARushWins) {
    struct Case {
        const char* what;
        bool minigame, rush;
        int step;
        bool won;
    };
    for (const Case& c :
         {Case{"minigame step reached", true, false, 1, true},
          Case{"minigame, no step", true, false, 0, false}, Case{"rush", false, true, 0, true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        GameSetting::isMiniEndLess = c.minigame;
        GameSetting::isEmergencyRush = c.rush;
        GameSetting::isAddCoinGemMinigame = c.step;
        GameSetting::watchedAdsClose = true;
        NeedMoreController* rescue = Rescue(DGU_TYPE::NMT);
        ASSERT_NE(rescue, nullptr);
        // Filling the popup writes this flag, so it is set again here. With it set, the first
        // close goes past the ad page straight to the end of the level.
        GameSetting::watchedAdsClose = true;
        rescue->OnClickBtnClose();
        Frame();
        EXPECT_EQ(game::GameWinController::Instance() != nullptr, c.won);
        EXPECT_EQ(LevelLost(), !c.won);
        // Both modes are static flags, cleared by hand so that the next case starts from a normal
        // level.
        GameSetting::isMiniEndLess = GameSetting::isEmergencyRush = false;
    }
}

}  // namespace
