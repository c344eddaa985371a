// The mailbox: which mails get rows and which row starts selected, the read marking, the detail's
// expiry line and reward cells, the claim against the server's answer, the forced-progress values and
// level, and one fetch and claim against the local server over loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nManager.h"
#include "game/daily/PatientData.h"
#include "game/data/DataUtils.h"
#include "game/map/HeartController.h"
#include "game/map/TableHospitals.h"
#include "game/profile/SettingController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/social/EmailItem.h"
#include "game/social/MailManage.h"
#include "game/social/SocialMail.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/game/startup/server/ServerTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

using engine::Json;

// A mail carries its gift as JSON text in a string field, so the list is returned dumped. An empty
// list of rewards gives [] and not an empty string.
std::string Gift(const std::vector<std::pair<int, int>>& rewards) {
    Json list = Json::array();
    for (auto [type, quantity] : rewards)
        list.push_back({{"type", type}, {"quantity", quantity}, {"idPartFashion", 0}, {"map_id", 0}});
    return list.dump();
}

// Forced progress is an object with the rewards and a level for map 1. The text from Gift is
// parsed back first, so that it nests as an array and not as a quoted string.
std::string ForceGift(const std::vector<std::pair<int, int>>& rewards, int level) {
    return Json{{"reward", Json::parse(Gift(rewards))}, {"map", Json::array({{{"id", 1}, {"level", level}}})}}
        .dump();
}

// One entry of the list reply: unread, unclaimed and without an expiry. The result is plain JSON,
// so a test can overwrite single fields before passing it to Open.
Json Mail(int id, int kind, const std::string& gift = "", const std::string& sender = "Corvenna") {
    return {{"id", id},
            {"title", "Title " + std::to_string(id)},
            {"content", "Body " + std::to_string(id)},
            {"time_send", "now"},
            {"sent_by", sender},
            {"expire_time", ""},
            {"email_type", kind},
            {"is_read", 0},
            {"gift", gift},
            {"isClaim", 0}};
}

// The test plays the server here. Requests queue up in the server manager, the test answers or
// fails them by hand, and between those steps it can see what the mailbox does while waiting.
class Mailbox : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        reach = engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        reach->SetPlatformReachable(true);
        server = engine::GameObject::Create("Server")->AddComponent<APIServerManager>();
        // Keeps requests from going out. They stay readable through SentRequests and wait for
        // Answer or Fail.
        server->HoldUnsent(true);
        TimeUtils::SyncServerTime(servertest::At("2026/12/28 12:00:00"));
        // The mail list is static and outlives the popup, so it is emptied before and after each
        // test.
        MailManage::datas.clear();
    }
    void TearDown() override {
        MailManage::datas.clear();
        PopupTest::TearDown();
    }

    // Fetches `mails` as the list reply and returns the open mailbox (null when none opened).
    MailManage* Open(const Json& mails) {
        // Answers whatever was queued earlier until Answer reports nothing left. Otherwise the
        // list reply below could go to an older request.
        while (server->Answer(R"({"status":"0","data":{}})")) {
        }
        MailManage::GetListMail();
        server->Answer(Json{{"status", "0"}, {"data", mails}}.dump());
        // The reply is handled at once, but the popup needs frames to open and fill its rows
        // before a test reads them.
        Frame();
        Frame();
        return MailManage::instance();
    }
    EmailDetail& Detail() { return *MailManage::instance()->_mailDetail.Get(); }
    // Collects the active children that carry an EmailItem. The index is that of a visible row,
    // which differs from the index in datas as soon as a mail is not listed.
    std::vector<EmailItem*> Rows() {
        std::vector<EmailItem*> rows;
        engine::GameObject* parent = MailManage::instance()->_target.Get();
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* row = parent->GetChild(i)->GetComponent<EmailItem>();
                row && parent->GetChild(i)->activeSelf())
                rows.push_back(row);
        return rows;
    }
    // Counts requests over the whole test, answered ones included, so the expected numbers in a
    // test add up from step to step.
    int Sent(const std::string& protocol) {
        int n = 0;
        for (const auto& entry : server->SentRequests()) n += entry.request->protocol() == protocol;
        return n;
    }
    // A field that is absent and one that is empty both give an empty string.
    static std::string Field(const APIBase& request, const std::string& name) {
        for (const auto& [k, v] : request.GetPostData())
            if (k == name) return v;
        return "";
    }
    int Gems() { return DataManager::GetDataModel()->currency.CurrentGem(); }
    int Coins() { return DataManager::GetInstance()->GetWorldmapCoin(1); }
    // Reads the row from the game's own table, so the level tests follow its values and hold no
    // copies of them. It returns a reference and so throws when the id is unknown.
    const HospitalItemData& Hospital(int id) {
        for (const auto& row : *GameConfigManager::Instance()->tableHospitals.Find(1))
            if (row.ID == id) return row;
        throw std::runtime_error("no hospital");
    }

    SkeletonIRVExample* reach = nullptr;
    APIServerManager* server = nullptr;
};

