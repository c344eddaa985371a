/*
 * Checks the settings that GameSetting keeps: the current hospital, values held on the device,
 * values held in the synced model, and the helpers that compute from them. Many tests write
 * through one path and read through another, for example setting a property and then reading the
 * key in Prefs, so that the key and the place of storage are checked as well as the value.
 * GameSetting and Prefs are static, so a test starts from the state that RulesWorld prepares and a
 * value set early still counts later in it.
 */
#include <string>

#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManagerEvent.h"
#include "game/data/DataUtils.h"
#include "game/services/CheatQA.h"
#include "tests/game/core/rules/RulesWorld.h"

namespace game {
namespace {

using rulestest::RulesWorld;

class GameSettingStorageTest : public RulesWorld {
protected:
};

TEST_F(GameSettingStorageTest, TheCurrentHospitalDefaultsToTheHighestUnlockedUpToSeven) {
    // Nine unlocked hospitals are more than the seven that can be chosen, so the default is cut to
    // 7.
    world(1).HospitalUnlocked(9);
    EXPECT_EQ(GameSetting::IDHospital(), 7);
    GameSetting::IDHospital(9);  // outside 1..7: refused, nothing stored
    EXPECT_EQ(GameSetting::IDHospital(), 7);
    EXPECT_FALSE(engine::Prefs::HasKey("CurrentHosp"));
    GameSetting::IDHospital(3);
    EXPECT_EQ(GameSetting::IDHospital(), 3);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentHosp"), 3);

    // The choice of 3 is stored by now and would hide the default, so the next part begins with a
    // new world.
    Fresh();
    world(1).HospitalUnlocked(4);
    EXPECT_EQ(GameSetting::IDHospital(), 4);
    EXPECT_FALSE(engine::Prefs::HasKey("CurrentHosp"));  // reading stores nothing

    // An endless-event level plays in its own hospital; an endless minigame does not count as one.
    GameSetting::INTEndLess = 6;
    GameSetting::IsEndLess = true;
    EXPECT_EQ(GameSetting::IDHospital(), 6);
    GameSetting::isMiniEndLess = true;
    EXPECT_EQ(GameSetting::IDHospital(), 4);
}

// The stored choice is kept between reads; every way the store can change it must show at once.
TEST_F(GameSettingStorageTest, TheCurrentHospitalFollowsEveryChangeOfTheStore) {
    world(1).HospitalUnlocked(4);
    struct Case {
        const char* what;
        // A plain function pointer, which a lambda converts to only if it captures nothing, so the
        // changes work through static calls alone.
        void (*change)();
        int expected;
    };
    // The rows run in order on one store and build on each other. Neighbouring rows expect
    // different values, so an old value that was kept by mistake fails at once. Without a usable
    // number the answer is 4, the highest unlocked hospital; the text "6" is one such case, as it
    // is not stored as an int.
    const Case cases[] = {
        {"set through GameSetting", [] { GameSetting::IDHospital(3); }, 3},
        {"written straight to the store", [] { engine::Prefs::SetInt("CurrentHosp", 5); }, 5},
        {"deleted", [] { engine::Prefs::DeleteKey("CurrentHosp"); }, 4},
        {"written again", [] { engine::Prefs::SetInt("CurrentHosp", 2); }, 2},
        {"stored as another type", [] { engine::Prefs::SetString("CurrentHosp", "6"); }, 4},
        {"written once more", [] { engine::Prefs::SetInt("CurrentHosp", 6); }, 6},
        {"everything deleted", [] { engine::Prefs::DeleteAll(); }, 4},
    };
    for (const Case& c : cases) {
        // This read gives GameSetting a value to keep. Without it, the read after the change would
        // be a first read and could not show a stale value.
        EXPECT_GE(GameSetting::IDHospital(), 1) << "a read before the change";
        c.change();
        EXPECT_EQ(GameSetting::IDHospital(), c.expected) << c.what;
    }
    // A choice is stored and read before the store is swapped, so that there is something to
    // forget.
    GameSetting::IDHospital(5);
    EXPECT_EQ(GameSetting::IDHospital(), 5);
    engine::Prefs::UseMemory();
    world(1).HospitalUnlocked(4);
    EXPECT_EQ(GameSetting::IDHospital(), 4) << "a fresh store holds no choice";
}

TEST_F(GameSettingStorageTest, DeviceLocalPropertiesReadTheirDefaultsAndStayOutOfTheSync) {
    EXPECT_EQ(GameSetting::idMC(), 1);
    EXPECT_EQ(GameSetting::DifficultLevel(), 1);
    EXPECT_EQ(GameSetting::DifficultLevelComplete(), 1);
    EXPECT_EQ(GameSetting::BackGroundMiniGameRunner(), 1);
    EXPECT_EQ(GameSetting::RankMinigameRun(), 0);
    EXPECT_EQ(GameSetting::TutDraw(), 0);
    EXPECT_EQ(GameSetting::Open_Avatar(), 0);
    EXPECT_EQ(GameSetting::streakWinRate(), 0);

    GameSetting::DifficultLevel(3);
    GameSetting::streakWinRate(2);
    GameSetting::Open_Avatar(1);
    EXPECT_EQ(engine::Prefs::GetInt("DifficultLevel"), 3);
    EXPECT_EQ(engine::Prefs::GetInt("streakWinRate"), 2);
    EXPECT_EQ(GameSetting::Open_Avatar(), 1);
    // Three properties have been written, yet none of them may ask for a sync.
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());

