// Applying a server snapshot: device-local keys survive, record maps are rewritten in the stored form,
// a snapshot that is not an object changes nothing, a bad member keeps this device's value while the
// rest applies, a kill at any write is finished at the next start, and every store shows the new save.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "StoreTestKit.h"
#include "game/data/CredentialStore.h"
#include "tests/support/RandomInput.h"

namespace {

using datastoretest::StoreTest;
using engine::Prefs;
using game::DataSyncUtils;

// Feeds hand-written server snapshots to DataSyncUtils::SaveData and compares the preference
// entries and the live stores before and after. SetUpLocalSave gives a test its device state,
// written partly straight into Prefs and partly through the stores, so the stores' own entries
// such as currency_i and common_s exist too. An interrupted apply is played by a write hook that
// throws; a restart is played by resetting the World and creating a new DataManager, whose start
// finishes what was staged. Other tests call the record rewriters and the two summary readers
// directly.
class SnapshotTest : public StoreTest {
protected:
    // A save on this device: device-local keys and some progress.
    void SetUpLocalSave() {
        Prefs::SetInt("SyncUserId", 77);
        Prefs::SetString("SyncLastTime", "2024/03/09 10:00:00");
        Prefs::SetString("onesignal_token", "push-token");
        Prefs::SetInt("CurrentLevel", 12);
        model().currency.SetInt("player_gem", 5);
        model().common.SetString("player_name", "Local");
    }
};

TEST_F(SnapshotTest, ReplacesTheSaveButKeepsThisDevicesKeys) {
    SetUpLocalSave();
    const std::string snapshot =
        R"({"currency_i":"{\"player_gem\":300}","SyncUserId":"999",)"
        R"("onesignal_token":"server-token","daily_task_i":"{\"x\":1}","world1_i":{"level":40}})";
    // SaveData takes members in two shapes here: currency_i is JSON text inside a JSON string,
    // while world1_i is a plain nested object. Both must end up readable by their stores.
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));

    EXPECT_EQ(Prefs::GetInt("SyncUserId"), 77) << "type and value kept";
    EXPECT_EQ(Prefs::GetString("SyncLastTime"), "2024/03/09 10:00:00");
    EXPECT_EQ(Prefs::GetString("onesignal_token"), "push-token") << "a snapshot never overwrites device keys";
    // The snapshot names neither CurrentLevel nor common_s, yet the two fare differently:
    // CurrentLevel keeps its 12, while common_s is erased as part of the old save.
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 12);
    EXPECT_FALSE(Prefs::HasKey("daily_task_i")) << "never-logged categories are not stored either";
    EXPECT_FALSE(Prefs::HasKey("common_s")) << "the old save is gone";
    EXPECT_EQ(model().currency.CurrentGem(), 300) << "the stores were reloaded";
    // common_s held "Local" before the apply. The empty result shows the store dropped its copy in
    // memory as well, not just the preference entry.
    EXPECT_EQ(model().common.GetString("player_name"), "");
    EXPECT_EQ(manager().GetDataWorldmap(1).Level(), 40) << "a non-text member is stored as its JSON text";
}

// Thrown by the write hook to stand for a process kill. A type of its own means EXPECT_THROW
// cannot be satisfied by some other exception from the apply.
struct Killed {};

