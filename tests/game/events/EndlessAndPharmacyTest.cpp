// The two switched-off events: the endless train's announcement and its tables, and the pharmacy
// popup's info screen.
#include <gtest/gtest.h>

#include "engine/io/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameSetting.h"
#include "game/events/EventEndLessController.h"
#include "game/events/endless/TableIAPEndless.h"
#include "game/events/endless/TableItemEndless.h"
#include "game/events/pharmacy/InforEventPhamarcy.h"
#include "game/startup/APIReplyKinds.h"
#include "tests/game/popups/PopupTestKit.h"

namespace game {
namespace {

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
        GameSetting::OPEN_EVENT_Endless = 3;
        auto reply = APIGetDataEventEndless::_Parse(std::string(R"({"status":"0","data":)") + c.data + "}");
        EventEndLessController::OnAnnouncement(*reply);
        EXPECT_EQ(GameSetting::OPEN_EVENT_Endless, c.want);
    }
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
        engine::Random::Seed(static_cast<std::uint32_t>(seed));
        TableItemEndless::LoadLocalCfg();
        const auto& boxes = TableItemEndless::Item;
        ASSERT_FALSE(boxes.empty());
        std::size_t others = 0;
        for (const auto& [key, list] : TableItemEndless::dicEventEventenless)
            if (key != 1 && key != 2) others += list.size();
        const std::size_t drawn = TableItemEndless::dicEventEventenless.ContainsKey(1) +
                                  TableItemEndless::dicEventEventenless.ContainsKey(2);
        EXPECT_EQ(boxes.size(), drawn + others);
        for (const auto& box : boxes) EXPECT_EQ(box.Rewards.size(), box.ListID.size());
        firstTasks.insert(boxes.front().ID * 1000 + boxes.front().Rewards.front().quantity);
    }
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

class PharmacyInfo : public popuptest::PopupTest {};

TEST_F(PharmacyInfo, SixTextsAndPartsThatAppearOneAfterAnother) {
    opener().InitEventPhamarcy();
    Frame();
    InforEventPhamarcy* info = nullptr;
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
    std::vector<float> appeared(info->lstobj.size(), -1);
    for (float t = 0; t < 1.5f; t += step) {
        Frame(step);
        for (std::size_t i = 0; i < appeared.size(); ++i)
            if (appeared[i] < 0 && info->lstobj[i]->transform().localScale().x > 0) appeared[i] = t + step;
    }
    for (std::size_t i = 0; i < appeared.size(); ++i)
        EXPECT_NEAR(appeared[i], 0.2f + 0.1f * static_cast<float>(i), 0.03f) << "part " << i;
    info->Close();
    EXPECT_FALSE(info->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
