// Which record a request runs, and what a request without one does.
#include <string>
#include <vector>

#include "tests/game/tutorial/TutorialKit.h"

namespace tutorial {
namespace {

using game::DataTutorialGamePlay;
using game::GameSetting;

// Both records have show type 6, so only the level and the place in the list decide. At level 30
// an exact request takes the record whose level is 30, while an at-or-below request takes the
// first pending one in list order whose level is not above 30, which is 12.
TEST_F(TutorialTest, ExactAndAtOrBelowRequestsPickTheirRecord) {
    struct Case {
        const char* what;
        int level;
        bool atOrBelow;
        const char* expected;  // "" when nothing runs
    };
    const Case cases[] = {
        {"exact at 30 takes the level-30 record", 30, false, "Upgrade30"},
        {"at or below at 30: the pending level-12 record stands first", 30, true, "Upgrade12"},
        {"exact at 12", 12, false, "Upgrade12"},
        {"at or below at 11 finds nothing", 11, true, ""},
        {"exact at 20 finds nothing", 20, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both steps stay in their wait, so the chosen key and the flag can be read right after
        // the request, and neither record becomes done before the next case.
        TutorialManage::TutorialMap = {Make(12, 6, "Upgrade12", {Waiting()}),
                                       Make(30, 6, "Upgrade30", {Waiting()})};
        // Stopping runs a pending callback, and the one left from the previous pass refers to that
        // pass's own called, which no longer exists. It has to go before the stop.
        manager().FinishAction = nullptr;
        manager().StopOnTutorials();
        manager().KeySaveTut.clear();
        SetLevel(c.level);
        int called = 0;
        if (c.atOrBelow)
            manager().InitStepTutorialMap(true, 6, [&] { ++called; });
        else
            manager().InitStepTutorial(true, 6, [&] { ++called; });
        // The first character of the expected key is 0 for "", so the key also tells whether a
        // tutorial must be running and whether the callback has already been called.
        EXPECT_EQ(manager().hasTutorial, *c.expected != 0);
        EXPECT_EQ(manager().KeySaveTut, c.expected);
        EXPECT_EQ(called, *c.expected ? 0 : 1) << "the callback waits for a tutorial, else runs once";
    }
}

TEST_F(TutorialTest, TheFirstMinigameTutorialWaitsForTheSkippedMinigameAndClearsTheBigSale) {
    struct Case {
        bool skipped;
        bool otherRecord;
        const char* expected;
    };
    for (const Case c :
         {Case{false, true, "Other"}, Case{true, true, "TutorialsMap11"}, Case{false, false, ""}}) {
        SCOPED_TRACE(c.expected);
        manager().StopOnTutorials();
        manager().KeySaveTut.clear();
        TutorialManage::TutorialMap = {Make(1, 1, "TutorialsMap11", {Waiting()})};
        // The other record goes in second. Taking it in the first case therefore shows that
        // TutorialsMap11 was passed over, and in the second case TutorialsMap11 wins although both
        // are there.
        if (c.otherRecord) TutorialManage::TutorialMap.push_back(Make(1, 1, "Other", {Waiting()}));
        // The saved flag outlives a pass, so the third case has to delete what the second one
        // stored.
        if (c.skipped)
            engine::Prefs::SetInt(TutorialManage::kSkipMiniLevel1, 1);
        else
            engine::Prefs::DeleteKey(TutorialManage::kSkipMiniLevel1);
        // Raised again on each pass, so the cleared value below comes from this request, even in
        // the case where no tutorial starts.
        GameSetting::canAutoShowBigSale = true;
        manager().InitStepTutorial(true, 1, nullptr);
        EXPECT_EQ(manager().KeySaveTut, c.expected);
        EXPECT_FALSE(GameSetting::canAutoShowBigSale);
    }
}

// Being done is stored under the key, not the record. Finishing the first Shared record also
// settles the second, and the next request goes straight to the third entry.
TEST_F(TutorialTest, RecordsSharingAKeyAreDoneTogetherAndTheNextPendingOneRunsAfterTheFirst) {
    TutorialManage::TutorialMap = {Make(1, 3, "Shared", {TapAnywhere()}),
                                   Make(1, 3, "Shared", {TapAnywhere()}),
                                   Make(1, 3, "Later", {TapAnywhere()})};
    manager().InitStepTutorial(true, 3, nullptr);
    ASSERT_TRUE(UntilShown());
    manager().OnClick();
    EXPECT_TRUE(Done("Shared"));
    manager().InitStepTutorial(true, 3, nullptr);
    EXPECT_EQ(manager().KeySaveTut, "Later");
}

TEST_F(TutorialTest, ARequestWithoutRecordRunsItsCallbackOnceAndStartsNothing) {
    BusProbe bus;
    TutorialManage::TutorialGamePlay = {Make<DataTutorialGamePlay>(1, 4, "LevelOnly", {Waiting()})};
    int called = 0;
    // The gameplay list holds a record of the show type: a map request never looks there.
    manager().InitStepTutorial(true, 4, [&] { ++called; });
    // A frame goes by before the checks, so that a routine begun by the request would have had a
    // chance to show itself.
    Frame();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(manager().hasTutorial);
    EXPECT_FALSE(TutorialManage::HaveTutorials) << "no step routine started";
    EXPECT_EQ(TutorialReports(), 0);
    EXPECT_EQ(bus.hideHand, 0);
}

TEST_F(TutorialTest, ARequestWithoutRecordLeavesTheRunningTutorialAlone) {
    TutorialManage::TutorialMap = {Make(1, 2, "Running", {TapAnywhere(7)})};
    int runningDone = 0, other = 0;
    manager().InitStepTutorial(true, 2, [&] { ++runningDone; });
    // No record has show type 9, so this callback runs at once, while the tutorial of type 2 stays
    // in place and still answers the click below.
    manager().InitStepTutorial(true, 9, [&] { ++other; });
    EXPECT_EQ(other, 1);
    ASSERT_TRUE(UntilShown());
    EXPECT_EQ(manager().KeySaveTut, "Running");
    manager().OnClick();
    EXPECT_EQ(runningDone, 1) << "the running tutorial keeps its own callback";
    EXPECT_TRUE(Done("Running"));
}

// Being replaced is unlike being stopped: StopOnTutorials runs the callback, while here the first
// one is dropped uncalled and its record stays pending.
TEST_F(TutorialTest, ANewRequestReplacesTheRunningTutorialWithoutItsCallback) {
    TutorialManage::TutorialMap = {Make(1, 2, "First", {Waiting()}), Make(1, 3, "Second", {TapAnywhere()})};
    int first = 0, second = 0;
    manager().InitStepTutorial(true, 2, [&] { ++first; });
    manager().InitStepTutorial(true, 3, [&] { ++second; });
    ASSERT_TRUE(UntilShown());
    manager().OnClick();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Done("First"));
}

}  // namespace
}  // namespace tutorial