TEST_F(SnapshotTest, AnInterruptedApplyIsFinishedAtTheNextStart) {
    SetUpLocalSave();
    ASSERT_TRUE(DataSyncUtils::SaveData(R"({"currency_i":"{\"player_gem\":300}"})"));
    EXPECT_FALSE(engine::Files::Exists(DataSyncUtils::PendingSnapshotPath())) << "nothing left staged";

    // The apply above erased common_s. It is written again so that the next apply has something to
    // erase; otherwise the check that nothing was erased yet would prove nothing.
    model().common.SetString("player_name", "Local");
    // The hook runs before the write whose number it gets, counted from 1. Throwing at 1 therefore
    // leaves the snapshot staged on disk and the preferences still as they were.
    DataSyncUtils::SetApplyWriteHook([](int write) {
        if (write == 1) throw Killed{};
    });
    EXPECT_THROW(DataSyncUtils::SaveData(R"({"currency_i":"{\"player_gem\":77}"})"), Killed);
    DataSyncUtils::SetApplyWriteHook(nullptr);
    EXPECT_TRUE(Prefs::HasKey("common_s")) << "stopped before its first write";
    // A kill while a later snapshot was being staged leaves a temporary file beside the staged one.
    const std::string temp = DataSyncUtils::PendingSnapshotPath() + ".tmp-AbC123";
    // The text is cut off on purpose, as an unfinished write would leave it. The start has to
    // remove this file and still apply the staged one next to it.
    ASSERT_TRUE(engine::Files::WriteText(temp, "{\"writes\":"));

    // Only the World is reset; the preferences and the staged file stay, as they would across a
    // real restart. The fixture's manager_ still points to the manager from before the reset, so
    // the checks below go through restarted.
    engine::World::Reset();
    game::DataManager* restarted =
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    EXPECT_EQ(restarted->m_DataCurrency().CurrentGem(), 77);
    EXPECT_FALSE(Prefs::HasKey("common_s"));
    EXPECT_EQ(Prefs::GetInt("SyncUserId"), 77);
    EXPECT_FALSE(engine::Files::Exists(DataSyncUtils::PendingSnapshotPath()));
    EXPECT_FALSE(engine::Files::Exists(temp)) << "the temporary file is cleaned up at start";
}

TEST_F(SnapshotTest, AStagedFileThatIsNotWholeIsDropped) {
    SetUpLocalSave();
    // Four ways to be incomplete: a count of 2 while writes and kept hold one entry together, no
    // count at all, a text cut off inside a member name, and a bare snapshot without the writes
    // wrapper.
    const char* staged[] = {
        R"({"writes":{"currency_i":"{\"player_gem\":9}"},"kept":[],"count":2})",
        R"({"writes":{"currency_i":"{\"player_gem\":9}"},"kept":[]})",
        R"({"writes":{"currency_i":"{\"player_gem\":9}"},"kept":[],"co)",
        R"({"currency_i":"{\"player_gem\":9}"})",
    };
    for (const char* text : staged) {
        // Written anew for every text, because refusing a staged file also deletes it.
        ASSERT_TRUE(engine::Files::WriteText(DataSyncUtils::PendingSnapshotPath(), text));
        engine::LogCapture log;
        EXPECT_FALSE(DataSyncUtils::ResumePendingSnapshot()) << text;
        EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << text;
        // A gem count of 9 here would mean the staged write went through before the file was found
        // incomplete. The check for wholeness must come before the first write.
        EXPECT_EQ(Prefs::GetString("currency_i"), R"({"player_gem":5})") << text;
        EXPECT_FALSE(engine::Files::Exists(DataSyncUtils::PendingSnapshotPath())) << text;
    }
}

TEST_F(SnapshotTest, DecorationArraysBecomeRecordObjects) {
    const std::string snapshot = R"({"decorate_hospital1":"{\"5\":[5,1,0],\"9\":\"[9,0,1]\",\"3\":[3,1]}",)"
                                 R"("decorate_world1":"{\"2\":[2,1,1]}","decorate_world1_i":"{\"7\":2}"})";
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));
    auto saved = Saved("decorate_hospital1");
    ASSERT_TRUE(saved);
    // The array gives id, Unlock and ShowOption in that order, so [5,1,0] becomes id 5, Unlock 1,
    // ShowOption 0. The array has no fourth value, and IDOption is filled with 0.
    EXPECT_EQ((*saved)["5"], (engine::Json{{"id", 5}, {"Unlock", 1}, {"ShowOption", 0}, {"IDOption", 0}}));
    // Record 9 arrives as a string holding an array, one level of text deeper than record 5, and
    // is unpacked in the same way: [9,0,1] gives ShowOption 1.
    EXPECT_EQ((*saved)["9"]["ShowOption"], 1);
    EXPECT_FALSE(saved->contains("3")) << "a short array is skipped";
    EXPECT_TRUE(manager().GetItemDecorUnlock(1, 5));
    EXPECT_TRUE(manager().GetItemDeocoUnlock(1, 2)) << "world map decorations are rewritten too";
    EXPECT_EQ(Prefs::GetString("decorate_world1_i"), R"({"7":2})") << "a store map is stored unchanged";
}

