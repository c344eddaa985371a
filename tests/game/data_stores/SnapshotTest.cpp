// Applying a server snapshot: device-local keys survive, record maps are rewritten in the stored form,
// a bad snapshot changes nothing, and every store shows the new save afterwards.
#include <gtest/gtest.h>

#include "StoreTestKit.h"
#include "game/data/CredentialStore.h"

namespace {

using engine::Prefs;
using game::DataSyncUtils;
using storetest::StoreTest;

// Applies server snapshots through DataSyncUtils and compares the device's save before and after.
// A snapshot is a JSON object whose members are named like Prefs keys and mostly hold JSON as
// text. SaveData checks all of it, stages it in a file, replaces the old save, rewrites record
// maps and reloads the stores; the tests therefore look at both the stored text and the live
// stores. Further tests call the rewriting helpers directly and read the short summaries of a
// server save and of the local one.
class SnapshotTest : public StoreTest {
protected:
    // A save on this device: device-local keys and some progress.
    void SetUpLocalSave() {
        // This key, the two below and CurrentLevel belong to the device and must outlive any
        // snapshot.
        Prefs::SetInt("SyncUserId", 77);
        Prefs::SetString("SyncLastTime", "2024/03/09 10:00:00");
        Prefs::SetString("onesignal_token", "push-token");
        Prefs::SetInt("CurrentLevel", 12);
        // These two go through stores, which keep them in Prefs under "currency_i" and "common_s".
        // They are the progress a snapshot replaces.
        model().currency.SetInt("player_gem", 5);
        model().common.SetString("player_name", "Local");
    }
};

TEST_F(SnapshotTest, ReplacesTheSaveButKeepsThisDevicesKeys) {
    SetUpLocalSave();
    const std::string snapshot =
        R"({"currency_i":"{\"player_gem\":300}","SyncUserId":"999",)"
        R"("onesignal_token":"server-token","daily_task_i":"{\"x\":1}","world1_i":{"level":40}})";
    // The snapshot tries to overwrite two device keys, and sends SyncUserId as text where the
    // device holds a number, so a careless copy would change its type as well.
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));

    EXPECT_EQ(Prefs::GetInt("SyncUserId"), 77) << "type and value kept";
    EXPECT_EQ(Prefs::GetString("SyncLastTime"), "2024/03/09 10:00:00");
    EXPECT_EQ(Prefs::GetString("onesignal_token"), "push-token") << "a snapshot never overwrites device keys";
    // Neither CurrentLevel nor common_s is in the snapshot. The first survives as a device key
    // while the second is erased as part of the old save.
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 12);
    EXPECT_FALSE(Prefs::HasKey("daily_task_i")) << "never-logged categories are not stored either";
    EXPECT_FALSE(Prefs::HasKey("common_s")) << "the old save is gone";
    EXPECT_EQ(model().currency.CurrentGem(), 300) << "the stores were reloaded";
    // The name was stored in common_s, so the reloaded store falls back to the empty default.
    EXPECT_EQ(model().common.GetString("player_name"), "");
    EXPECT_EQ(manager().GetDataWorldmap(1).Level(), 40) << "a non-text member is stored as its JSON text";
}

