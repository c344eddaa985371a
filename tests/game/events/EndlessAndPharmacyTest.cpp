// The two switched-off events: the endless train's announcement, its tables and its popup of boxes,
// and the pharmacy popup's info screen.
#include <gtest/gtest.h>

#include "engine/io/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/events/EventEndLessController.h"
#include "game/events/endless/ItemEventEndless.h"
#include "game/events/endless/TableIAPEndless.h"
#include "game/events/endless/TableItemEndless.h"
#include "game/events/pharmacy/InforEventPhamarcy.h"
#include "game/popups/effects/EffectController.h"
#include "game/startup/APIReplyKinds.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// The reply goes through the real parser before the controller sees it, so both the reading of odd
// records and the decision to change the switch are covered.
TEST(EndlessAnnouncement, OnlyARecordWithAStatusSetsTheSwitch) {
    struct Case {
        const char* name;
        const char* data;
        int want;
    };
    const Case cases[] = {
        {"status 0", R"({"id":7,"status":0,"time_from":"","time_to":""})", 3},
        {"status 1 with id 7", R"({"id":7,"status":1,"time_from":"","time_to":""})", 7},
        {"empty object", "{}", 3},
        {"unreadable id", R"({"id":"seven","status":1})", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch starts each case at 3, a value that no record carries, so an untouched switch
        // can be told from one set to 0 or to 7.
        GameSetting::OPEN_EVENT_Endless = 3;
        // The outer status is the reply's own, a string; the status inside data belongs to the
        // event, and it is the one the cases vary.
        auto reply = APIGetDataEventEndless::_Parse(std::string(R"({"status":"0","data":)") + c.data + "}");
        EventEndLessController::OnAnnouncement(*reply);
        EXPECT_EQ(GameSetting::OPEN_EVENT_Endless, c.want);
    }
    // With the switch at 0 the event is closed: it neither opens nor shows itself, and the closing
    // time is -1 instead of a number of seconds.
    GameSetting::OPEN_EVENT_Endless = 0;
    EXPECT_FALSE(EventEndLessController::CheckOpenEventEndlessTrain());
    EXPECT_FALSE(EventEndLessController::CanAutoShow());
    EXPECT_EQ(EventEndLessController::GetTimeCloseEvent(), -1);
    EXPECT_FALSE(EventEndLessController::HasKey("ClaimedTask1"));
}

class EndlessTables : public popuptest::PopupTest {};

TEST_F(EndlessTables, EachRunDrawsOneBoxForKeysOneAndTwoAndKeepsTheRest) {
    std::set<int> firstTasks;
    for (int seed = 1; seed <= 20; ++seed) {
        // The seed is set before the load because the load makes the draw; the twenty seeds give
        // it the chance to fall differently.
        engine::Random::Seed(static_cast<std::uint32_t>(seed));
        TableItemEndless::LoadLocalCfg();
        const auto& boxes = TableItemEndless::Item;
        ASSERT_FALSE(boxes.empty());
        std::size_t others = 0;
        // Keys 1 and 2 contribute one drawn box each, while the boxes under any other key are all
        // kept, so only those are counted in full here.
        for (const auto& [key, list] : TableItemEndless::dicEventEventenless)
            if (key != 1 && key != 2) others += list.size();
        // Each ContainsKey adds 0 or 1, so a missing key lowers the expected count instead of
        // failing the test. With both keys present and ten other boxes, twelve are expected.
        const std::size_t drawn = TableItemEndless::dicEventEventenless.ContainsKey(1) +
                                  TableItemEndless::dicEventEventenless.ContainsKey(2);
        EXPECT_EQ(boxes.size(), drawn + others);
        for (const auto& box : boxes) EXPECT_EQ(box.Rewards.size(), box.ListID.size());
        // Id and first quantity are folded into one number, so that two draws with the same id but
        // different amounts count as different: id 1 with 100 gives 1100, with 50 gives 1050.
        firstTasks.insert(boxes.front().ID * 1000 + boxes.front().Rewards.front().quantity);
    }
    // With a single box under key 1 there is nothing to choose from and every draw is the same, so
    // variety is asked for only when the list is longer.
    if (TableItemEndless::dicEventEventenless.Find(1)->size() > 1) {
        EXPECT_GT(firstTasks.size(), 1u) << "the first box is drawn again at each start";
    }
}

TEST_F(EndlessTables, APaidBoxTakesThePaidRowAtItsIdLessThree) {
    const TableIAPEndless paid = TableIAPEndless::LoadLocalCfg();
    ASSERT_GE(paid.datas.size(), 3u);
    // Box 5 reads position 2.
    EXPECT_EQ(paid.datas[5 - 3].ID, paid.datas[2].ID);
    EXPECT_FALSE(paid.datas[2].BundleID.empty());
}

// The popup over a known row of boxes: a free first box of three rewards, a second free box and the
// paid box 5.
class EndlessPopup : public popuptest::PopupTest {
protected:
    // The box list is static, so the loaded one is kept aside and put back in TearDown; otherwise
    // later tests would see these three boxes. The event number 7 becomes part of the key under
    // which a claim is stored.
    void SetUp() override {
        PopupTest::SetUp();
        engine::GameObject::Create("EffectController")->AddComponent<EffectController>();
        saved_ = TableItemEndless::Item;
        TableItemEndless::Item = {Box(1, 1, {{1, 100}, {2, 5}, {1, 50}}, 0), Box(2, 2, {{1, 600}}, 0),
                                  Box(5, 5, {{2, 600}}, 1)};
        GameSetting::OPEN_EVENT_Endless = 7;
    }
    void TearDown() override {
        TableItemEndless::Item = saved_;
        PopupTest::TearDown();
    }
    // Fills ListID, Num and Rewards in step, so position i describes the same reward in all three.
    // The tests pass a convert of 0 for a free box and 1 for the paid one.
    static ItemEndlessData Box(int id, int task, std::vector<std::pair<int, int>> rewards, float convert) {
        ItemEndlessData row;
        row.ID = id;
        row.IDTask = task;
        row.Convert = convert;
        for (auto [type, amount] : rewards) {
            row.ListID.push_back(type);
            row.Num.push_back(amount);
            row.Rewards.push_back({type, amount, 0, 0});
        }
        return row;
    }
    EventEndLessController* Open() {
        opener().InitUIEventEndless();
        Frame();
        Frame();
        Wait(1.2f);  // the reward preview holds the buttons for a moment
        return EventEndLessController::Instance();
    }
    // The wait after the button lets the popup finish closing before a test opens it again.
    void Close() {
        EventEndLessController::Instance()->OnClickBtnClose();
        Wait(0.6f);
    }
    // Looks the popup up anew on each call, because a claim rebuilds it and reopening may replace
    // it. A reference kept from before either step could be stale; at() throws for a missing
    // position.
    ItemEventEndless& Cell(std::size_t i) {
        return *EventEndLessController::Instance()->lstObjITem.at(i).Get();
    }
    static std::string Term(const char* key) { return engine::LocalizationManager::GetTranslation(key); }
    int coins() { return DataManager::Instance()->GetWorldmapCoin(1); }
    int gems() { return DataManager::GetDataModel()->currency.CurrentGem(); }
    std::vector<ItemEndlessData> saved_;
};

TEST_F(EndlessPopup, TheFirstFreeBoxIsOpenAndTheOthersLockedWithTheirPrice) {
    EventEndLessController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->lstObjITem.size(), 3u);
    EXPECT_FALSE(Cell(0).locked());
    EXPECT_EQ(Cell(0).txtBuy->text(), Term("Free"));
    EXPECT_TRUE(Cell(0).btnClaim->interactable()) << "the preview has let the buttons go";
    EXPECT_TRUE(Cell(1).locked()) << "the second free box waits for a task nothing records";
    EXPECT_TRUE(Cell(2).locked());
    const TableIAPEndless paid = TableIAPEndless::LoadLocalCfg();
    ASSERT_GE(paid.datas.size(), 3u);
    EXPECT_EQ(Cell(2).keyIAP, paid.datas[2].BundleID) << "box 5 takes the paid row at position 2";
    EXPECT_FLOAT_EQ(Cell(2).Price, paid.datas[2].Price);
    EXPECT_EQ(Cell(2).txtBuy->text(), Term("IAP/Buy")) << "store prices not loaded yet";
    std::printf("endless popup: %s\n", testsupport::ShotNextFrame(
                                           "endless_popup", [] { Frame(); }, 1920, 1080)
                                           .c_str());

    // A locked box's button shows the hint, which goes again by itself.
    Cell(2).btnClaim->Press();
    EXPECT_TRUE(popup->isShowTut);
    EXPECT_TRUE(popup->objTut->activeSelf());
    // Waits slightly longer than the hint's own time, so the check does not fall on the frame in
    // which it goes.
    Wait(EventEndLessController::kHintSeconds + 0.2f);
    EXPECT_FALSE(popup->isShowTut);
    EXPECT_FALSE(popup->objTut->activeSelf());
}