TEST_F(SnapshotTest, DecorationOptionsOfAWorldMapNotOpenedHereAreKept) {
    // Only world map 1 exists on this device; the server save also has world map 3's options and records.
    const std::string snapshot = R"({"decorate_world3_i":"{\"5\":2}","decorate_world3":"{\"5\":[5,1,0]}"})";
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));
    EXPECT_EQ(Prefs::GetString("decorate_world3_i"), R"({"5":2})");
    EXPECT_TRUE(manager().GetItemDeocoUnlock(3, 5));
    // Map 3 is asked for only after the apply, so its option 2 for decoration 5 can come only from
    // the stored entry.
    EXPECT_EQ(manager().GetDataWorldmap(3).dataDecorate.GetInt("5"), 2);

    // Such a map is still checked: a bad one is skipped and this device's own copy is kept.
    Prefs::SetString("decorate_world4_i", R"({"5":1})");
    // The return value is true although one member was refused. The level in world1_i, sent in the
    // same snapshot, shows that the rest was applied.
    ASSERT_TRUE(
        DataSyncUtils::SaveData(R"({"decorate_world4_i":"{\"5\":\"two\"}","world1_i":"{\"level\":3}"})"));
    EXPECT_EQ(Prefs::GetString("decorate_world4_i"), R"({"5":1})");
    EXPECT_EQ(manager().GetDataWorldmap(1).Level(), 3);
}