TEST_F(SnapshotTest, AnInterruptedApplyIsFinishedAtTheNextStart) {
    SetUpLocalSave();
    ASSERT_TRUE(DataSyncUtils::SaveData(R"({"currency_i":"{\"player_gem\":300}"})"));
    // A completed apply removes its staged file; one left behind would be applied again at the
    // next start.
    EXPECT_FALSE(engine::Files::Exists(DataSyncUtils::PendingSnapshotPath())) << "nothing left staged";

    // As left by a kill halfway through storing: the snapshot staged, the old save partly erased.
    engine::Files::WriteText(DataSyncUtils::PendingSnapshotPath(), R"({"currency_i":"{\"player_gem\":77}"})");
    // With the stored currency gone, the gems read after the restart can come only from the staged
    // file.
    Prefs::DeleteKey("currency_i");
    // Drops the running DataManager, so the one created next goes through its start again, which
    // is where a staged snapshot is finished.
    engine::World::Reset();
    game::DataManager* restarted =
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    // 77 and not the 300 of the first apply: the staged snapshot was used. It has nothing to do
    // with the user id, which happens to be 77 too.
    EXPECT_EQ(restarted->m_DataCurrency().CurrentGem(), 77);
    EXPECT_FALSE(Prefs::HasKey("common_s"));
    EXPECT_EQ(Prefs::GetInt("SyncUserId"), 77);
    EXPECT_FALSE(engine::Files::Exists(DataSyncUtils::PendingSnapshotPath()));
}

// The array order is id, Unlock, ShowOption. [5,1,0] becomes id 5, Unlock 1, ShowOption 0, and
// IDOption, which an array of three does not carry, becomes 0.
TEST_F(SnapshotTest, DecorationArraysBecomeRecordObjects) {
    const std::string snapshot = R"({"decorate_hospital1":"{\"5\":[5,1,0],\"9\":\"[9,0,1]\",\"3\":[3,1]}",)"
                                 R"("decorate_world1":"{\"2\":[2,1,1]}","decorate_world1_i":"{\"7\":2}"})";
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));
    auto saved = Saved("decorate_hospital1");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["5"], (engine::Json{{"id", 5}, {"Unlock", 1}, {"ShowOption", 0}, {"IDOption", 0}}));
    // Record 9 arrived as text holding an array, and is read just like the plain array of record
    // 5.
    EXPECT_EQ((*saved)["9"]["ShowOption"], 1);
    EXPECT_FALSE(saved->contains("3")) << "a short array is skipped";
    EXPECT_TRUE(manager().GetItemDecorUnlock(1, 5));
    EXPECT_TRUE(manager().GetItemDeocoUnlock(1, 2)) << "world map decorations are rewritten too";
    // Only the "_i" suffix tells this store map from the record map of the same name, and it must
    // not be rewritten into records.
    EXPECT_EQ(Prefs::GetString("decorate_world1_i"), R"({"7":2})") << "a store map is stored unchanged";
}

TEST_F(SnapshotTest, DecorationOptionsOfAWorldMapNotOpenedHereAreKept) {
    // Only world map 1 exists on this device; the server save also has world map 3's options and records.
    const std::string snapshot = R"({"decorate_world3_i":"{\"5\":2}","decorate_world3":"{\"5\":[5,1,0]}"})";
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));
    // The options are stored although no store for world map 3 was open to receive them.
    EXPECT_EQ(Prefs::GetString("decorate_world3_i"), R"({"5":2})");
    EXPECT_TRUE(manager().GetItemDeocoUnlock(3, 5));
    // Asking for world map 3 after the apply gives a store that holds the options from the
    // snapshot.
    EXPECT_EQ(manager().GetDataWorldmap(3).dataDecorate.GetInt("5"), 2);

    // "two" is not a number, so the whole snapshot is refused. World map 3's options below survive
    // because the check comes before the erasing.
    EXPECT_FALSE(DataSyncUtils::SaveData(R"({"decorate_world4_i":"{\"5\":\"two\"}"})"))
        << "such a map is still checked before anything is erased";
    EXPECT_EQ(Prefs::GetString("decorate_world3_i"), R"({"5":2})");
}