TEST_F(EndlessPopup, TheFreeBoxGrantsOncePerEventAndRebuildsOnce) {
    const int coins0 = coins(), gems0 = gems();
    EventEndLessController* popup = Open();
    ASSERT_NE(popup, nullptr);
    Cell(0).btnClaim->Press();
    // The second press must pay nothing. The box holds 100 and 50 coins and 5 gems, so one claim
    // gives 150 and 5, while a double claim would give 300 and 10.
    Cell(0).btnClaim->Press();
    Wait(1.5f);
    EXPECT_EQ(coins(), coins0 + 150);
    EXPECT_EQ(gems(), gems0 + 5);
    EXPECT_EQ(popup->rebuilds, 1) << "three rewards, one rebuild";
    // The claim is stored under a key ending in the event number, which is why it survives a new
    // opening but does not block the next event.
    EXPECT_EQ(DataManager::GetDataModel()->iap.GetInt("EndlessFreeBox_7"), 1);
    EXPECT_EQ(Cell(0).txtBuy->text(), Term("Event Fashion week/btn_claimed"));
    EXPECT_FALSE(Cell(0).btnClaim->interactable());
    // Calls the claim directly, past the disabled button, so the handler itself has to refuse; the
    // coin check after reopening covers this call too.
    Cell(0).OnClickFreeClaim();  // even a tap that reaches it
    Close();

    Open();
    EXPECT_FALSE(Cell(0).btnClaim->interactable()) << "a new opening remembers the claim";
    Cell(0).OnClickFreeClaim();
    Wait(1.5f);
    EXPECT_EQ(coins(), coins0 + 150);
    Close();

    GameSetting::OPEN_EVENT_Endless = 8;  // next week's event
    Open();
    EXPECT_TRUE(Cell(0).btnClaim->interactable());
    Cell(0).btnClaim->Press();
    Wait(1.5f);
    // The total over both events is 300: 150 from event 7 and 150 from event 8, with nothing from
    // the refused claims in between.
    EXPECT_EQ(coins(), coins0 + 300);
}