TEST_F(Mailbox, OnlyTheMailsAPlayerCanActOnAreListed) {
    struct Case {
        int kind;
        bool gift;
        const char* sender;
        bool listed;
    };
    // Kinds 0, 2 and 3 are listed with or without a gift and whoever sent them. Kind 1 needs a
    // gift and a sender other than Social. Kinds 4 and 7 stay out even with a gift.
    const Case cases[] = {
        {0, false, "Corvenna", true},  {0, true, "Corvenna", true},  {0, true, "Social", true},
        {1, false, "Corvenna", false}, {1, true, "Corvenna", true},  {1, true, "Social", false},
        {2, false, "Corvenna", true},  {2, true, "Social", true},    {3, true, "Corvenna", true},
        {3, false, "Social", true},    {4, true, "Corvenna", false}, {4, false, "Corvenna", false},
        {7, true, "Corvenna", false},
    };
    for (const Case& c : cases) {
        EmailData mail;
        mail.email_type = c.kind;
        mail.gift = c.gift ? Gift({{1, 5}}) : "";
        mail.sent_by = c.sender;
        EXPECT_EQ(MailManage::IsListed(mail), c.listed) << c.kind << " " << c.gift << " " << c.sender;
    }
}

TEST_F(Mailbox, TheFirstMailIsSelectedOnlyWhenItIsListed) {
    ASSERT_NE(Open(Json::array({Mail(1, 0), Mail(2, 2)})), nullptr);
    ASSERT_EQ(Rows().size(), 2u);
    // Opening selects the first mail by itself: its id is in the detail and its arrow is on before
    // a row has been touched.
    EXPECT_EQ(Detail().idMail, 1);
    EXPECT_EQ(Detail().txtContent->text(), "Body 1");
    EXPECT_TRUE(Rows()[0]->objArrow->activeSelf());
    EXPECT_FALSE(Rows()[1]->objArrow->activeSelf());
    Rows()[1]->Select();
    EXPECT_FALSE(Rows()[0]->objArrow->activeSelf()) << "one row selected at a time";
    EXPECT_EQ(Detail().idMail, 2);
    // The popup is closed and given time to go, so the second part starts with a new detail whose
    // idMail is 0.
    Top()->OnClickBtnClose();
    Wait(1.f);

    ASSERT_NE(Open(Json::array({Mail(3, 1, Gift({{2, 5}}), "Social"), Mail(4, 0)})), nullptr);
    // Mail 3 is a Social gift of kind 1 and gets no row. Mail 4 is then the first row but not the
    // first mail, and selection goes by the mail, so nothing is selected.
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(Rows()[0]->objArrow->activeSelf());
    EXPECT_EQ(Detail().idMail, 0) << "the detail stays in its first state";
}

// Two ways to end without a mailbox: a successful but empty list, which brings up the warning
// popup, and a failed request, after which there is still no mailbox instance.
TEST_F(Mailbox, AnEmptyListWarnsAndAFailedFetchShowsTheServerError) {
    EXPECT_EQ(Open(Json::array()), nullptr);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIWarning));
    MailManage::GetListMail();
    server->Fail(0, "refused");
    Frame();
    EXPECT_EQ(MailManage::instance(), nullptr);
}