TEST_F(SnapshotTest, RecordsAreKeyedByTheirOwnId) {
    // The outer key is 1 but the record says id 8, and the result is filed under 8. A reader of
    // the rewritten text can rely on key and id agreeing.
    auto rewritten =
        DataSyncUtils::GetDecorateNewDataJson("", R"({"1":{"id":8,"Unlock":1,"ShowOption":0,"IDOption":2}})");
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(*rewritten, R"({"8":{"id":8,"Unlock":1,"ShowOption":0,"IDOption":2}})");

    // Achievement arrays need four values: [20,300,2,0] becomes id 20, sc 300, lv 2, re 0, and the
    // three values of 21 drop that record. A decoration array of three values is long enough.
    auto achievements = DataSyncUtils::GetAchievementNewDataJson("", R"({"20":[20,300,2,0],"21":[21,5,1]})");
    ASSERT_TRUE(achievements);
    EXPECT_EQ(*achievements, R"({"20":{"id":20,"sc":300,"lv":2,"re":0}})");

    auto upgrades = DataSyncUtils::GetUpgradeNewDataJson("", R"({"4":[4,3,10,1]})");
    EXPECT_EQ(*upgrades, R"({"4":{"id":4,"lvl":3,"eff":10,"effgp":1}})");

    // Each of these refuses the whole text and returns no value, unlike a short array, which costs
    // only its own record. They cover non-JSON, a non-object, a key that is not a number, a wrong
    // value type, a bare number and a broken nested text.
    for (const char* bad : {"not json", "[1,2]", R"({"x":[1,1,1]})", R"({"1":[1,"one",0]})", R"({"1":5})",
                            R"({"1":"{broken"})"})
        EXPECT_FALSE(DataSyncUtils::GetDecorateNewDataJson("", bad)) << bad;
}

TEST_F(SnapshotTest, AnInvalidSnapshotLeavesEverythingUntouched) {
    SetUpLocalSave();
    const std::string before = DataSyncUtils::ToJson();
    // The nesting is in the snapshot itself, 30000 levels deep, so the whole snapshot is refused
    // even though its currency_i is good. Nesting inside a member's text costs only that member.
    const std::string deep = R"({"currency_i":"{\"player_gem\":1}","season_pass":)" +
                             std::string(30000, '[') + std::string(30000, ']') + "}";
    for (const std::string& snapshot : {std::string("not json"), std::string("[1,2,3]"), deep}) {
        engine::LogCapture log;
        EXPECT_FALSE(DataSyncUtils::SaveData(snapshot)) << snapshot.substr(0, 40);
        EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << snapshot.substr(0, 40);
        // ToJson is compared as a whole, so a partial apply of any category in the body would
        // show, not only the gem count of the valid currency_i.
        EXPECT_EQ(DataSyncUtils::ToJson(), before) << snapshot.substr(0, 40);
        EXPECT_EQ(model().currency.CurrentGem(), 5);
        EXPECT_EQ(Prefs::GetInt("SyncUserId"), 77);
    }
    // Kept out of the loop above because that loop also demands a logged error, which is not asked
    // of an empty snapshot.
    EXPECT_FALSE(DataSyncUtils::SaveData("")) << "an empty snapshot does nothing";
    EXPECT_EQ(DataSyncUtils::ToJson(), before);
}

// Each bad member is skipped and keeps this device's value under its name; the other member applies.
TEST_F(SnapshotTest, ABadMemberKeepsThisDevicesValueAndTheRestApplies) {
    // The brackets sit inside a JSON string, so the snapshot parses normally and the depth is met
    // only when the member's own text is read.
    const std::string deepText = "\"" + std::string(400, '[') + std::string(400, ']') + "\"";
    struct Case {
        std::string name;
        std::string local;  // this device's text under the name
        std::string bad;    // the member's JSON value in the snapshot
    };
    // The cases cover record maps, plain maps and nested event data. Wrong types appear at several
    // depths, down to fashion_s, whose map holds a further JSON text that has a number where a
    // list belongs.
    const Case cases[] = {
        {"decorate_hospital2", R"({"4":{"id":4,"Unlock":1,"ShowOption":0,"IDOption":0}})",
         R"("{\"1\":[1,\"x\",0]}")"},
        {"common_i", R"({"a":1})", R"("{\"a\":\"text\"}")"},
        {"currency_s", R"({"b":"x"})", R"("not a map")"},
        {"achievement", R"({"1":{"ID":1,"Score":5,"Level":0,"RecommentState":0}})",
         R"("{\"1\":{\"ID\":\"one\"}}")"},
        {"season_pass", R"({"3":{"id":3,"lv":1,"sc":40}})", R"("[1,2]")"},
        {"season_pass", R"({"3":{"id":3,"lv":1,"sc":40}})", R"("{\"3\":7}")"},
        {"season_pass", R"({"3":{"id":3,"lv":1,"sc":40}})", deepText},
        {"ssp_task", R"({"0":{"score":1}})", R"({"0":"text"})"},
        {"event_racing", R"({"0":{"rank":2}})", R"(5)"},
        {"Happiness", R"({"0":{"t":1}})", R"("{")"},
        {"fashion_s", R"({"fashion":"{\"1\":[]}"})", R"("{\"fashion\":\"{\\\"1\\\":5}\"}")"},
    };
    for (const Case& c : cases) {
        Prefs::SetString(c.name, c.local);
        // Set again in every round, since the previous apply erased it. It makes sure there is old
        // save data to replace while the bad member's entry is kept.
        Prefs::SetString("common_s", R"({"old":"save"})");
        // The bad value is spliced in as raw JSON, so a case that means a string has to bring its
        // own quotes; {"0":"text"} and 5 go in as an object and a number.
        const std::string snapshot = "{\"" + c.name + "\":" + c.bad + R"(,"world1_i":"{\"level\":40}"})";
        engine::LogCapture log;
        ASSERT_TRUE(DataSyncUtils::SaveData(snapshot)) << snapshot;
        // Exactly one error: the refused member is reported once, and the good world1_i adds none.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << snapshot;
        EXPECT_EQ(Prefs::GetString(c.name), c.local) << snapshot;
        EXPECT_EQ(manager().GetDataWorldmap(1).Level(), 40) << snapshot;
        EXPECT_FALSE(Prefs::HasKey("common_s")) << "the rest of the old save is replaced: " << snapshot;
    }
}

TEST_F(SnapshotTest, ASnapshotWithOneBadDecorationMemberAppliesEveryOtherMember) {
    SetUpLocalSave();
    // This record must survive, because the snapshot's decorate_hospital2 has a text where a
    // number belongs. The same hospital's hospital2_i is good and is applied, so one hospital ends
    // up with data from both sides.
    manager().GetDataHospital(2).dataDecorate.SetData({6, 1, 1, 0});
    const std::string snapshot =
        R"({"currency_i":"{\"player_gem\":300}","decorate_hospital1":"{\"5\":[5,1,0]}",)"
        R"("decorate_hospital2":"{\"1\":[1,\"x\",0]}","hospital2_i":"{\"TotalStar\":9}",)"
        R"("season_pass":"{\"2\":{\"id\":2,\"lv\":3,\"sc\":10}}","CurrentHosp":"3"})";
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));
    EXPECT_EQ(model().currency.CurrentGem(), 300);
    EXPECT_TRUE(manager().GetItemDecorUnlock(1, 5));
    EXPECT_EQ(manager().GetDataHospital(2).TotalStars(), 9);
    EXPECT_TRUE(manager().GetDataHospital(2).dataDecorate.GetDecorateData(6).Unlock) << "kept and re-read";
    EXPECT_EQ(model().seasonPass.GetSSPData(2)->Level, 3);
    EXPECT_EQ(Prefs::GetInt("CurrentHosp"), 3) << "stored as the whole number its reader takes";
    EXPECT_EQ(Prefs::GetString("onesignal_token"), "push-token");
    EXPECT_FALSE(Prefs::HasKey("common_s"));

    Prefs::SetInt("CurrentHosp", 2);
    ASSERT_TRUE(DataSyncUtils::SaveData(R"({"CurrentHosp":"third"})"));
    EXPECT_EQ(Prefs::GetInt("CurrentHosp"), 2) << "a text where a number is read keeps this device's value";
}

// The apply is stopped at each of its writes in turn, as a kill would stop it, and the app restarted.
TEST_F(SnapshotTest, AKillAtAnyWriteOfTheApplyLosesNoDeviceKey) {
    const std::string db = (folder_ / "prefs.sqlite").string();
    const std::string initial = (folder_ / "initial.sqlite").string();
    // The order matters: the old manager goes first, then the file is opened, and only then is a
    // new manager created, because its start reads the preferences and finishes a staged apply.
    // manager_ is replaced so that model() and manager() reach the new one.
    auto restart = [&](const std::string& file) {
        engine::World::Reset();
        ASSERT_TRUE(Prefs::UseFile(file));
        manager_ = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    };
    ASSERT_TRUE(Prefs::UseFile(initial));
    SetUpLocalSave();
    // Gives every device-local key a value derived from its own name: the name's length for a
    // number, "local-" plus the name for a text. The loop after a kill can then work out the
    // expected value without a second table.
    for (const auto& [key, type] : DataSyncUtils::dictIgnoredKey()) {
        if (type == game::DATA_TYPE::INT)
            Prefs::SetInt(key, static_cast<int>(key.size()));
        else
            Prefs::SetString(key, "local-" + key);
    }
    manager().GetDataHospital(1).dataDecorate.SetData({3, 1, 0, 0});
    manager().GetDataHospital(1).TotalStars(4);
    model().iap.SetInt("offer_flag", 1);
    Prefs::SetString("season_pass", R"({"1":{"id":1}})");
    // The save is flushed and the preferences are switched to memory, so the initial file is
    // complete and no longer in use when it is copied.
    Prefs::Save();
    Prefs::UseMemory();
    // Reads every entry both as text and as a number, with "#" and -1 as defaults, so one
    // comparison covers keys of either type as well as missing or extra keys.
    auto everything = [] {
        std::map<std::string, std::string> all;
        for (const std::string& key : Prefs::Keys())
            all[key] = Prefs::GetString(key, "#") + "|" + std::to_string(Prefs::GetInt(key, -1));
        return all;
    };
    // Mixes a device key that must be ignored, a season_pass that is refused so the local one is
    // kept, and good members, so the finished state depends on all three rules.
    const std::string snapshot =
        R"({"currency_i":"{\"player_gem\":300}","decorate_hospital1":"{\"5\":[5,1,0]}","SyncUserId":"1",)"
        R"("season_pass":"[1]","world1_i":"{\"level\":40}","common_s":"{\"player_name\":\"Server\"}"})";

    auto copyInitial = [&] {
        std::filesystem::copy_file(initial, db, std::filesystem::copy_options::overwrite_existing);
    };
    copyInitial();
    restart(db);
    int writes = 0;
    // A run without a stop. The hook overwrites writes with each number, leaving the last one as
    // the total, and the state after this run is what every interrupted run must reach.
    DataSyncUtils::SetApplyWriteHook([&](int n) { writes = n; });
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));
    DataSyncUtils::SetApplyWriteHook(nullptr);
    const auto expected = everything();
    // With too few writes the loop below would test almost nothing and still pass.
    ASSERT_GE(writes, 6) << "erasures and writes";

    for (int stopAt = 1; stopAt <= writes; ++stopAt) {
        copyInitial();
        restart(db);
        DataSyncUtils::SetApplyWriteHook([stopAt](int n) {
            if (n == stopAt) throw Killed{};
        });
        EXPECT_THROW(DataSyncUtils::SaveData(snapshot), Killed);
        DataSyncUtils::SetApplyWriteHook(nullptr);

        // The file is opened without creating a DataManager, so nothing is resumed yet and the
        // checks see the preferences just as the kill left them. Device keys have to be intact
        // even at this point.
        engine::World::Reset();
        ASSERT_TRUE(Prefs::UseFile(db));
        for (const auto& [key, type] : DataSyncUtils::dictIgnoredKey()) {
            if (type == game::DATA_TYPE::INT)
                EXPECT_EQ(Prefs::GetInt(key, -1), static_cast<int>(key.size()))
                    << key << " at write " << stopAt;
            else
                EXPECT_EQ(Prefs::GetString(key), "local-" + key) << key << " at write " << stopAt;
        }
        // This restart does create a DataManager, which finishes the staged apply. The result must
        // equal the uninterrupted run wherever the stop was.
        restart(db);
        EXPECT_EQ(everything(), expected) << "finished at the next start, stopped at write " << stopAt;
        EXPECT_EQ(model().currency.CurrentGem(), 300);
    }
    // The preferences let go of the database here, because TearDown deletes the folder that holds
    // it.
    engine::World::Reset();
    Prefs::UseMemory();
}