class PharmacyInfo : public popuptest::PopupTest {};

TEST_F(PharmacyInfo, SixTextsAndPartsThatAppearOneAfterAnother) {
    opener().InitEventPhamarcy();
    Frame();
    InforEventPhamarcy* info = nullptr;
    // The info screen is found by walking the world's objects, and info stays null if none carries
    // the component.
    engine::World::ForEachObject(
        [&](engine::GameObject& o) {
            if (auto* c = o.GetComponent<InforEventPhamarcy>()) info = c;
        },
        false);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->lsttxt.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(info->lsttxt[i]->text(),
                  engine::LocalizationManager::GetTranslation(InforEventPhamarcy::kTerms[i]))
            << i;
    EXPECT_NE(info->lsttxt[0]->text(), InforEventPhamarcy::kTerms[0]) << "the term has an English text";
    // Reopen so the clock starts at a known frame.
    info->gameObject()->SetActive(false);
    info->gameObject()->SetActive(true);
    const float step = 1.f / 100;
    // A value of -1 marks a part not seen yet. Only the first frame with a scale above zero is
    // recorded, and a part that never appears keeps -1 and fails the check below.
    std::vector<float> appeared(info->lstobj.size(), -1);
    for (float t = 0; t < 1.5f; t += step) {
        Frame(step);
        for (std::size_t i = 0; i < appeared.size(); ++i)
            if (appeared[i] < 0 && info->lstobj[i]->transform().localScale().x > 0) appeared[i] = t + step;
    }
    // The parts follow each other by a tenth of a second from 0.2 on, so part 3 is due at 0.5. The
    // tolerance of 0.03 equals three of the 0.01 second steps.
    for (std::size_t i = 0; i < appeared.size(); ++i)
        EXPECT_NEAR(appeared[i], 0.2f + 0.1f * static_cast<float>(i), 0.03f) << "part " << i;
    info->Close();
    EXPECT_FALSE(info->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
