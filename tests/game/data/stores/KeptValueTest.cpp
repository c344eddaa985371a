// Values the stores keep between reads (the world map's counters, the timed boosts' end times) must
// answer what a plain keyed read answers after every kind of change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StoreTestKit.h"
#include "game/data/DataCurrency.h"
#include "game/data/DataWorldmap.h"

namespace {

using datastoretest::StoreTest;
using engine::Prefs;
using game::DataCurrency;
using game::DataWorldmap;
using game::REWARD_TYPE;
using game::TYPE_ECONOMY;

// One step of a test's sequence: `apply` alters the store between two comparisons and `name`
// labels a failure. The lambdas capture the test's local stores by reference, so a Change must not
// outlive the test body that built it.
struct Change {
    const char* name;
    std::function<void()> apply;
};

class KeptValueTest : public StoreTest {
protected:
    // Every kept world-map getter against the keyed read it stands for, on the same store and on a
    // store read fresh from the save (when the change was saved).
    void ExpectWorldmapFresh(DataWorldmap& w, bool saved, const char* after) {
        // `def` has to equal the default the typed getter falls back on. Once a key is gone both
        // sides answer with their default, so a mismatch here would fail the comparison with
        // nothing stale in the store.
        struct Getter {
            const char* key;
            int def;
            int (DataWorldmap::*get)();
        };
        const Getter getters[] = {
            {DataWorldmap::kCurrentCoin, 0, &DataWorldmap::CurrentCoin},
            {DataWorldmap::kLevel, 1, &DataWorldmap::Level},
            {DataWorldmap::kLevelLess, 1, &DataWorldmap::LevelLess},
            {DataWorldmap::kCountUpgrade, 0, &DataWorldmap::CountUpgrade},
            {DataWorldmap::kHospitalUnlocked, 1, &DataWorldmap::HospitalUnlocked},
            {DataWorldmap::kTotalKeys, 0, &DataWorldmap::TotalKeys},
            {DataWorldmap::kTotalCard, 1, &DataWorldmap::TotalCard},
        };
        // All kept answers first: a plain read of a missing key writes its default, which would
        // refresh what is kept.
        std::vector<int> kept;
        for (const Getter& g : getters) kept.push_back((w.*g.get)());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const Getter& g = getters[i];
            EXPECT_EQ(kept[i], w.GetInt(g.key, g.def)) << g.key << " after " << after;
            if (!saved) continue;
            // A new object under the same prefix names the same saved entries but carries none of
            // the values `w` has kept, so its answer comes from the save.
            DataWorldmap fresh;
            fresh.SetPrefix(w.GetPrefix());
            EXPECT_EQ(kept[i], fresh.GetInt(g.key, g.def)) << g.key << " (from the save) after " << after;
        }
    }
};

TEST_F(KeptValueTest, WorldmapCountersFollowEveryWriteResetAndReload) {
    DataWorldmap& w = model().GetDataWorldmap(1);
    // Shares the class but not the prefix with `w`: writing 5 here must leave the 3 that `w` holds
    // for HospitalUnlocked.
    DataWorldmap other;
    other.SetPrefix("world2");
    // The steps build on each other, so their order matters. Level is set to 7 by key, then
    // written as 7 again, which only tests a repeated value because of the step before. Likewise
    // the key deletion removes the HospitalUnlocked of 3 that the typed setter stored.
    const std::vector<std::pair<Change, bool>> changes = {
        {{"nothing", [] {}}, true},
        {{"a typed setter", [&] { w.HospitalUnlocked(3); }}, true},
        {{"a keyed write", [&] { w.SetInt(DataWorldmap::kLevel, 7); }}, true},
        {{"the same value written again", [&] { w.Level(7); }}, true},
        {{"coins added", [&] { w.AddCoin(40, false); }}, true},
        {{"coins spent", [&] { w.MinusCoin(15, false); }}, true},
        {{"another world map written", [&] { other.HospitalUnlocked(5); }}, true},
        {{"a key deleted", [&] { w.Delete(DataWorldmap::kHospitalUnlocked); }}, true},
        {{"the numbers cleared", [&] { w.ClearIntValues(); }}, true},
        {{"written after the clear", [&] { w.Level(4); }}, true},
        {{"everything deleted", [&] { w.DeleteAll(); }}, true},
        {{"loaded from a text", [&] { w.LoadAllDatas(R"({"level":9,"HospitalUnlocked":6})", "{}", "{}"); }},
         false},
        {{"reloaded from the save",
          [&] {
              // This write goes past the store, so `w` learns of it only through the LoadAllDatas
              // that follows. Level then has to move from the 9 of the text load to 2, and
              // HospitalUnlocked from 6 to 4.
              Prefs::SetString("world1_i", R"({"level":2,"HospitalUnlocked":4,"map_coin":11})");
              w.LoadAllDatas();
          }},
         true},
        {{"the save reset and reloaded",
          [&] {
              // The wipe comes before the load so that the load finds nothing; the getters must
              // then drop the 2, 4 and 11 of the step before.
              Prefs::DeleteAll();
              w.LoadAllDatas();
          }},
         true},
        {{"a plain read after the reset writes its default", [&] { w.GetInt(DataWorldmap::kTotalCard, 1); }},
         true},
    };
    for (const auto& [change, saved] : changes) {
        // Without this read a getter might first be asked after the change and could not show a
        // stale answer. Passing true also demands that the save agrees with the store again by
        // now, even after the step marked false.
        ExpectWorldmapFresh(w, true, "warming up");  // keeps every value before the change
        change.apply();
        ExpectWorldmapFresh(w, saved, change.name);
    }
}

