/*
 * Checks the two counters where a worker processes tubes in batches: the lab and the evaluation
 * counter that refines some of its results. AddOrder queues tubes, StartQTest or StartETest begins
 * a batch, and the worker walks to the machine, works and walks back before the counter is idle.
 * Finished tubes go to Lst_IDMedicine and the finished slots until ResetQTest removes them. Tubes
 * with base 250 go on to the evaluation counter, where they become final results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/devices/DevicesCounterTest.h"
#include "game/devices/DevicesEvaluateTest.h"
#include "game/patients/CusController.h"
#include "tests/support/LevelBench.h"

namespace {

using game::GameSetting;
using testsupport::BenchHospital;
using testsupport::kFrame;

// Work time in seconds of one batch, without the worker's walk there and back.
constexpr float kWorkTime = 3;

// Places both counters in the small hospital and gives them a worker, walking points, slots and
// named sprites. The names let a test read from the slots which tubes are on show.
class TubeCounters : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        SetPlayerLevel(60);
        BenchHospital spec = BenchHospital::Small();
        spec.waitingArea = true;
        spec.devices.push_back({10, "DevicesCounterTest", 10, 1, 0, "2", 0, {2, 4, 0}});
        spec.devices.push_back({31, "DevicesEvaluateTest", 25, 1, 0, "2", 0, {4, 4, 0}});
        Build(spec);
        GameSetting::DeviceSpeed[1] = kWorkTime;
        GameSetting::SpeedDoctorNPC = 4;
        for (int id : {10, 31}) {
            ASSERT_TRUE(device(id)->isUnlock) << id;
            // Loaded after the speed is written, so the counters work for 3 s.
            device(id)->LoadInfo();
            Furnish(static_cast<game::TubeCounter&>(*device(id)));
        }
        // The index is the sickness number, so tube 102 shows done2; index 0 is filled to keep the
        // numbers in line.
        for (int i = 0; i <= 5; ++i) {
            patients()._SpritesTube.push_back(engine::Sprite::Named("raw" + std::to_string(i)));
            patients()._SpritesTubeFinish.push_back(engine::Sprite::Named("done" + std::to_string(i)));
            patients()._SpritesTubeEvaluateTest.push_back(engine::Sprite::Named("mid" + std::to_string(i)));
        }
        StartLevel();
    }

    // A worker who walks one unit between the rest spot and the machine, and the eight tube slots.
    static void Furnish(game::TubeCounter& counter) {
        engine::GameObject* root = counter.gameObject();
        // Emptied first, as the slot lists are below, so that the counter uses just the objects
        // made here.
        counter._Point.clear();
        for (float x : {1.f, 0.f}) {
            engine::GameObject* point = engine::GameObject::Create("Point", root);
            point->transform().SetLocalPosition({x, 0, 0});
            counter._Point.emplace_back(point);
        }
        engine::GameObject* worker = engine::GameObject::Create("Worker", root);
        counter._animation = worker->AddComponent<engine::SkeletonAnimation>();
        for (auto* slots : {&counter._imgOrder, &counter._imgFinishOrder}) {
            slots->clear();
            for (int i = 0; i < game::TubeCounter::kSlots; ++i) {
                engine::GameObject* slot = engine::GameObject::Create("Slot", root);
                slots->emplace_back(slot->AddComponent<engine::Image>());
                slot->SetActive(false);
            }
        }
    }
    game::DevicesCounterTest& lab() const { return *dynamic_cast<game::DevicesCounterTest*>(device(10)); }
    game::DevicesEvaluateTest& evaluation() const {
        return *dynamic_cast<game::DevicesEvaluateTest*>(device(31));
    }
    // Runs frames until the counter is idle again after its batch.
    static void RunBatch(game::TubeCounter& counter) {
        // A batch starts on the frame after the start call, not inside it. Without this frame
        // _isWork could still be false and the loop would end before the batch had begun. The 20 s
        // limit keeps a stuck batch from hanging the test.
        Frame();
        for (float t = 0; t < 20 && counter._isWork; t += kFrame) Frame();
        ASSERT_FALSE(counter._isWork);
    }
    // The finished slots shown, by sprite name.
    static std::vector<std::string> ShownFinished(const game::TubeCounter& counter) {
        // Names come in slot order, so the list also shows whether the tubes have closed up after
        // one was taken.
        std::vector<std::string> names;
        for (const auto& slot : counter._imgFinishOrder)
            if (slot->gameObject()->activeSelf()) names.push_back(slot->sprite().name);
        return names;
    }
    // What the nurse does for each tube she picks up.
    static void Collect(game::TubeCounter& counter, int id) {
        counter.ResetQTest(id);
        // The slots are redrawn a little after the removal, so they are read once this time has
        // passed.
        RunFor(0.25f);
    }
};

TEST_F(TubeCounters, SamplesTakenDuringABatchWaitForTheNextTubePutDown) {
    // The tube number is base plus sickness, 100 + 2 = 102. The last argument picks the list: true
    // queues for the coming batch, false puts the tube aside in Lst_IdOrderIsWork while one is
    // running.
    lab().AddOrder(100, 2, nullptr, !lab()._isWork);
    lab().AddOrder(100, 2, nullptr, !lab()._isWork);
    EXPECT_EQ(lab().Lst_IdOrder, (std::vector<int>{102, 102}));
    lab().StartQTest();
    Frame();
    ASSERT_TRUE(lab()._isWork);
    lab().AddOrder(100, 4, nullptr, !lab()._isWork);
    EXPECT_EQ(lab().Lst_IdOrderIsWork, std::vector<int>{104});
    // When the batch ends, the tube set aside moves into the main queue, but it needs a new
    // StartQTest to be worked.
    RunBatch(lab());
    EXPECT_EQ(lab().Lst_IDMedicine, (std::vector<int>{102, 102}));
    EXPECT_EQ(lab().Lst_IdOrder, std::vector<int>{104}) << "queued for the next batch";
    EXPECT_TRUE(lab().Lst_IdOrderIsWork.empty());
    RunFor(kWorkTime * 2);
    EXPECT_EQ(lab().Lst_IDMedicine.size(), 2u) << "not worked before the nurse puts a tube down";

    // Two equal results are waiting, so removing by number must stop at the first match.
    Collect(lab(), 102);
    EXPECT_EQ(lab().Lst_IDMedicine, std::vector<int>{102}) << "one collected tube removes one result";
    lab().StartQTest();
    RunBatch(lab());
    EXPECT_EQ(lab().Lst_IDMedicine, (std::vector<int>{102, 104}));
}

TEST_F(TubeCounters, AFifthFinishedTubeIsKeptAndMovesUpWhenASlotFrees) {
    // One tube more than the four finished slots: all five results are kept in the list, and 105
    // has no slot until 102 is collected.
    for (int sick : {1, 2, 3, 4, 5}) lab().AddOrder(100, sick, nullptr, true);
    lab().StartQTest();
    RunBatch(lab());
    EXPECT_EQ(lab().Lst_IDMedicine, (std::vector<int>{101, 102, 103, 104, 105}));
    EXPECT_EQ(ShownFinished(lab()), (std::vector<std::string>{"done1", "done2", "done3", "done4"}));
    Collect(lab(), 102);
    EXPECT_EQ(ShownFinished(lab()), (std::vector<std::string>{"done1", "done3", "done4", "done5"}));
    // Four removals with no frame between them, so the list must stay correct while several tubes
    // leave at once.
    for (int id : {101, 103, 104, 105}) lab().ResetQTest(id);
    RunFor(0.25f);
    EXPECT_TRUE(lab().Lst_IDMedicine.empty()) << "no emptied entry is left behind";
    EXPECT_TRUE(ShownFinished(lab()).empty());
}

TEST_F(TubeCounters, EndSoundsPlayOnceWhileTheWorkerWalksBack) {
    lab().AddOrder(100, 1, nullptr, true);
    lab().StartQTest();
    RunBatch(lab());
    // The walk back lasts many frames after the work is over; a sound started per frame would be
    // counted more than once.
    EXPECT_EQ(CountSound("Machine_TestTube_End"), 1);
    EXPECT_EQ(CountSound("Machine_TestTube_Start"), 1);
}

TEST_F(TubeCounters, SuperMachineEndsTheBatchWhenTheWorkerArrives) {
    GameSetting::isUsingSuperMachine = true;
    lab().AddOrder(100, 1, nullptr, true);
    lab().StartQTest();
    EXPECT_FLOAT_EQ(lab()._wordTime, 0);
    // One unit at 4 units a second: there in about 0.25 s, back in 0.5 s at the walk-back speed.
    RunFor(0.3f);
    // Finished on arrival, but the counter is still working until the worker is back, which is why
    // RunBatch follows.
    EXPECT_TRUE(lab()._isFinish);
    RunBatch(lab());
    EXPECT_EQ(lab().Lst_IDMedicine, std::vector<int>{101});
}

TEST_F(TubeCounters, EvaluationChainTurnsIntermediateTubesIntoResults) {
    // Base 250 marks tubes that need evaluation: sickness 3 and 5 become 253 and 255, and
    // finishing them also lists them at the evaluation counter.
    for (int sick : {3, 5}) lab().AddOrder(250, sick, nullptr, true);
    lab().StartQTest();
    RunBatch(lab());
    EXPECT_EQ(lab().Lst_IDMedicine, (std::vector<int>{253, 255}));
    EXPECT_EQ(evaluation().Lst_IdOrder, (std::vector<int>{253, 255}))
        << "announced at the evaluation counter";

    // The nurse carries 253 over first.
    Collect(lab(), 253);
    // Announced and delivered tubes are separate lists. Only 253 is delivered, so the batch works
    // that one and 255 stays announced.
    evaluation().Lst_IdOrderNurse.push_back(253);
    evaluation().StartETest();
    RunBatch(evaluation());
    // The evaluation adds 100 to the tube number, so 253 becomes 353, while the sprite still
    // follows sickness 3.
    EXPECT_EQ(evaluation().Lst_IDMedicine, std::vector<int>{353});
    EXPECT_EQ(evaluation().Lst_IdOrder, std::vector<int>{255}) << "the worked tube's announcement is gone";
    EXPECT_TRUE(evaluation().Lst_IdOrderNurse.empty());
    EXPECT_EQ(ShownFinished(evaluation()), std::vector<std::string>{"done3"});
}

TEST_F(TubeCounters, RobotServiceClearsTheBatchButKeepsFinishedTubes) {
    lab().AddOrder(100, 1, nullptr, true);
    lab().StartQTest();
    RunBatch(lab());
    // A second batch is begun while 101 is still waiting to be collected, so both a running and a
    // finished tube are present when the boost comes.
    lab().AddOrder(100, 2, nullptr, true);
    lab().StartQTest();
    Frame();
    lab().ServeFinishOrderBoost();
    EXPECT_FALSE(lab()._isWork);
    EXPECT_TRUE(lab().Lst_IdOrder.empty());
    // Tube 102 is dropped without becoming a result; 101 was finished before the boost and stays
    // for the nurse.
    EXPECT_EQ(lab().Lst_IDMedicine, std::vector<int>{101});
}

}  // namespace
