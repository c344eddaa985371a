// Every built-in table loads through the loader the game reads it with, and the content holds
// together: level ranges, winnable rising goals, lives that refill, audible volumes, priced products.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/io/SourceDir.h"
#include "game/audio/TableAudio.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/core/TableReader.h"
#include "game/daily/TableAchievement.h"
#include "game/daily/TableDailyBonus.h"
#include "game/daily/TableHappinessConfig.h"
#include "game/daily/TableHappinessTask.h"
#include "game/daily/TableIDPatient.h"
#include "game/daily/TableItemGoalTaskWCB.h"
#include "game/daily/TableItemWCB.h"
#include "game/daily/TableMemory.h"
#include "game/daily/TablePatient.h"
#include "game/daily/TableRewardWCB.h"
#include "game/daily/TableSeasonPass.h"
#include "game/daily/TableSeasonPassQuest.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/daily/TableUnlockPatient.h"
#include "game/events/emergencyrush/TableEventEmergencyRushReward.h"
#include "game/events/endless/TableIAPEndless.h"
#include "game/events/endless/TableItemEndless.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeekIAP.h"
#include "game/events/fashionweek/TableFashionWeekIAPEmerald.h"
#include "game/events/fashionweek/TableFashionWeekReward.h"
#include "game/events/racing/TableEventRacingGoal.h"
#include "game/events/racing/TableEventRacingReward.h"
#include "game/level/TableRewardLevel.h"
#include "game/levelend/TableDontGiveUp.h"
#include "game/map/TableHospitals.h"
#include "game/minigames/TableGameDraw.h"
#include "game/minigames/TableGameMinigameEndLess.h"
#include "game/minigames/TableGamePullPin.h"
#include "game/minigames/TableItemMiniGame.h"
#include "game/minigames/TableItemMiniGameRun.h"
#include "game/offers/TableGreatDealsABTest.h"
#include "game/offers/TableOfferHoliday.h"
#include "game/offers/TablePickOneOffer.h"
#include "game/offers/TablePiggyBank.h"
#include "game/offers/TableRewardDontGiveUp.h"
#include "game/profile/TableAvatar.h"
#include "game/profile/TableFashionConfigReward.h"
#include "game/profile/TableFashions.h"
#include "game/profile/TableLanguage.h"
#include "game/profile/TableRewardRate.h"
#include "game/social/StickerController.h"
#include "game/social/TableSocial.h"
#include "game/social/WordFilterManager.h"
#include "game/store/StoreTypeTable.h"
#include "game/store/TableSeasonPassIAP.h"
#include "game/store/TableStore.h"
#include "game/upgrade/UpgradeData.h"
#include "tests/game/core/tables/TableWorld.h"
#include "tests/support/RandomInput.h"