TEST_F(SnapshotTest, EveryStoreShowsTheSnapshotAfterwards) {
    model().social.teamName("old team");
    model().eventEmergencyRush.SetInt("score", 3);
    model().fashion.SetData(1, {{0, 1, 1, 1, 0, 0}});
    // The reference is taken before the apply and read again after it. It shows that the store is
    // reloaded in place; replacing the object would leave such a holder with old data.
    game::DataHospital& keptHospital = manager().GetDataHospital(3);
    keptHospital.TotalStars(2);
    keptHospital.dataDecorate.SetData({1, 1, 0, 0});

    // The fashion lists are JSON text inside a map that is itself text in the snapshot, hence the
    // triple backslashes. Only part 2 is sent, so the local part 1 must disappear.
    const std::string snapshot =
        R"({"social_s":"{\"teamName\":\"server team\"}","EventEmergencyRush_i":"{\"score\":50}",)"
        R"("fashion_s":"{\"fashion\":\"{\\\"2\\\":[{\\\"id\\\":4,\\\"type\\\":2,\\\"Unlock\\\":1,\\\"BuyOption\\\":1,\\\"Clan\\\":0,\\\"Group\\\":0}]}\"}",)"
        R"("hospital3_i":"{\"TotalStar\":9}"})";
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));

    EXPECT_EQ(model().social.teamName(), "server team");
    EXPECT_EQ(model().eventEmergencyRush.GetInt("score"), 50);
    EXPECT_EQ(model().fashion.GetListFashionData(1), nullptr);
    ASSERT_NE(model().fashion.GetListFashionData(2), nullptr);
    EXPECT_EQ(model().fashion.GetListFashionData(2)->front().id, 4);
    EXPECT_EQ(keptHospital.TotalStars(), 9) << "a store a screen still holds shows the new save";
    EXPECT_FALSE(keptHospital.dataDecorate.GetDecorateData(1).Unlock);

    // A later write must not bring the old data back.
    model().social.LogoTeamID(4);
    EXPECT_EQ(engine::ParseJson(Prefs::GetString("social_s"))->at("teamName"), "server team");
}