TEST_F(Mailbox, EachUnreadMailSendsOneReadRequest) {
    Json mails = Json::array({Mail(1, 0), Mail(2, 0)});
    mails[1]["is_read"] = 1;
    ASSERT_NE(Open(mails), nullptr);
    // Opening selected mail 1, and showing an unread mail is what sends the request. Mail 2 came
    // in as read.
    ASSERT_EQ(Sent("email_user_read"), 1);
    EXPECT_EQ(Field(*server->SentRequests().back().request, "email_id"), "1");
    server->Answer(R"({"status":"0","data":{}})");
    // The mark is set by the server's answer, and it is this mark that keeps the two selections
    // below from sending again.
    EXPECT_EQ(MailManage::datas[0]->is_read, 1);
    Rows()[1]->Select();
    Rows()[0]->Select();
    EXPECT_EQ(Sent("email_user_read"), 1) << "read mails send nothing";
}

// Walks one claim through its outcomes: doubled tap, network failure, refusal, acceptance. The
// request count climbs to 3, yet the gems change once, after the accepted one.
TEST_F(Mailbox, AClaimGrantsOnlyAfterTheServerAcceptsIt) {
    ASSERT_NE(Open(Json::array({Mail(5, 1, Gift({{2, 30}, {1, 0}}))})), nullptr);
    server->Answer(R"({"status":"0","data":{}})");  // the read marking
    EXPECT_EQ(Detail()._lstRewardItem.size(), 1u) << "quantity 0 is no cell";
    const int gems = Gems();

    Detail().ClaimGift();
    Detail().ClaimGift();
    EXPECT_EQ(Sent("email_user_claim_gift"), 1) << "a second tap while the first is on its way";
    // Fail stands for a request that got no reply, while the status of 1 further down is a reply
    // that says no. After the failure ClaimGift can be called again directly.
    server->Fail(0, "timed out");
    EXPECT_EQ(Gems(), gems);
    Detail().ClaimGift();
    ASSERT_EQ(Sent("email_user_claim_gift"), 2) << "a network failure may be tried again";
    server->Answer(R"({"status":"1","data":{}})");
    EXPECT_EQ(Gems(), gems) << "refused: nothing granted";
    // After the refusal the mail is shown anew before the next attempt, unlike after the network
    // failure above.
    Detail().ShowMailDetail(*MailManage::datas[0]);
    Detail().ClaimGift();
    server->Answer(R"({"status":"0","data":{}})");
    Frame();
    // 30 and not 60 or 90: the two attempts that did not succeed left nothing behind to be granted
    // later.
    EXPECT_EQ(Gems(), gems + 30);
    EXPECT_EQ(MailManage::datas[0]->isClaim, 1) << "the row marks the mail claimed";
    EXPECT_FALSE(Detail().btnClaim->gameObject()->activeSelf());
    Detail().ClaimGift();
    EXPECT_EQ(Sent("email_user_claim_gift"), 3) << "claimed: the busy flag holds";
}

TEST_F(Mailbox, NoClaimOfflineOrPastItsExpiry) {
    Json mails =
        Json::array({Mail(6, 1, Gift({{2, 3}})), Mail(7, 1, Gift({{2, 3}})), Mail(8, 1, Gift({{2, 3}}))});
    // One date is long past. The other lies in the future but is written in a different format,
    // and it stops the claim just as the past one does.
    mails[1]["expire_time"] = "2020/01/01 00:00:00";
    mails[2]["expire_time"] = "01-01-2099 00:00";
    ASSERT_NE(Open(mails), nullptr);
    reach->SetPlatformReachable(false);
    Detail().ClaimGift();
    // The flag would be set by a claim on its way. Together with the count of zero at the end it
    // shows that the claim stopped before a request was made.
    EXPECT_FALSE(Detail().isClaim);
    reach->SetPlatformReachable(true);
    for (int i : {1, 2}) {
        Rows()[i]->Select();
        Detail().ClaimGift();
        EXPECT_FALSE(Detail().isClaim);
    }
    EXPECT_EQ(Sent("email_user_claim_gift"), 0);
}

