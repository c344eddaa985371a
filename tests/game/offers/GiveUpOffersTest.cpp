// The two give-up offers: the don't-give-up rule on the in-memory loss counters, its reward row by the
// way the last level was lost, its button that never arms, the purchase that ends its period on the
// map; the never-give-up rules on the loss streak and the coin balance.
#include "game/data/DataManager.h"
#include "game/levelend/GameLoseController.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/NeverGiveUpManager.h"
#include "tests/game/offers/OfferTestKit.h"

namespace {

using game::DontGiveUpManager;
using game::GameSetting;
using game::NeverGiveUpManager;
using game::OfferKeys;
using game::OfferTime;

// Gives each offer one catalogue row of 900 seconds and its own unlock level, 7 and 12. The loss
// counters are static members in memory and the marks are stored keys, so a test that loops over
// cases has to set both for every case.
class GiveUpOffersTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        auto& unlock = offertest::Config().tableLevelUnlockFeature;
        unlock.Level_unlock_DontGiveUp = 7;
        unlock.Level_unlock_NeverGiveUp = 12;
        catalogue().DontGiveUp = {
            offertest::Pack("DontGiveUp", "test.dontgiveup", 1.99f, 900, {{offertest::kGem, 300}})};
        catalogue().NeverGiveUp = {
            offertest::Pack("NeverGiveUp", "test.nevergiveup", 2.99f, 900, {{offertest::kGem, 200}})};
    }
    // What the lose popup counts for a loss of `level`.
    static void Lose(int level) { game::GameLoseController::CountLossForOffers(level); }
};

// An opening uses up the counters, so every sequence starts from zero: after the opening at step
// 3, the levels 11, 12, 13 and 14 make up the four spread losses. That is also why each step asks
// only once for the automatic opening.
TEST_F(GiveUpOffersTest, TheLossSequenceOpensTheOfferAtTheFirstLossThenAtRepeatsOrSpreadLosses) {
    struct Step {
        int lostLevel;
        bool opens;
    };
    // The first loss opens; one more loss of that level does not, a second one does; then four losses,
    // each of a level other than the one lost before, open it too.
    const Step steps[] = {{10, true},  {10, false}, {10, true}, {11, false},
                          {12, false}, {13, false}, {14, true}};
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++n);
        Lose(step.lostLevel);
        EXPECT_EQ(DontGiveUpManager::CanAutoShowPopup(), step.opens);
        if (step.opens) {
            EXPECT_EQ(GameSetting::streakLoseDontGiveUp1, 0);
            EXPECT_EQ(GameSetting::streakLoseDontGiveUp2, 0);
            EXPECT_EQ(DontGiveUpManager::GetTimeCountDown(), 900) << "each opening starts the period again";
            EXPECT_TRUE(DontGiveUpManager::CanShowButton());
        }
    }
    // The sequence opened the offer three times, yet the mark reads 1: it is a flag and not a
    // count.
    EXPECT_EQ(Int("DontGiveUp_showed"), 1);
}

TEST_F(GiveUpOffersTest, BelowItsLevelNothingOpensAndTheButtonNeverArms) {
    SetLevel(6);
    // A first loss would open the offer at an unlocked level, so only level 6 against the required
    // 7 keeps it closed.
    Lose(6);
    EXPECT_FALSE(DontGiveUpManager::CanAutoShowPopup());
    SetLevel(30);
    EXPECT_FALSE(DontGiveUpManager::CanShowButton()) << "the button does not arm a period";
    EXPECT_FALSE(OfferTime::IsSet(DontGiveUpManager::kTimeKey));
}