TEST_F(SnapshotTest, RecordsAreKeyedByTheirOwnId) {
    // The record sits under "1" but says its id is 8, and the id wins: the result is keyed "8".
    auto rewritten =
        DataSyncUtils::GetDecorateNewDataJson("", R"({"1":{"id":8,"Unlock":1,"ShowOption":0,"IDOption":2}})");
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(*rewritten, R"({"8":{"id":8,"Unlock":1,"ShowOption":0,"IDOption":2}})");

    // Achievements need four fields: ID, Score, Level and RecommentState. Record 21 has three and
    // is left out, while the rest of the map is still converted.
    auto achievements = DataSyncUtils::GetAchievementNewDataJson("", R"({"20":[20,300,2,0],"21":[21,5,1]})");
    ASSERT_TRUE(achievements);
    EXPECT_EQ(*achievements, R"({"20":{"ID":20,"Score":300,"Level":2,"RecommentState":0}})");

    // The four fields of an upgrade array are id, lvl, eff and effgp, in that order.
    auto upgrades = DataSyncUtils::GetUpgradeNewDataJson("", R"({"4":[4,3,10,1]})");
    EXPECT_EQ(*upgrades, R"({"4":{"id":4,"lvl":3,"eff":10,"effgp":1}})");

    // A short array costs only its own record, but each of these voids the whole map: text that is
    // not JSON, a list at the top, a key that is not a number, a field that is not a number, and a
    // record that is neither array nor object.
    for (const char* bad : {"not json", "[1,2]", R"({"x":[1,1,1]})", R"({"1":[1,"one",0]})", R"({"1":5})",
                            R"({"1":"{broken"})"})
        EXPECT_FALSE(DataSyncUtils::GetDecorateNewDataJson("", bad)) << bad;
}

TEST_F(SnapshotTest, AnInvalidSnapshotLeavesEverythingUntouched) {
    SetUpLocalSave();
    // Taken after the local save is laid down, as the reference each refused snapshot is compared
    // with.
    const std::string before = DataSyncUtils::ToJson();
    // Each entry is wrong in its own way. The third pairs a valid currency_i with a bad
    // decoration, so it shows that the good part is not stored ahead of the bad one.
    const char* invalid[] = {
        "not json",
        "[1,2,3]",
        R"({"currency_i":"{\"player_gem\":1}","decorate_hospital2":"{\"1\":[1,\"x\",0]}"})",
        R"({"common_i":"{\"a\":\"text\"}"})",
        R"({"currency_s":"not a map"})",
        R"({"achievement":"{\"1\":{\"ID\":\"one\"}}"})",
    };
    for (const char* snapshot : invalid) {
        // A new capture per snapshot, so the error counted below was logged for this one.
        engine::LogCapture log;
        EXPECT_FALSE(DataSyncUtils::SaveData(snapshot)) << snapshot;
        EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << snapshot;
        EXPECT_EQ(DataSyncUtils::ToJson(), before) << snapshot;
        // Checks the live store as well as the saved text: the gems stay at 5 and do not become
        // the 1 of the third snapshot.
        EXPECT_EQ(model().currency.CurrentGem(), 5);
        EXPECT_EQ(Prefs::GetInt("SyncUserId"), 77);
    }
    // Kept out of the loop because no error log is expected for empty text, only that it is
    // refused.
    EXPECT_FALSE(DataSyncUtils::SaveData("")) << "an empty snapshot does nothing";
    EXPECT_EQ(DataSyncUtils::ToJson(), before);
}

TEST_F(SnapshotTest, EveryStoreShowsTheSnapshotAfterwards) {
    model().social.teamName("old team");
    model().eventEmergencyRush.SetInt("score", 3);
    model().fashion.SetData(1, {{0, 1, 1, 1, 0, 0}});
    // This reference is held across the apply on purpose. The stores have to be reloaded in place;
    // replacing the objects would leave a holder like this one with the old save.
    game::DataHospital& keptHospital = manager().GetDataHospital(3);
    keptHospital.TotalStars(2);
    // Unlocks decoration 1, which the snapshot does not mention, so it must read as locked
    // afterwards.
    keptHospital.dataDecorate.SetData({1, 1, 0, 0});

    // The fashion list is JSON text inside a map that is itself JSON text, hence the triple
    // backslashes: each level of text escapes the quotes of the one within.
    const std::string snapshot =
        R"({"social_s":"{\"teamName\":\"server team\"}","EventEmergencyRush_i":"{\"score\":50}",)"
        R"("fashion_s":"{\"fashion\":\"{\\\"2\\\":[{\\\"id\\\":4,\\\"type\\\":2,\\\"Unlock\\\":1,\\\"BuyOption\\\":1,\\\"Clan\\\":0,\\\"Group\\\":0}]}\"}",)"
        R"("hospital3_i":"{\"TotalStar\":9}"})";
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));

    EXPECT_EQ(model().social.teamName(), "server team");
    EXPECT_EQ(model().eventEmergencyRush.GetInt("score"), 50);
    // Only group 2 is in the snapshot. Group 1, set before the apply, must be gone and not merged
    // with it.
    EXPECT_EQ(model().fashion.GetListFashionData(1), nullptr);
    ASSERT_NE(model().fashion.GetListFashionData(2), nullptr);
    EXPECT_EQ(model().fashion.GetListFashionData(2)->front().id, 4);
    EXPECT_EQ(keptHospital.TotalStars(), 9) << "a store a screen still holds shows the new save";
    EXPECT_FALSE(keptHospital.dataDecorate.GetDecorateData(1).Unlock);

    // A later write must not bring the old data back.
    model().social.LogoTeamID(4);
    // The write above saves the social map again, so a store still holding "old team" would have
    // put it back.
    EXPECT_EQ(engine::ParseJson(Prefs::GetString("social_s"))->at("teamName"), "server team");
}