// The welcome-back store rides in the full body now: a save that carries it brings the event back, and
// a save from before it joined keeps applying (the event then starts idle).
TEST_F(SnapshotTest, TheWelcomeBackStoreTravelsWithTheSaveAndOlderSavesStillApply) {
    model().welcomeBack.ClaimRewardWCB(1);
    model().welcomeBack.TimeCloseD3("2024/03/12 08:00:00");
    const std::string body = DataSyncUtils::ToJson();
    auto parsed = engine::ParseOrderedJson(body);
    ASSERT_TRUE(parsed);
    engine::OrderedJson snapshot = engine::OrderedJson::object();
    // ToJson wraps a member's text as {"ch": text}, while SaveData expects the text directly under
    // the name. The loop removes that wrapper.
    for (const auto& [name, entry] : parsed->items()) snapshot[name] = entry["ch"];
    // The local event is wiped first, so the values checked below can come only from the snapshot.
    model().welcomeBack.DeleteAll();
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot.dump()));
    EXPECT_EQ(model().welcomeBack.ClaimRewardWCB(), 1);
    EXPECT_EQ(model().welcomeBack.TimeCloseD3(), "2024/03/12 08:00:00");

    const std::string older = R"({"currency_i":"{\"player_gem\":70}","world1_i":"{\"level\":12}"})";
    // The event is still set from the apply above. A snapshot without its members has to clear it,
    // giving 0 and an empty time instead of the earlier claim.
    ASSERT_TRUE(DataSyncUtils::SaveData(older));
    EXPECT_EQ(model().currency.CurrentGem(), 70);
    EXPECT_EQ(model().welcomeBack.ClaimRewardWCB(), 0);
    EXPECT_EQ(model().welcomeBack.TimeCloseD3(), "");
}