TEST_F(Mailbox, ExpiryLinesAndCellTexts) {
    const DateTime now = servertest::At("2026/12/28 12:00:00");
    struct Expiry {
        const char* at;
        const char* text;
    };
    // Seconds are dropped, so 3 h 7 min 30 s reads 3h 7m. Below a full day there are hours and
    // minutes; at exactly 24 hours the line changes to days, hours and minutes and keeps the
    // zeros.
    for (const Expiry& e :
         {Expiry{"2026/12/28 15:07:30", "3h 7m"}, Expiry{"2026/12/29 11:59:00", "23h 59m"},
          Expiry{"2026/12/29 12:00:00", "1d 0h 0m"}, Expiry{"2027/01/02 14:30:00", "5d 2h 30m"}})
        EXPECT_EQ(EmailDetail::RemainingText(servertest::At(e.at), now), e.text) << e.at;
    struct Cell {
        int type, quantity;
        const char* text;
    };
    // The types 4, 21 and 27 hold seconds and are shown in whole minutes, rounded down: 90 gives
    // 1m, 59 gives 0m, and an hour stays 60m. The types 1 and 2 show the quantity as it is.
    for (const Cell& c : {Cell{4, 90, "1m"}, Cell{4, 3600, "60m"}, Cell{21, 59, "0m"}, Cell{27, 120, "2m"},
                          Cell{1, 90, "90"}, Cell{2, 3600, "3600"}})
        EXPECT_EQ(EmailDetail::CellText({c.type, c.quantity, 0, 0}), c.text) << c.type;
}

// The alignment changes between four and five reward cells. The first mail holds four and the
// second five, so selecting one after the other also covers the change in an open popup.
TEST_F(Mailbox, FiveCellsAlignLeftAndFourStayCentred) {
    const std::string four = Gift({{1, 1}, {2, 1}, {5, 1}, {6, 1}});
    const std::string five = Gift({{1, 1}, {2, 1}, {5, 1}, {6, 1}, {7, 1}});
    Json mails =
        Json::array({Mail(1, 1, four), Mail(2, 1, five), Mail(3, 2), Mail(4, 3, ForceGift({{2, 5}}, 9))});
    mails[0]["expire_time"] = "2027/01/02 14:30:00";
    ASSERT_NE(Open(mails), nullptr);
    Wait(0.5f);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "mailbox", [] { Frame(); }, 1920, 1080)
                     .empty());
    auto* row = Detail().horizontal.Get();
    EXPECT_EQ(row->childAlignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(Detail().Parent->childCount(), 5) << "the template and four cells";
    Rows()[1]->Select();
    EXPECT_EQ(row->childAlignment, engine::TextAnchor::MiddleLeft);
    // The template plus five cells. The first mail's four cells have been removed; had they
    // stayed, the count would be 10.
    EXPECT_EQ(Detail().Parent->childCount(), 6);
}

TEST_F(Mailbox, ForcedProgressSetsValuesWhereAGiftWouldAdd) {
    DataModel& model = *DataManager::GetDataModel();
    // The starting values differ from the forced ones, so setting and adding give different
    // results: 900 coins must become 120 and not 1020, and 50 gems must become 3 and not 53.
    DataManager::GetInstance()->SetWorldmapCoin(1, 900, "t", "t", false);
    model.currency.SetGem(50, TYPE_ECONOMY::EARN, "t", "t", false);
    model.currency.SetBoostCount(BOOST_TYPE::Rocket, 9);
    model.currency.SetBoostCount(BOOST_TYPE::NSC, 4);
    model.currency.SetHeart(1, false);
    DataManager::GetInstance()->GetDataWorldmap(1).TotalKeys(7);
    // The types land where the checks below look: 1 coins, 2 gems, 6 Rocket, 19 NSC, 3 lives, 63
    // keys, 61 the USD amount and -1 the No_ads flag. Lives are the exception to setting: 1 held
    // plus 2 gives 3. The 0 for NSC leaves its 4 in place.
    EmailDetail::ApplyForceSet({{1, 120, 0, 0},
                                {2, 3, 0, 0},
                                {6, 2, 0, 0},
                                {19, 0, 0, 0},
                                {3, 2, 0, 0},
                                {63, 1, 0, 0},
                                {61, 44, 0, 0},
                                {-1, 1, 0, 0}},
                               "FORCESET");
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(model.currency.GetBoost(BOOST_TYPE::Rocket), 2);
    EXPECT_EQ(model.currency.GetBoost(BOOST_TYPE::NSC), 4) << "quantity 0 changes nothing";
    EXPECT_EQ(model.currency.CurrentHeart(), 3) << "lives are added";
    EXPECT_EQ(DataManager::GetInstance()->GetDataWorldmap(1).TotalKeys(), 1);
    EXPECT_EQ(model.currency.CurrentUSD(), 44);
    EXPECT_EQ(model.iap.GetInt("No_ads"), 1);
    EmailDetail::ApplyForceSet({{3, 99, 0, 0}}, "FORCESET");
    EXPECT_EQ(model.currency.CurrentHeart(), HeartController::GetMaxHeart()) << "capped at the maximum";
    // For this type the quantity is a duration in seconds. What is stored is the end time as text,
    // which must parse back to 600 seconds from now. No frame runs in between, so the difference
    // is exact.
    EmailDetail::ApplyForceSet({{22, 600, 0, 0}}, "FORCESET");
    DateTime end;
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormat(
        model.currency.GetString(DataCurrency::BoostInfiKey(REWARD_TYPE::DOUBLEREVENUE_INFI)), end));
    EXPECT_EQ(
        std::chrono::duration_cast<std::chrono::seconds>(end - TimeUtils::GetStableServerTime()).count(),
        600);
}