    // The first number is what is set, the second what ends up stored: 5 is kept, while 6 and 9
    // fall back to 1.
    const std::pair<int, int> skins[] = {{5, 5}, {6, 1}, {1, 1}, {9, 1}};
    for (const auto& [set, stored] : skins) {
        GameSetting::idMC(set);
        EXPECT_EQ(engine::Prefs::GetInt("SkinMC"), stored) << set;
    }
}

TEST_F(GameSettingStorageTest, StoreBackedPropertiesAreSavedAndLogged) {
    int segmentChanges = 0;
    static int key;
    Delegate<> counter(this, &key, [&] { ++segmentChanges; });
    DataManagerEvent::onTypeUserChange += counter;
    GameSetting::TotalBuyIAP(4.99f);
    // The event is static and the handler refers to a local variable, so it has to come off before
    // the test returns.
    DataManagerEvent::onTypeUserChange -= counter;
    EXPECT_EQ(segmentChanges, 1);
    EXPECT_FLOAT_EQ(model().iap.TotalBuyIAP(), 4.99f);
    EXPECT_FLOAT_EQ(GameSetting::TotalBuyIAP(), 4.99f);

    GameSetting::CountAdsReward(3);
    // Reading the model directly shows that the value is kept there under its own name and not
    // just held by GameSetting.
    EXPECT_EQ(model().common.GetInt("CountAdsReward"), 3);
    EXPECT_TRUE(DataSyncUtils::IsNeedSync());
}

TEST_F(GameSettingStorageTest, UpdateTestComparesVersionsPartByPart) {
    struct Case {
        const char* start;
        const char* current;
        bool updated;
    };
    // True needs a start version below 1.7.1 and a current one of at least 1.7.1, compared as
    // numbers part by part. 1.6.9 to 1.10.0 passes because 10 is above 7 in the second part, and
    // 1.7 counts as below 1.7.1. 1.7.0 to 1.7.0 fails because the current version is still too
    // low. A version that is empty or has letters in it gives false on either side.
    const Case cases[] = {
        {"1.7.0", "1.7.1", true},    {"1.7.1", "1.8.0", false},
        {"1.6.10", "1.7.1", true},  // "1610" read as one number is no version below 1.7.1
        {"1.10.0", "1.11.0", false}, {"1.6.9", "1.10.0", true},
        {"1.7.0", "1.7.0", false},   {"1.7", "1.7.1", true},
        {"1.7a.0", "1.8.0", false},  {"1.6.0", "x", false},
        {"", "1.8.0", false},        {"1.6.0", "", false},
    };
    for (const Case& c : cases) {
        DataUtils::SetString("StartVersion", c.start);
        DataUtils::SetString("CurrentVersion", c.current);
        EXPECT_EQ(GameSetting::CheckUserUpdate(), c.updated) << c.start << " -> " << c.current;
    }
}

TEST_F(GameSettingStorageTest, CountryTierIsTheFirstListHoldingTheCode) {
    EXPECT_EQ(GameSetting::CheckCountry("US"), 3);  // no table read yet
    // US is in the first and the third list, and the earlier one wins. A code in no list gets 3,
    // the same answer as before there was a table.
    ConnectDB::tblCountry = TableCountry{{"US", "JP"}, {"DE"}, {"VN", "US"}};
    const std::pair<const char*, int> cases[] = {{"US", 0}, {"JP", 0}, {"DE", 1},
                                                 {"VN", 2}, {"BR", 3}, {"", 3}};
    for (const auto& [code, tier] : cases) EXPECT_EQ(GameSetting::CheckCountry(code), tier) << code;
}

TEST_F(GameSettingStorageTest, SeasonalTimersCountToTheirTimesOnlyWhileAThemeIsOn) {
    // Seasonal times put the month first, so 03/10/2024 is the tenth of March.
    GameSetting::TimeEndUI = "03/10/2024 13:00:00";
    GameSetting::TimeStartUI = "03/10/2024 11:00:00";
    GameSetting::TimeEndWeather = "03/11/2024 12:00:00";
    GameSetting::TimeStartWeather = "2024/03/10 11:00:00";  // the stored format is not the seasonal one
    EXPECT_EQ(GameSetting::GetTimeCountDownRemoteUi(), -1);
    EXPECT_EQ(GameSetting::GetTimeStartRemoteUi(), -1);
    EXPECT_EQ(GameSetting::GetTimeCountDownRemoteWeather(), -1);

    // The times above stay as they were; setting this id is what makes them count.
    GameSetting::IDRemote = 1;
    EXPECT_EQ(GameSetting::GetTimeCountDownRemoteUi(), 3600);
    // The start was an hour ago, so the result is negative: from 12:00 back to 11:00 is -3600
    // seconds.
    EXPECT_EQ(GameSetting::GetTimeStartRemoteUi(), -3600);
    EXPECT_EQ(GameSetting::GetTimeCountDownRemoteWeather(), 86400);
    // Here -1 means that the text could not be read, as it begins with the year; it is not a start
    // one second ago.
    EXPECT_EQ(GameSetting::GetTimeStartRemoteWeather(), -1);
    GameSetting::TimeEndUI = "";
    EXPECT_EQ(GameSetting::GetTimeCountDownRemoteUi(), -1);
}

TEST_F(GameSettingStorageTest, WinStreakRewardTextShowsTheBonusOrAQuestionMark) {
    auto* text = engine::GameObject::Create("Reward")->AddComponent<engine::Text>();
    GameSetting::SetTextRewardWinStreakReward(text);
    EXPECT_EQ(text->text(), "+?%");
    model().currency.Streakreward(2.5f);
    GameSetting::SetTextRewardWinStreakReward(text);
    EXPECT_EQ(text->text(), "+2.5%");
    // A missing label is accepted and ignored.
    GameSetting::SetTextRewardWinStreakReward(nullptr);
    // Without the game configuration the streak is never offered.
    EXPECT_FALSE(GameSetting::CanShowButtonWinStreak());
    EXPECT_FALSE(GameSetting::CanShowPopupWinStreakReward());
}

TEST_F(GameSettingStorageTest, SmallHelpers) {
    EXPECT_EQ(GameSetting::TotalLevelHos(0), 0);
    EXPECT_EQ(GameSetting::GetExactFormat(2.5f), "2.5");
    // The float nearest to 0.1 is slightly larger, about 0.1000000015; the text is the short form
    // and not those digits.
    EXPECT_EQ(GameSetting::GetExactFormat(0.1f), "0.1");

    GameSetting::localPriceDictionary["hospital.gem01"] = "$0.99";
    EXPECT_EQ(GameSetting::getIAPPriceText("hospital.gem01"), "$0.99");
    // A product without a known price gives an empty text.
    EXPECT_EQ(GameSetting::getIAPPriceText("hospital.gem99"), "");
    GameSetting::localPriceDictionary.clear();

    DateTime t;
    EXPECT_FALSE(GameSetting::TryParseExactFormat("", t));
    // After a failed parse the time reads as MinValue.
    EXPECT_EQ(t, DateTimeUtils::MinValue());
    // The seasonal format is refused here: this parser takes the stored one, with the year first.
    EXPECT_FALSE(GameSetting::TryParseExactFormat("03/10/2024 12:00:00", t));
    ASSERT_TRUE(GameSetting::TryParseExactFormat(rulestest::kNow, t));
    // Parsing and printing use the same format, so the text comes back unchanged.
    EXPECT_EQ(GameSetting::ConvertTimeToString(t), rulestest::kNow);

    GameSetting::IDHospital(2);
    // The scene name is built from the current hospital, so 2 gives MapHos2.
    GameSetting::GetCurrentSceneMap();
    EXPECT_EQ(GameSetting::CurrentSceneMap, "MapHos2");

    // Filled by hand first, so that empty lists afterwards show that loading replaces the old
    // content and does not add to it.
    GameSetting::Group1 = {1, 2};
    GameSetting::List_ID_OrderMedicineStore = {3};
    GameSetting::LoadGroup();
    EXPECT_TRUE(GameSetting::Group1.empty());
    EXPECT_TRUE(GameSetting::List_ID_OrderMedicineStore.empty());

    GameSetting::SetNoticeMinigame("imgNoticeMinigame", 3);
    EXPECT_EQ(GameSetting::GetHasKey("imgNoticeMinigame"), 3);
    // A key that was never written reads as 0.
    EXPECT_EQ(GameSetting::GetHasKey("LevelShowMinigame"), 0);

    GameSetting::SaveOneSignalUserID("abc");
    EXPECT_EQ(engine::Prefs::GetString("onesignal_user_id"), "abc");
}

}  // namespace
}  // namespace game