TEST_F(SnapshotTest, TheSignInTokenStaysOnTheDevice) {
    model().social.fbToken("device-token");
    // The token and fbId arrive in the same member. Only the token is filtered out, and it is not
    // written into the stored social_s either.
    const std::string snapshot = R"({"social_s":"{\"fbToken\":\"server-copy\",\"fbId\":\"42\"}"})";
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot));
    EXPECT_EQ(model().social.fbToken(), "device-token");
    EXPECT_EQ(model().social.fbId(), "42");
    EXPECT_FALSE(engine::ParseJson(Prefs::GetString("social_s"))->contains("fbToken"));
}

TEST_F(SnapshotTest, ServerSummaryReadsGemsAndWorldMapOne) {
    // The device name comes as JSON text under other_info and has to be parsed once more, while
    // the sync time is a plain value of the response.
    engine::OrderedJson response = {{"other_info", R"({"device_name":"Tablet"})"},
                                    {"last_time_sync", "2024/03/01"}};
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

    // An empty object and unreadable text give the same summary: map 1, level 1 and zeros. The
    // response may be null.
    for (const char* snapshot : {"{}", "garbage"}) {
        auto empty = DataSyncUtils::GetServerStorageData(snapshot, nullptr);
        EXPECT_EQ(empty.mapId, 1);
        EXPECT_EQ(empty.levelId, 1);
        EXPECT_EQ(empty.playerGem, 0);
        EXPECT_EQ(empty.coins, 0);
        EXPECT_EQ(empty.countUpgrade, 0);
        EXPECT_EQ(empty.NewestHos, 0);
    }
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
    // No hospital was unlocked in this test, yet the local summary starts at 1, while the server
    // summary of an empty snapshot gives 0.
    EXPECT_EQ(local.NewestHos, 1);
    EXPECT_EQ(local.lastTimeSync, "2024/03/09 10:00:00");
    // The name depends on the machine running the test, so only its presence is checked.
    EXPECT_FALSE(local.deviceName.empty());
}

TEST_F(SnapshotTest, DamagedSnapshotsApplyOrChangeNothingAndTheStoresStillRead) {
    const std::string sample =
        R"({"currency_i":"{\"player_gem\":300,\"player_coin\":1200}","common_s":"{\"player_name\":\"Ana\"}",)"
        R"("world1_i":{"level":40},"decorate_hospital1":"{\"5\":[5,1,0]}","decorate_world1_i":"{\"7\":2}",)"
        R"("CurrentLevel":"41","onesignal_token":"t"})";
    testsupport::RandomInput random(20261228);
    for (int i = 0; i < 300; ++i) {
        // The device state is written again for every case, since an earlier case that was applied
        // may have changed the level or erased entries.
        SetUpLocalSave();
        const std::string snapshot = random.Mutate(sample);
        const bool applied = DataSyncUtils::SaveData(snapshot);
        EXPECT_EQ(Prefs::GetString("onesignal_token"), "push-token") << "case " << i;
        // A mutation may leave the snapshot usable, so both outcomes are allowed. A refusal must
        // leave the level at 12; the token has to survive either way.
        if (!applied) {
            EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 12) << "case " << i << ": " << snapshot;
        }
        // Whatever was stored reads back through the stores.
        model().currency.CurrentGem();
        // The values are not compared, because a damaged snapshot may legitimately store others.
        // The reads only have to get through whatever was stored.
        manager().GetDataWorldmap(1).Level();
        manager().GetItemDecorUnlock(1, 5);
    }
}

}  // namespace