// Values 2 to 6 pick the row one below them, so 2 gives row 1 and 6 gives row 5. Values 0 and 1,
// and those out of range such as 7 and -1, fall back on row 0. The IDs from 100 up tell which row
// came back.
TEST_F(GiveUpOffersTest, TheWayALevelWasLostPicksTheRewardRow) {
    auto& rows = offertest::Config().tableRewardDontGiveUp.datas;
    rows.clear();
    for (int i = 0; i < 6; ++i) {
        game::ItemRewardDontGiveUp row;
        row.ID = 100 + i;
        row.Rewards = {game::GameRewardItem::CreateNew(offertest::kCoin, 100 * (i + 1), 0)};
        rows.push_back(row);
    }
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3},
                                         {5, 4}, {6, 5}, {7, 0}, {-1, 0}};
    for (auto [typeLose, row] : cases) {
        SCOPED_TRACE(typeLose);
        DontGiveUpManager::typeLose = typeLose;
        ASSERT_NE(DontGiveUpManager::dataReward(), nullptr);
        EXPECT_EQ(DontGiveUpManager::dataReward()->ID, 100 + row);
    }
    // Value 6 now asks for row 5 of a list of 3. The answer is null and not row 0: the fallback
    // covers unknown values, not missing rows.
    rows.resize(3);
    DontGiveUpManager::typeLose = 6;
    EXPECT_EQ(DontGiveUpManager::dataReward(), nullptr);
    Lose(10);
    EXPECT_FALSE(DontGiveUpManager::CanAutoShowPopup()) << "a missing reward row closes the offer";
}

TEST_F(GiveUpOffersTest, ABuyOnTheMapEndsThePeriodAndElsewhereOnlyMarksItBought) {
    Lose(10);
    ASSERT_TRUE(DontGiveUpManager::CanAutoShowPopup());
    DontGiveUpManager::SaveData();
    EXPECT_EQ(Int("DontGiveUp_purchased"), 1);
    EXPECT_TRUE(DontGiveUpManager::CanShowButton()) << "without the map's buttons the period runs on";
    opener().InitUIMapButtons();
    Frame();
    // The same call as before, now with the map's buttons present, so their presence alone makes
    // the difference between marking the purchase and ending the period.
    DontGiveUpManager::SaveData();
    EXPECT_FALSE(DontGiveUpManager::CanShowButton());
    EXPECT_EQ(DontGiveUpManager::GetTimeCountDown(), 0);
}

TEST_F(GiveUpOffersTest, NeverGiveUpNeedsMoreThanAHundredCoinsAndClosesOnceDontGiveUpWasShown) {
    game::DataManager* data = game::DataManager::GetInstance();
    struct Case {
        int coins, streak;
        bool opens;
    };
    // The first two cases each miss one limit by one, 100 coins or a streak of 2; the third meets
    // both.
    for (const Case c : {Case{100, 3, false}, Case{101, 2, false}, Case{101, 3, true}}) {
        // Joins both values into one number for the failure text: 1003, 1012 and 1013.
        SCOPED_TRACE(c.coins * 10 + c.streak);
        for (const char* key : {"NeverGiveUp_first_show", "NeverGiveUp_showed"}) OfferKeys::Set(key, 0);
        OfferTime::Clear(NeverGiveUpManager::kTimeKey);
        const int have = data->GetWorldmapCoin(GameSetting::IDWorldMap);
        // Adds the difference, which is negative when she holds more, so that the balance ends at
        // exactly the case's coins.
        data->AddWorldmapCoin(GameSetting::IDWorldMap, c.coins - have, "test", "test",
                              game::TYPE_ECONOMY::FORCESET, false);
        GameSetting::streakLoseNeverGiveUp = c.streak;
        EXPECT_EQ(NeverGiveUpManager::CanAutoShowPopup(), c.opens);
        EXPECT_EQ(NeverGiveUpManager::CanShowButton(), c.opens) << "armed by its first opening only";
        // Only an opening uses up the streak; a refused one leaves it to go on counting.
        EXPECT_EQ(GameSetting::streakLoseNeverGiveUp, c.opens ? 0 : c.streak);
    }
    // The last case left this offer running, so the other offer's mark alone is what hides the
    // button.
    OfferKeys::Set("DontGiveUp_showed", 1);
    EXPECT_FALSE(NeverGiveUpManager::CanShowButton());
}

}  // namespace
