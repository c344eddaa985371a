// World-map, decoration, upgrade, hospital and level-device stores, and the sign-in token's storage.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "StoreTestKit.h"
#include "game/data/CredentialStore.h"
#include "game/data/DataManagerEvent.h"

namespace {

using datastoretest::StoreTest;
using engine::Prefs;
using game::DataSyncUtils;
using game::ModelDecorateData;

using SmallStoresTest = StoreTest;

TEST_F(SmallStoresTest, WorldMapDefaultsAreWrittenAndLogged) {
    game::DataWorldmap& world = manager().GetDataWorldmap(1);
    EXPECT_EQ(world.GetPrefix(), "world1");
    EXPECT_EQ(world.dataDecorate.GetStorageKey(), "decorate_world1");
    // This read comes before the log check on purpose, as reading a missing level is what stores
    // the default 1 and logs it.
    EXPECT_EQ(world.Level(), 1);
    EXPECT_EQ(LoggedChange("world1_i", "level"), engine::OrderedJson(1));
    EXPECT_EQ(world.TotalCard(), 1);
}

TEST_F(SmallStoresTest, WorldMapCoinsHaveNoFloor) {
    int events = 0;
    // The event is static and the handler captures a local counter by reference, so it has to be
    // unsubscribed before the test returns.
    game::Delegate<> handler([&] { ++events; });
    game::DataManagerEvent::onCurrencyChange.Subscribe(handler);
    game::DataWorldmap& world = manager().GetDataWorldmap(1);
    world.CurrentCoin(20);
    // 20 - 30 gives -10, which is kept as it is. The flag decides whether the change event is
    // raised: false here leaves the counter at 0, true in AddCoin brings it to 1.
    world.MinusCoin(30, false);
    EXPECT_EQ(world.CurrentCoin(), -10);
    EXPECT_EQ(events, 0);
    world.AddCoin(5, true);
    EXPECT_EQ(events, 1);
    game::DataManagerEvent::onCurrencyChange.Unsubscribe(handler);
}

TEST_F(SmallStoresTest, DecorationRecordsAreStoredByIdAndLoggedAsArrays) {
    game::DataDecorateSync& deco = manager().GetDataHospital(1).dataDecorate;
    // The result is a copy, so setting Unlock on it changes nothing in the store until SetData is
    // called.
    ModelDecorateData record = deco.GetDecorateData(7);
    EXPECT_EQ(record, ModelDecorateData(7, 0, 0, 0));
    EXPECT_FALSE(Prefs::HasKey("decorate_hospital1")) << "an unknown record is not stored";

    record.Unlock = 1;
    deco.SetData(record);
    EXPECT_EQ(Prefs::GetString("decorate_hospital1"),
              R"({"7":{"id":7,"Unlock":1,"ShowOption":0,"IDOption":0}})");
    // The logged array holds id, Unlock and ShowOption; IDOption is left out, although the saved
    // text has it.
    EXPECT_EQ(LoggedChange("decorate_hospital1", "7"), engine::OrderedJson::array({7, 1, 0}));

    // Writing record 9 must keep record 7, hence two members afterwards. Its IDOption of 2 is what
    // GetOptionItemDeco returns.
    deco.SetData({9, 1, 1, 2});
    EXPECT_EQ(engine::ParseJson(Prefs::GetString("decorate_hospital1"))->size(), 2u);
    EXPECT_EQ(manager().GetOptionItemDeco(1, 9), 2);
    EXPECT_TRUE(manager().CheckShowItemDeoco(1, 9));
}

TEST_F(SmallStoresTest, BrokenDecorationsAreLoggedAndUpgradesSilentlyEmpty) {
    // Both broken texts are in place before hospital 2 is first asked for, so its stores meet them
    // on their first load.
    Prefs::SetString("decorate_hospital2", "{oops");
    Prefs::SetString("upgrade_hospital2", "{oops");
    engine::LogCapture log;
    game::DataHospital& hospital = manager().GetDataHospital(2);
    EXPECT_EQ(hospital.dataDecorate.GetDecorateData(1).Unlock, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(hospital.dataUpgrade.GetUpgradeData(4).lvl, 1) << "a missing upgrade reads as level 1";
    // The count is still 1: the decoration text caused the only error, and the broken upgrade text
    // was read as empty without one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // Only three values are given, so effgp stays 0. The write replaces the broken text, and the
    // logged array carries all four fields, unlike a decoration's.
    hospital.dataUpgrade.SetData({4, 2, 5});
    EXPECT_EQ(Prefs::GetString("upgrade_hospital2"), R"({"4":{"id":4,"lvl":2,"eff":5,"effgp":0}})");
    EXPECT_EQ(LoggedChange("upgrade_hospital2", "4"), engine::OrderedJson::array({4, 2, 5, 0}));
}

TEST_F(SmallStoresTest, HospitalStoresAreMadeOnceAndNameTheirRecordStores) {
    game::DataHospital& a = manager().GetDataHospital(2);
    // Addresses are compared because both accessors have to hand out the same object, not two
    // equal ones.
    EXPECT_EQ(&a, &manager().GetDataRestaurantManagerForRest(2));
    EXPECT_EQ(a.Id, 2);
    EXPECT_EQ(a.GetPrefix(), "hospital2");
    EXPECT_EQ(a.dataUpgrade.GetStorageKey(), "upgrade_hospital2");
    EXPECT_EQ(a.dataUpgrade.GetIntStorageKey(), "upgrade_i") << "upgrade base maps are shared";
    EXPECT_EQ(a.dataDecorate.GetStorageKey(), "decorate_hospital2");
}

TEST_F(SmallStoresTest, HospitalDeleteAllKeepsRecordsAndDecorations) {
    game::DataHospital& h = manager().GetDataHospital(2);
    h.TotalStars(3);
    // This value goes into upgrade_i, which is not tied to one hospital, so deleting hospital 2
    // empties an entry that the other hospitals use too.
    h.dataUpgrade.SetInt("shared", 1);
    h.dataUpgrade.SetData({1, 2, 3});
    h.dataDecorate.SetData({1, 1, 0, 0});
    h.dataDecorate.SetInt("opt", 1);
    h.DeleteAll();
    // The default "x" tells two cases apart: an empty result means the entry is still there with
    // an empty text, while a missing entry would return "x".
    EXPECT_EQ(Prefs::GetString("hospital2_i", "x"), "");
    EXPECT_EQ(Prefs::GetString("upgrade_i", "x"), "");
    EXPECT_NE(Prefs::GetString("upgrade_hospital2"), "");
    EXPECT_NE(Prefs::GetString("decorate_hospital2"), "");
    // The decoration store's own integer map survives as well, not only its records.
    EXPECT_EQ(Prefs::GetString("decorate_hospital2_i"), R"({"opt":1})");
}

TEST_F(SmallStoresTest, KeyAddressedValuesUseTheKeyAndDefaultLastSet) {
    game::DataHospital& h = manager().GetDataHospital(1);
    // Key and Default are state that later accessor calls rely on. Device finds nothing under
    // DeviceSlot5, so it returns 2.0 and also stores it.
    h.Key("DeviceSlot5");
    h.Default(2.0f);
    EXPECT_EQ(h.Device(), 2.0f);
    EXPECT_EQ(Prefs::GetString("hospital1_f"), R"({"DeviceSlot5":2.0})");
    h.Device(3.0f);
    // Revenue returns the 3.0 written through Device because the accessor's name does not select
    // the entry. A caller has to set Key before turning to another value.
    EXPECT_EQ(h.Revenue(), 3.0f) << "every decimal accessor reads the current key";
    h.Key("Doctor3");
    h.Doctor(R"({"numDoctor":1})");
    EXPECT_EQ(h.Doctor(), R"({"numDoctor":1})");
}

TEST_F(SmallStoresTest, TwoHandlesOnTheDeviceLevelsShareEntriesButNotMaps) {
    // Devices is read before the other handle writes. Afterwards it still answers 0 from its own
    // map, and sees the 4 only once LoadAllDatas has read the shared entry again.
    model().Devices.GetInt("LV_Unlock1Automatic");
    model().tableDevices.SetInt("LV_Unlock1Automatic", 4);
    EXPECT_EQ(model().Devices.GetInt("LV_Unlock1Automatic"), 0);
    model().Devices.LoadAllDatas();
    EXPECT_EQ(model().Devices.GetInt("LV_Unlock1Automatic"), 4);
}

TEST_F(SmallStoresTest, TheSignInTokenIsKeptOwnerOnlyAndNeverSynchronised) {
    game::DataSocial& social = model().social;
    EXPECT_EQ(social.fbToken(), "");
    social.fbToken("secret-token");
    EXPECT_EQ(social.fbToken(), "secret-token");
    // A write through the general text map is redirected to the token's own storage, which is why
    // social_s does not exist further down.
    social.SetString("fbToken", "via-the-map");
    EXPECT_EQ(social.fbToken(), "via-the-map");

    struct stat info {};
    ASSERT_EQ(::stat(game::CredentialStore::PathOf(game::DataSocial::kTokenCredential).c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions, which must be read and write
    // for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(Prefs::HasKey("social_s"));
    EXPECT_EQ(DataSyncUtils::ToJsonLite().find("token"), std::string::npos);
    EXPECT_EQ(DataSyncUtils::ToJson().find("token"), std::string::npos);

    social.fbToken("");  // account deletion
    EXPECT_EQ(social.fbToken(), "");
}

TEST_F(SmallStoresTest, AnOldSavesTokenIsMovedOut) {
    Prefs::SetString("social_s", R"({"fbId":"42","fbToken":"old-token"})");
    // A new store is built after the old text is in place, so it meets the token as a start with
    // an old save would. The token stays readable, but its member leaves social_s and is logged as
    // deleted.
    game::DataSocial social;
    EXPECT_EQ(social.fbId(), "42");
    EXPECT_EQ(social.fbToken(), "old-token");
    EXPECT_EQ(Prefs::GetString("social_s"), R"({"fbId":"42"})");
    EXPECT_TRUE(LoggedDeletion("social_s", "fbToken"));
}

}  // namespace