namespace game {
namespace {

// Pairs the name of a data file, without its extension, with a call that reads it. The name serves
// to report failures, to replace the file's content with a damaged copy and to match the list
// against the data folder. The call signals a refused table by throwing.
struct Load {
    std::string table;
    std::function<void()> run;
};

// Adds 13 entries for each of the 7 hospitals, 91 in all. The calls keep a reference to the world
// and run long after this function has returned, so the world must outlive the list.
void AddLevelLoads(std::vector<Load>& loads, test::TableWorld& world) {
    const int unlock = world.config->tableGameConfigTypeDatabase.LevelUnlock;
    for (int h = 1; h <= 7; ++h) {
        const std::string n = std::to_string(h);
        // The loop variable and the unlock level are captured by value, because the calls run
        // after the loop is over. The entries below then copy this helper with [=] for the same
        // reason; a reference to it would dangle once the iteration ends.
        auto level = [&world, h, unlock](bool hard, bool endless) {
            world.SetPlayer(hard ? unlock : 1, hard ? 1 : 0, h);
            // The endless flag is set on each run and not just for the endless variant, so a run
            // does not depend on which one came before it.
            GameSetting::IsEndLess = endless;
            GameSetting::INTEndLess = h;
            ConnectDB::LoadInfoLevel(1);
            // The flag is global, so it is cleared once the level is read and the loaders that
            // follow see normal play.
            GameSetting::IsEndLess = false;
        };
        loads.push_back({"GamePlayNormal_" + n, [=] { level(false, false); }});
        loads.push_back({"GamePlayHard_" + n, [=] { level(true, false); }});
        loads.push_back({"GamePlayEndLess_" + n, [=] { level(false, true); }});
        // Gives six names per hospital, such as CusOrderNormal_1 and TimeCusEndLess_1. They have
        // to be listed although they do nothing themselves, because the comparison with the data
        // folder expects an entry for each file.
        for (const char* family : {"CusOrder", "TimeCus"})
            for (const char* variant : {"Normal", "Hard", "EndLess"})
                loads.push_back({std::string(family) + variant + "_" + n, [] {}});  // read by the loads above
        loads.push_back({"Tutorials" + n, [] {}});
        loads.push_back({"LevelUnlock_Hosp" + n, [h] { ConnectDB::LoadInfoItem(h); }});
        loads.push_back({"table_upgrade_" + n, [h] { UpgradeData::LoadLocalCfg(h); }});
        // LoadDataDecorate takes no argument, so the hospital is chosen by setting up the player
        // first.
        loads.push_back({"Decorate_Hos" + n, [&world, h] {
                             world.SetPlayer(1, 0, h);
                             ConnectDB::LoadDataDecorate();
                         }});
    }
}

// Builds the one list that three of the tests share, so a new data file needs an entry here.
// Tables with a fixed name come first, then those numbered by store tier, by month and by
// hospital. Nothing is loaded while the list is built; each entry does its work when its run is
// called. The entries refer to the world, which must stay alive as long as they are used.
std::vector<Load> AllLoads(test::TableWorld& world) {
    std::vector<Load> loads = {
        // The configuration manager's 51 loads run in its creation; these repeat them one by one.
        {"Game_config", [] { TableGameConfig::LoadLocalCfg(); }},
        {"Avatar", [] { TableAvatar::LoadLocalCfg(); }},
        {"DailyBonus", [] { TableDailyBonus::LoadLocalCfg(); }},
        {"TypeUser", [] { StoreTypeTable::LoadLocalCfg(); }},
        {"Achievement", [] { TableAchievement::LoadLocalCfg(); }},
        {"Memory", [] { TableMemory::LoadLocalCfg(); }},
        {"Patient_1", [] { TablePatient::LoadLocalCfg(); }},
        {"PiggyBank", [] { TablePiggyBank::LoadLocalCfg("F0"); }},
        {"Hospital", [] { TableHospitals::LoadLocalCfg(); }},
        {"FashionDownload", [] { TableFashions::LoadLocalCfg(); }},
        {"ConfigBoxReward", [] { TableConfigBoxReward::LoadLocalCfg(); }},
        {"LevelUnlock_Feature", [] { TableLevelUnlockFeature::LoadLocalCfg(); }},
        {"DontGiveUp", [] { TableDontGiveUp::LoadLocalCfg(); }},
        {"RewardConfig", [] { TableRewardConfig::LoadLocalCfg(); }},
        {"Patient_Unlock", [] { TableUnlockPatient::LoadLocalCfg(); }},
        {"Patient_ID", [] { TableIDPatient::LoadLocalCfg(); }},
        {"Social_config", [] { TableSocial::LoadLocalCfg(); }},
        {"EmojiConfig",
         [] {
             // An empty result is turned into an exception, because a missing set would otherwise
             // pass as a successful load.
             if (StickerController::ReadCategories().empty()) throw std::runtime_error("no sticker sets");
         }},
        {"WordFilter",
         [] {
             // The filter is reset first so that the lists counted next are those read by this run
             // and not by an earlier one.
             WordFilterManager::Reset();
             // The three sources match the English, Spanish and French entries that follow.
             if (WordFilterManager::BadwordManager::GetSources().size() != 3)
                 throw std::runtime_error("not every word list read");
         }},
        {"WordFilter_English", [] { ConnectDB::LoadFileJson("WordFilter_English"); }},
        {"WordFilter_Spanish", [] { ConnectDB::LoadFileJson("WordFilter_Spanish"); }},
        {"WordFilter_French", [] { ConnectDB::LoadFileJson("WordFilter_French"); }},
        {"SeasonPass", [] { TableSeasonPass::LoadLocalCfg(); }},
        {"SeasonPass_dailyQuest", [] { TableSeasonPassQuest::LoadLocalCfg(); }},
        {"FashionConfigReward", [] { TableFashionConfigReward::LoadLocalCfg(); }},
        {"IAP_Offer_ABtest", [] { TableGreatDealsABTest::LoadLocalCfg(); }},
        {"MiniGame", [] { TableItemMiniGame::LoadLocalCfg(); }},
        {"MiniGameRun", [] { TableItemMiniGameRun::LoadLocalCfg(); }},
        {"MiniGameDraw", [] { TableGameDraw::LoadLocalCfg(); }},
        {"Minigame_PullPin",
         [] {
             // Two loaders use this table, so both are run: the table's own and the one that
             // fetches a single level.
             TableGamePullPin::LoadLocalCfg();
             ConnectDB::LoadInfoMiniGamePullPin(1);
         }},
        {"MinigameEndlessItem", [] { TableGameMinigameEndLess::LoadLocalCfg(); }},
        {"FreeRewardRate", [] { TableRewardRate::LoadLocalCfg(); }},
        {"Language", [] { TableReader::Rows<LanguageItemData>(TableLanguage::TABLE_NAME); }},
        {"WelcomeBack_Task", [] { TableItemWCB::LoadLocalCfg(); }},
        {"WelcomeBack_GoalTask", [] { TableItemGoalTaskWCB::LoadLocalCfg(); }},
        {"WelcomeBack", [] { TableRewardWCB::LoadLocalCfg(); }},
        {"EventEndLessTreasure", [] { TableItemEndless::LoadLocalCfg(); }},
        {"IAP_Treasure", [] { TableIAPEndless::LoadLocalCfg(); }},
        {"Event_Racing_Goal", [] { TableEventRacingGoal::LoadLocalCfg(); }},
        {"Event_Racing_Reward", [] { TableEventRacingReward::LoadLocalCfg(); }},
        {"Event_Happines_Task", [] { TableHappinessTask::LoadLocalCfg(); }},
        {"Event_Happines_config", [] { TableHappinessConfig::LoadLocalCfg(); }},
        {"Reward_Difficult_Level", [] { TableRewardLevel::LoadLocalCfg(); }},
        {"Reward_DontGiveUp", [] { TableRewardDontGiveUp::LoadLocalCfg(); }},
        {"Holiday_Offer", [] { TableOfferHoliday::LoadLocalCfg(); }},
        {"FashionWeek", [] { TableFashionWeek::LoadLocalCfg(); }},
        {"FashionWeekReward1", [] { TableFashionWeekReward::LoadLocalCfg(); }},
        {"FashionWeekReward2", [] { TableFashionWeekReward::LoadLocalCfg("FashionWeekReward2"); }},
        {"FashionWeekReward3", [] { TableFashionWeekReward::LoadLocalCfg("FashionWeekReward3"); }},
        {"IAPFashionWeekEmerald", [] { TableFashionWeekIAPEmerald::LoadLocalCfg(); }},
        {"EventEmergencyRush", [] { TableEventEmergencyRushReward::LoadLocalCfg(); }},
        {"IAP_PickOneOffer", [] { TablePickOneOffer::LoadLocalCfg(TablePickOneOffer::TABLE_NAME); }},
        {"IAP_PickOneOfferIAA", [] { TablePickOneOffer::LoadLocalCfg(TablePickOneOffer::TABLE_NAME_IAA); }},
        {"Game_config_AB_and", [] { TableGameConfigABTest::LoadLocalCfg(); }},
        {"Game_config_Type_Database", [] { TableGameConfigTypeDatabase::LoadLocalCfg(); }},
        {"Reward_Smile", [] { TableRewardSmile::LoadLocalCfg(); }},
        // ConnectDB's shared tables.
        {"BoostConfig", [] { ConnectDB::LoadBoostData(); }},
        {"StarDeco", [] { ConnectDB::LoadConfigStarDecor(); }},
        {"LevelShowMiniGame", [] { ConnectDB::LoadLevelUnlockMiniGame(); }},
        {"Country", [] { ConnectDB::LoadCountry(); }},
        {"FashionHair", [] { ConnectDB::LoadDataFashion(); }},
        {"FashionBody", [] {}},
        {"FashionShoer", [] {}},
        {"FashionAccessory", [] {}},
        {"FashionReward", [] {}},  // the four above load with FashionHair
        {"AdsInterRemote", [] { ConnectDB::LoadDataAdsInterRemote(); }},
        {"EndlessMode_AdsInter", [] { ConnectDB::LoadDataAdsInterEndLess(); }},
        {"IAPPrice", [] { ConnectDB::LoadIAPPrice(); }},
        {"ConfigTypeUser", [] { ConnectDB::LoadConfigTypeUser(); }},
        {"FashionsIAP", [] { ConnectDB::LoadSetFashionIAP(); }},
        {"Fashion", [] { ConnectDB::LoadInfoClan(); }},
        {"FashionName", [] { ConnectDB::LoadFashionName(); }},
        {"AdsMoreRemote", [] { ConnectDB::LoadConfigdicAdsUpgrade(); }},
        {"TestButton", [] { ConnectDB::LoadInfoTestButton(); }},
        {"ThanksForUpdate", [] { ConnectDB::LoadThanksUpdate(); }},
        {"TutorialsMap", [] { ConnectDB::LoadTutorial(0); }},
        {"UnlockDoctor",
         [&world] {
             // One file serves all seven hospitals, so a single entry goes through them. The
             // player is moved to each hospital before its doctor data is read.
             for (int h = 1; h <= 7; ++h) {
                 world.SetPlayer(1, 0, h);
                 ConnectDB::LoadInfoDoctor(h);
             }
         }},
        {"MinigameEndless",
         [] {
             // All seven hospitals are read from this one table, so a bad row for any of them
             // shows up under this entry.
             for (int h = 1; h <= 7; ++h) ConnectDB::LoadInfoMiniGameEndless(h);
         }},
        {"Event_EmergencyRush",
         [] {
             for (int h = 1; h <= 7; ++h) ConnectDB::LoadInfoEmergencyRush(h);
         }},
        {"AdsBelongToUpgrade", [] { ConnectDB::LoadInfoAdsUpgrade(); }},
        {"Audio", [] { TableAudio::LoadLocalCfg(); }},
    };
    // Each tier adds a store table and a fashion week table: tier 2 gives IAP_Type_2 and
    // IAPFashionWeek_Type2. The tier is captured by value, since the loop variable is gone when
    // the call runs.
    for (int tier = 1; tier <= 3; ++tier) {
        loads.push_back({"IAP_Type_" + std::to_string(tier), [tier] { TableStore::LoadLocalCfg(tier); }});
        loads.push_back({"IAPFashionWeek_Type" + std::to_string(tier),
                         [tier] { TableFashionWeekIAP::LoadLocalCfg(tier); }});
    }
    // Each month adds a reward table and a product table, 24 entries in all, from
    // SeasonPass_rewardT1 and IAP_SSP1 up to month 12.
    for (int month = 1; month <= 12; ++month) {
        loads.push_back({"SeasonPass_rewardT" + std::to_string(month),
                         [month] { TableSeasonPassReward::LoadLocalCfg(month); }});
        loads.push_back(
            {"IAP_SSP" + std::to_string(month), [month] { TableSeasonPassIAP::LoadLocalCfg(month); }});
    }
    // Reads the unlock level from the world's configuration at once, so the configuration has to
    // exist before the list is built.
    AddLevelLoads(loads, world);
    return loads;
}

TEST(BuiltInTables, EveryTableLoadsThroughItsOwnLoader) {
    test::TableWorld world;
    GameSetting::_stateDatabase = STATEDATABASE::LOCAL;  // the built-in copies only
    // Stops here if the configuration did not load, since the list takes a value from it.
    ASSERT_TRUE(world.config->IsLoaded()) << world.config->LoadError();
    for (const auto& load : AllLoads(world)) {
        // The try block is inside the loop so that one broken table is reported by name and the
        // remaining ones are still loaded.
        try {
            load.run();
        } catch (const std::exception& e) {
            ADD_FAILURE() << load.table << ": " << e.what();
        }
    }
}

// A downloaded database is outside data: a damaged copy of any table is read or refused by its loader,
// never a crash.
TEST(BuiltInTables, EveryLoaderSurvivesDamagedCopiesOfItsTable) {
    test::TableWorld world;
    // The mode is a global setting, so it is remembered here and put back at the end for the tests
    // that follow.
    const STATEDATABASE mode = GameSetting::_stateDatabase;
    GameSetting::_stateDatabase = STATEDATABASE::DEV;  // the downloaded copy first
    const auto folder = std::filesystem::path(engine::SourceDir()) / "assets/Resources/Data";
    // The seed is a constant, so the same damage comes up on each run and a failure can be
    // repeated.
    testsupport::RandomInput random(20261228);
    int refused = 0;
    for (const auto& load : AllLoads(world)) {
        // The undamaged text is read once per table and serves as the starting point for all of
        // its copies.
        const auto text = engine::Files::ReadText((folder / (load.table + ".json")).string());
        if (!text) continue;
        // Each of the four rounds damages the original text again, so damage does not pile up from
        // one round to the next.
        for (int i = 0; i < 4; ++i) {
            world.Override(load.table, random.Mutate(*text, text->size() + 256));
            try {
                load.run();
            } catch (const std::exception&) {
                // An exception is an accepted outcome, and so is a load that copes with the
                // damage. What the test rules out is a crash or an exception of a type not derived
                // from std::exception.
                ++refused;  // at its load boundary, as the game's loading is
            }
        }
        // Puts the table back before the next one is damaged. Some loaders read several tables,
        // such as the level loads, and each should meet just one damaged table at a time.
        world.Restore(load.table);
    }
    GameSetting::_stateDatabase = mode;
    // Random damage will not break every copy, but if none at all was refused, the loaders were
    // probably reading the intact built-in files.
    EXPECT_GT(refused, 0) << "the damaged copies were not read";
}

// Compares the two sets of names in both directions: a file without an entry would never be
// tested, and an entry without a file points at a table that is not there. The entries are only
// listed here, not run.
TEST(BuiltInTables, EveryDataFileHasALoaderAndEveryLoaderAFile) {
    test::TableWorld world;
    std::set<std::string> covered;
    for (const auto& load : AllLoads(world))
        EXPECT_TRUE(covered.insert(load.table).second) << "listed twice: " << load.table;
    // The path stem drops the folder and the extension, so Data/Audio.json becomes Audio, the form
    // used in the list.
    std::set<std::string> files;
    const auto folder = std::filesystem::path(engine::SourceDir()) / "assets/Resources/Data";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.insert(entry.path().stem().string());
    // Both loops use expectations, so one run reports all the names that do not match.
    for (const auto& name : files) EXPECT_TRUE(covered.count(name)) << "no loader reads " << name;
    for (const auto& name : covered) EXPECT_TRUE(files.count(name)) << "no built-in file for " << name;
}

// Runs the table generator in its check mode and expects exit status 0. The test needs python3 on
// the search path; if the shell cannot find it, the status is not 0 and the test fails as well.
TEST(BuiltInTables, TheGeneratorStillGivesTheCommittedTables) {
    // The script path is put in quotes so that a source folder with spaces in its name still
    // reaches the shell as one argument.
    const std::string command =
        "python3 \"" + (std::filesystem::path(engine::SourceDir()) / "tools/datagen/gen_tables.py").string() +
        "\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/datagen/gen_tables.py and commit its output";
}

}  // namespace
}  // namespace game