// Forcing a level also has to move what depends on it: the current and the unlocked hospital, the
// completed stars and the patients. The three levels used lie at the end of the first hospital,
// just inside the fourth and far past the last.
TEST_F(Mailbox, AForcedLevelMovesTheHospitalsStarsAndPatients) {
    DataManager& data = *DataManager::GetInstance();
    const HospitalItemData& first = Hospital(1);
    GameSetting::IDHospital(1);
    // The highest level that still belongs to the first hospital. The hospital stays 1 and its
    // first star stays open, although the level itself moves.
    EmailDetail::ForceLevel(first.UnlockLevel + first.TotalLevel);
    EXPECT_EQ(data.GetDataWorldmap(1).HospitalUnlocked(), 1);
    EXPECT_EQ(GameSetting::IDHospital(), 1);
    EXPECT_EQ(data.GetDataHospital(1).CompleteStar1(), 0);
    EXPECT_EQ(data.GetDataWorldmap(1).Level(), first.UnlockLevel + first.TotalLevel);
    EXPECT_EQ(data.Model().currency.TotalLevelNormal(), first.UnlockLevel + first.TotalLevel);
    std::set<int> kinds;
    for (const auto& row : GameConfigManager::Instance()->tableIDPatient.datas) kinds.insert(row.idPatient);
    const auto unlocked = PatientData::GetListUnlockedPatient();
    // Compared as sets, so neither the order of the list nor a repeated kind in the table matters.
    EXPECT_EQ(std::set<int>(unlocked.begin(), unlocked.end()), kinds);

    const HospitalItemData& fourth = Hospital(4);
    // One past the unlock level of the fourth hospital. The three before it count as finished,
    // with their third star complete, while the fourth starts with none.
    EmailDetail::ForceLevel(fourth.UnlockLevel + 1);
    EXPECT_EQ(GameSetting::IDHospital(), 4);
    EXPECT_EQ(data.GetDataWorldmap(1).HospitalUnlocked(), 4);
    for (int h = 1; h <= 3; ++h) EXPECT_EQ(data.GetDataHospital(h).CompleteStar3(), 1) << h;
    EXPECT_EQ(data.GetDataHospital(4).CompleteStar1(), 0);

    EmailDetail::ForceLevel(100000);
    const auto& rows = *GameConfigManager::Instance()->tableHospitals.Find(1);
    EXPECT_EQ(GameSetting::IDHospital(), rows.back().ID) << "no hospital past the last";
    EXPECT_EQ(data.GetDataWorldmap(1).HospitalUnlocked(), rows.back().ID);
}

TEST_F(Mailbox, AHospitalWithoutItsBundleSendsThePlayerToHospitalThree) {
    const HospitalItemData& fourth = Hospital(4);
    GameSetting::STATE_GAME = StateGame::MINIGAME;  // only the data changes: no scene is loaded here
    // The case without the bundle has to run first, because the flag saved for the second case
    // stays in the stored data.
    for (bool bundle : {false, true}) {
        // The bundle counts as usable once the saved flag equals the table's flagDownload for that
        // hospital.
        if (bundle) DataUtils::SetString("DownloadBundleHos4", fourth.flagDownload);
        // Set again on each pass, since the pass without the bundle has moved the id to 3.
        GameSetting::IDHospital(4);
        EXPECT_EQ(EmailDetail::BundleUsable(4), bundle);
        EmailDetail::ReloadHospital();
        EXPECT_EQ(GameSetting::IDHospital(), bundle ? 4 : 3) << bundle;
        Frame();
    }
}