TEST_F(KeptValueTest, TimedBoostEndsFollowEveryWriteResetAndReload) {
    DataCurrency& c = model().currency;
    const REWARD_TYPE types[] = {
        REWARD_TYPE::SUPERMACHINE_INFI, REWARD_TYPE::DOUBLEREVENUE_INFI, REWARD_TYPE::CLEANMACHINE_INFI,
        REWARD_TYPE::DOCTORSKILL_INFI,  REWARD_TYPE::FREEZE_INFI,        REWARD_TYPE::ROCKET_INFI,
        REWARD_TYPE::ROBOTSERVICE_INFI, REWARD_TYPE::MOVE_SPEED_INFI,    REWARD_TYPE::PATIENT_PATIENCE_INFI};
    // These steps are cumulative too: the 60 second grant meets a rocket boost already running
    // from the 3600 second one, and the later deletion needs that boost to exist. The gem step
    // changes a number, so the stored end times should stay as they were.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a grant",
         [&] { c.AddBoostInfi(REWARD_TYPE::ROCKET_INFI, "t", "", TYPE_ECONOMY::EARN, 3600, false); }},
        {"a grant extended",
         [&] { c.AddBoostInfi(REWARD_TYPE::ROCKET_INFI, "t", "", TYPE_ECONOMY::EARN, 60, false); }},
        {"a restart", [&] { c.SetBoostInfi(REWARD_TYPE::FREEZE_INFI, "t", "", 90, false); }},
        {"a typed setter", [&] { c.Boost_SuperMachine_Infi("2024/03/10 18:00:00"); }},
        {"a keyed write", [&] { c.SetString("Boost_DoctorSkill_Infi", "2024/03/11 08:00:00"); }},
        {"a number of the wallet written", [&] { c.AddGem(5, TYPE_ECONOMY::EARN, "t", "", false); }},
        {"a key deleted", [&] { c.Delete("Boost_Rocket_Infi"); }},
        {"the texts cleared", [&] { c.ClearStringValues(); }},
        {"loaded from a text",
         [&] { c.LoadAllDatas("{}", "{}", R"({"Move_Speed_Infi":"2024/03/10 12:30:00"})"); }},
        {"reloaded from the save",
         [&] {
             Prefs::SetString("currency_s", R"({"Boost_Freeze_Infi":"2024/03/12 00:00:00"})");
             c.LoadAllDatas();
         }},
        {"the save reset and reloaded",
         [&] {
             Prefs::DeleteAll();
             c.LoadAllDatas();
         }},
    };
    for (const Change& change : changes) {
        // The results are dropped on purpose; the call is there so that an end time is already
        // kept for each type when the change arrives.
        for (REWARD_TYPE t : types) c.BoostInfiEnd(t);
        change.apply();
        std::vector<std::string> kept, plain;
        // The kept answers are gathered in a loop of their own, before any plain read, because a
        // plain read of a missing key writes its default and could refresh what is kept. Reading
        // all nine types also shows whether a change to one boost disturbs another.
        for (REWARD_TYPE t : types) kept.push_back(c.BoostInfiEnd(t));
        for (REWARD_TYPE t : types) plain.push_back(c.GetString(DataCurrency::BoostInfiKey(t), ""));
        EXPECT_EQ(kept, plain) << change.name;
    }
    // The loop only proves that both reads agree, which they would also do if both were stale.
    // This pins the value itself: the step before the reset had put 2024/03/12 here.
    EXPECT_EQ(c.BoostInfiEnd(REWARD_TYPE::FREEZE_INFI), "") << "the reset left nothing";
    // The last step deleted this entry, and only the reload and reads ran after it, so its
    // presence shows that they wrote it back.
    EXPECT_TRUE(Prefs::HasKey("currency_s")) << "a first read still writes its default";
}

}  // namespace