TEST_F(SnapshotTest, TheSignInTokenStaysOnTheDevice) {
    model().social.fbToken("device-token");
    const std::string snapshot = R"({"social_s":"{\"fbToken\":\"server-copy\",\"fbId\":\"42\"}"})";
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));
    // The server's copy of the token is ignored, while fbId from the same map is taken over.
    EXPECT_EQ(model().social.fbToken(), "device-token");
    EXPECT_EQ(model().social.fbId(), "42");
    // The stored map holds neither copy of the token, so it does not travel with the save.
    EXPECT_FALSE(engine::ParseJson(Prefs::GetString("social_s"))->contains("fbToken"));
}

TEST_F(SnapshotTest, ServerSummaryReadsGemsAndWorldMapOne) {
    // The device name is one level deeper than the time: other_info is text that has to be parsed
    // as JSON first.
    engine::OrderedJson response = {{"other_info", R"({"device_name":"Tablet"})"},
                                    {"last_time_sync", "2024/03/01"}};
    // Gems come from currency_i and the rest from world1_i, where map_coin ends up in coins and
    // HospitalUnlocked in NewestHos.
    auto full = DataSyncUtils::GetServerStorageData(
        R"({"currency_i":"{\"player_gem\":88}","world1_i":"{\"level\":31,\"map_coin\":900,\"CountUpgrade\":14,\"HospitalUnlocked\":3}"})",
        &response);
    EXPECT_EQ(full.playerGem, 88);
    EXPECT_EQ(full.mapId, 1);
    EXPECT_EQ(full.levelId, 31);
    EXPECT_EQ(full.coins, 900);
    EXPECT_EQ(full.countUpgrade, 14);
    EXPECT_EQ(full.NewestHos, 3);
    EXPECT_EQ(full.deviceName, "Tablet");
    EXPECT_EQ(full.lastTimeSync, "2024/03/01");

    // An empty snapshot and an unreadable one give the same defaults: map 1, level 1 and zero for
    // the rest. The response may be null.
    for (const char* snapshot : {"{}", "garbage"}) {
        auto empty = DataSyncUtils::GetServerStorageData(snapshot, nullptr);
        EXPECT_EQ(empty.mapId, 1);
        EXPECT_EQ(empty.levelId, 1);
        EXPECT_EQ(empty.playerGem, 0);
        EXPECT_EQ(empty.coins, 0);
        EXPECT_EQ(empty.countUpgrade, 0);
        EXPECT_EQ(empty.NewestHos, 0);
    }
    // Going through the stores to read the values would leave logged changes and saved keys
    // behind; this check and the next rule that out.
    EXPECT_FALSE(DataSyncUtils::IsNeedSync()) << "reading a snapshot logs nothing";
    EXPECT_FALSE(Prefs::HasKey("currency_i")) << "and writes nothing";
}

TEST_F(SnapshotTest, LocalSummaryReadsThisDevicesSave) {
    model().currency.SetInt("player_gem", 7);
    manager().GetDataWorldmap(1).Level(5);
    manager().GetDataWorldmap(1).CurrentCoin(250);
    Prefs::SetString("SyncLastTime", "2024/03/09 10:00:00");
    auto local = DataSyncUtils::GetLocalStorageData();
    EXPECT_EQ(local.playerGem, 7);
    EXPECT_EQ(local.mapId, 1);
    EXPECT_EQ(local.levelId, 5);
    EXPECT_EQ(local.coins, 250);
    // Nothing here sets the unlocked count, so this is the local default of 1, whereas an empty
    // server snapshot gives 0.
    EXPECT_EQ(local.NewestHos, 1);
    EXPECT_EQ(local.lastTimeSync, "2024/03/09 10:00:00");
    // The name depends on the machine running the test, so only its presence is checked.
    EXPECT_FALSE(local.deviceName.empty());
}

}  // namespace