TEST_F(Mailbox, AForcedProgressMailAppliesItsOwnMapEntryOnly) {
    DataManager& data = *DataManager::GetInstance();
    // A level that none of the mails carries, so that any forced change shows. The mail that does
    // force a level is claimed last.
    data.GetDataWorldmap(1).Level(12);
    Json mails = Json::array({Mail(1, 3, ForceGift({{2, 9}}, 30)),
                              Mail(2, 3, R"({"reward":[{"type":2,"quantity":4}]})"),
                              Mail(3, 3, R"({"reward":[{"type":2,"quantity":6}],"map":[{"id":1}]})"),
                              Mail(4, 3, "not json"), Mail(5, 3, ForceGift({{2, 8}}, 0))});
    ASSERT_NE(Open(mails), nullptr);
    // Selecting an unread mail may queue a read request ahead of the claim, so the loop answers
    // everything that waits and not just one request.
    auto claim = [&](int row) {
        Rows()[row]->Select();
        Detail().ClaimGift();
        while (server->Answer(R"({"status":"0","data":{}})")) {
        }
        Frame();
    };
    // The first mail was selected on opening and its map entry is loaded. Selecting the second
    // must empty the list, or a claim there would force the first mail's level 30.
    EXPECT_EQ(Detail().mapDatas.size(), 1u);
    claim(1);
    EXPECT_TRUE(Detail().mapDatas.empty()) << "no entry of its own: the first mail's is not kept";
    EXPECT_EQ(Gems(), 4);
    EXPECT_EQ(data.GetDataWorldmap(1).Level(), 12) << "without a map entry only the values change";
    claim(2);
    // The gems go 4, 6, 8, 9 over the four claims, because each one sets the value. Adding would
    // give 10 here.
    EXPECT_EQ(Gems(), 6);
    EXPECT_EQ(data.GetDataWorldmap(1).Level(), 12) << "an entry without a level forces nothing";
    Rows()[3]->Select();
    EXPECT_FALSE(Detail().btnClaim->gameObject()->activeSelf())
        << "a gift that is not JSON has nothing to claim";
    claim(4);
    EXPECT_EQ(Gems(), 8);
    EXPECT_EQ(data.GetDataWorldmap(1).Level(), 12) << "level 0 reloads nothing";
    // As in the bundle test above, this state keeps the change to the data, with no scene loaded.
    // The earlier claims force no level and do not need it.
    GameSetting::STATE_GAME = StateGame::MINIGAME;
    claim(0);
    EXPECT_EQ(Gems(), 9);
    EXPECT_EQ(data.GetDataWorldmap(1).Level(), 30);
}

