/*
 * Checks, on a small bench hospital, two things the device registry does for beds: cleaning the
 * dirty ones in one call and describing the bed slots as hints. Each test builds the hospital,
 * starts the level, sets bed flags by hand and only then asks the registry.
 */
#include <gtest/gtest.h>

#include "game/devices/DevicesBed.h"
#include "tests/support/LevelBench.h"

namespace {

using testsupport::BenchHospital;

class BedBoostHooksTest : public testsupport::LevelBench {
protected:
    // The cast is unchecked, so the id must belong to a bed.
    game::DevicesBed* bed(int id) { return static_cast<game::DevicesBed*>(device(id)); }
    // Puts a bed in a state the clean machine may or may not take.
    void Dirty(int id, bool unlocked, bool automatic) {
        game::DevicesBed* b = bed(id);
        b->isUnlock = unlocked;
        b->isAutomatic = automatic;
        b->isReady_Bed = false;
        b->isBedClean = b->isBedNotClean = true;
    }
};

TEST_F(BedBoostHooksTest, TheCleanMachineCleansOnlyUnlockedManualDirtyBeds) {
    Build(BenchHospital::Small());
    StartLevel();
    Dirty(15, true, false);
    Dirty(16, true, true);               // cleans itself
    Dirty(17, false, false);             // locked
    bed(15)->isNurseClearActive = true;  // no nurse on this bench: the bed is still cleaned

    // The result counts the beds cleaned by this call: 15 qualifies, 16 drops out as automatic and
    // 17 as locked.
    EXPECT_EQ(registry().CleanDirtyBeds(), 1);

    EXPECT_TRUE(bed(15)->isReady_Bed);
    EXPECT_FALSE(bed(15)->isBedClean);
    EXPECT_FALSE(bed(16)->isReady_Bed);
    EXPECT_FALSE(bed(17)->isReady_Bed);
    EXPECT_EQ(registry().CleanDirtyBeds(), 0) << "nothing left that the machine may clean";
}

TEST_F(BedBoostHooksTest, HintsDescribeEveryBedSlotAndTheRingPoints) {
    Build(BenchHospital::Small());
    StartLevel();
    Dirty(16, true, false);
    const std::vector<game::BedHint> hints = registry().HintBeds();
    ASSERT_EQ(hints.size(), registry()._Devices_Bed.size());
    EXPECT_FALSE(hints[0].exists) << "slot 0 is never a bed";
    ASSERT_GT(hints.size(), 2u);
    // Hints are indexed by bed slot, not by device id: slot 2 holds the bed with id 16.
    EXPECT_TRUE(hints[2].exists);
    EXPECT_TRUE(hints[2].isBedClean && hints[2].isBedNotClean);
    EXPECT_EQ(hints[2].object.Get(), bed(16)->gameObject());
    EXPECT_FALSE(hints[2].hasCus);

    EXPECT_EQ(registry().RingPoint(99), nullptr);
    EXPECT_EQ(registry().RingPoint(3), device(3)->_PointShowRing.Get());
}

}  // namespace