// The social window's list: rows only for a lone double-revenue gift; a claim grants what the server
// accepted.
TEST_F(Mailbox, TheSocialListShowsLoneDoubleRevenueGiftsAndGrantsThemOnClaim) {
    // The window is switched off before the component is added, so its enabling step runs after
    // the row template and the parent have been set, when the window is switched on below.
    engine::GameObject* window = engine::GameObject::Create("SocialMail");
    window->SetActive(false);
    auto* list = window->AddComponent<SocialMail>();
    engine::GameObject* parent = engine::GameObject::Create("Rows");
    engine::GameObject* row = engine::GameObject::Create("Row", parent);
    row->SetActive(false);
    row->AddComponent<SocialItemMail>();
    list->itemMail = engine::Handle<engine::GameObject>(row);
    list->_parent = engine::Handle<engine::GameObject>(parent);
    window->SetActive(true);
    EXPECT_EQ(SocialMail::Instance(), list);
    auto mail = [](int id, const std::string& gift) {
        EmailData m;
        m.id = id;
        m.email_type = 1;
        m.content = "A gift from Ana";
        m.gift = gift;
        return m;
    };
    // Just the first has a double-revenue reward (type 13) and nothing beside it. The others have
    // a second reward, a different reward and no gift.
    SocialMail::datas = {mail(1, Gift({{13, 2}})), mail(2, Gift({{13, 2}, {1, 5}})), mail(3, Gift({{1, 5}})),
                         mail(4, "")};
    list->RefreshData();
    ASSERT_EQ(parent->childCount(), 2) << "the template and one row";
    // Child 0 is the hidden template, so the built row is child 1.
    auto* item = parent->GetChild(1)->GetComponent<SocialItemMail>();
    EXPECT_EQ(item->idMail, 1);
    // The name is what follows the word from. A text without that word loses its first four
    // characters here and keeps the rest, the leading space included.
    EXPECT_EQ(SocialItemMail::NameOf("A gift from Ana"), "Ana");
    EXPECT_EQ(SocialItemMail::NameOf("Gift for you"), " for you");
    DataCurrency& currency = DataManager::GetDataModel()->currency;
    const int before = currency.GetBoost(BOOST_TYPE::DoubleRevenue);
    item->Claim();
    server->Answer(R"({"status":"0","data":{}})");
    Frame();
    // The quantity of 2 is added to what the player had, unlike the forced values above. The row
    // goes with the claim and leaves the template alone under the parent.
    EXPECT_EQ(currency.GetBoost(BOOST_TYPE::DoubleRevenue), before + 2);
    EXPECT_EQ(parent->childCount(), 1);
    window->SetActive(false);
    // The instance follows the window being active: set when it is switched on, null again when it
    // is switched off.
    EXPECT_EQ(SocialMail::Instance(), nullptr);
    SocialMail::datas.clear();
}

// From a fresh profile against the local server, through the settings popup's mail tab: the welcome
// mail is fetched, shown and claimed.
class MailboxOnline : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        engine::Screen::SetSize(1920, 1080);
        StartServer();
        engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        engine::GameObject::Create("I18nManager")->AddComponent<I18nManager>();
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        engine::Reachability::SetOverride(true);
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        // Added last, when the server is running and the reachability override and the other
        // components are in place for the requests it makes.
        engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        MailManage::datas.clear();
    }
    void TearDown() override {
        engine::Reachability::SetOverride(std::nullopt);
        MailManage::datas.clear();
        ServerWorld::TearDown();
    }
};

TEST_F(MailboxOnline, TheWelcomeMailIsListedAndItsGiftClaimed) {
    // The player must be logged in and the clock taken from the server first: the mail below is
    // addressed by the user id, which is not above 0 before that.
    ASSERT_TRUE(StepUntil([] { return DataLoginUtils::SyncUserId() > 0 && TimeUtils::useServerTime(); }));
    // A second mail of kind 4, one of the kinds that get no row. It is fetched like the other,
    // which makes the count of two below say that datas keeps mails that are not listed.
    gameServer->social().AddMail(DataLoginUtils::SyncUserId(),
                                 {{"title", "Set"}, {"email_type", 4}, {"gift", ForceGift({{2, 1}}, 5)}});
    // As a player reaches it: the settings popup's mail tab.
    UIController::Instance()->InitUISetting(nullptr);
    ASSERT_TRUE(StepUntil([] { return SettingController::Instance() != nullptr; }));
    Advance(1.f);  // the popup has shown and bound its buttons
    SettingController::Instance()->btnTabMail->Press();
    ASSERT_TRUE(StepUntil([] { return MailManage::instance() != nullptr; }));
    ASSERT_EQ(MailManage::datas.size(), 2u);
    EmailDetail& detail = *MailManage::instance()->_mailDetail.Get();
    EXPECT_EQ(detail.txtContent->text(), MailManage::datas[0]->content);
    // Over loopback the answer to the read request arrives some steps later, so the mark is waited
    // for and not checked at once.
    EXPECT_TRUE(StepUntil([] { return MailManage::datas[0]->is_read == 1; }));
    const int gems = data->Model().currency.CurrentGem();
    detail.ClaimGift();
    // The 20 gems come from the welcome mail; the added mail carries a single one. They appear
    // after the server's answer to the claim, so the balance is polled.
    ASSERT_TRUE(StepUntil([&] { return data->Model().currency.CurrentGem() == gems + 20; }));
    EXPECT_EQ(MailManage::datas[0]->isClaim, 1);
}

}  // namespace
}  // namespace game
