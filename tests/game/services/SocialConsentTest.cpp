// Social sign-in (the game's id among the business ids, friend pages, the sync after a failed profile),
// the consent check and the install campaign's player type.
#include <gtest/gtest.h>

#include "engine/attribution/AttributionService.h"
#include "engine/io/Prefs.h"
#include "engine/net/Reachability.h"
#include "game/core/ConnectDB.h"
#include "game/services/FacebookManager.h"
#include "game/services/GDPRController.h"
#include "game/services/GetTypeUsers.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/SocialPlatformManager.h"
#include "tests/game/services/DeviceServicesKit.h"

namespace game {
namespace {

using servicestest::DeviceServicesWorld;

// Builds one page of the friends reply with the ids from to from + count - 1 as text.
// FriendsPage(300, 300, "c2") holds ids 300 to 599 and the cursor c2; an empty after leaves out
// the whole paging part, as on a last page.
std::string FriendsPage(int from, int count, const std::string& after) {
    engine::Json data = engine::Json::array();
    for (int i = from; i < from + count; ++i) data.push_back({{"id", std::to_string(i)}, {"name", "F"}});
    engine::Json reply{{"data", data}};
    if (!after.empty()) reply["paging"] = {{"cursors", {{"after", after}}}};
    return reply.dump();
}

// Replies are scripted before the call that asks for them. The callbacks have already run when the
// sign-in and friend calls return, so these tests check results without stepping frames.
class Social : public DeviceServicesWorld {
protected:
    FacebookManager facebook;
};

TEST_F(Social, TheGamesOwnIdIsPickedAmongTheBusinessIds) {
    social->Reply("me", R"({"id":"p-1","name":"Ann"})");
    // The game's own entry stands in the middle, so picking simply the first or the last would
    // fail. The inner app id is what is matched; the outer id, "a-ours", is what is kept.
    engine::Json apps = engine::Json::array();
    apps.push_back({{"id", "a-other"}, {"app", {{"id", "111"}, {"name", "Other"}}}});
    apps.push_back(
        {{"id", "a-ours"}, {"app", {{"id", FacebookManager::SOCIAL_APP_ID}, {"name", "Corvenna"}}}});
    apps.push_back({{"id", "a-third"}, {"app", {{"id", "333"}, {"name", "Third"}}}});
    social->Reply("/me/ids_for_business", engine::Json{{"data", apps}}.dump());
    bool signedIn = false, named = false;
    facebook.OnSignIn([&](bool) { signedIn = true; });
    facebook.OnGetTokenBusiness([&] { named = true; });
    ASSERT_TRUE(signedIn);
    ASSERT_TRUE(named);
    EXPECT_EQ(facebook._fbID, "a-ours");
    EXPECT_EQ(facebook._fbName, "Ann");
    EXPECT_EQ(facebook.AccessToken(), "scripted-token");
    EXPECT_EQ(social->logins[0], std::vector<std::string>{"public_profile"});

    // The same manager is used again, so "p-2" must also replace the "a-ours" left from the first
    // sign-in. The missing business ids are no failure: the callback still runs.
    social->Reply("me", R"({"id":"p-2","name":"Bo"})");
    social->Reply("/me/ids_for_business", R"({"error":"none"})");
    named = false;
    facebook.OnGetTokenBusiness([&] { named = true; });
    EXPECT_TRUE(named);
    EXPECT_EQ(facebook._fbID, "p-2") << "without business ids the profile's id stays";
}

TEST_F(Social, AFailedProfileTellsTheCallerAndNotTheCallback) {
    // A profile with a name but no id counts as failed. The reason goes to the second callback and
    // the first stays silent.
    social->Reply("me", R"({"name":"no id"})");
    bool named = false;
    std::string why;
    facebook.OnGetTokenBusiness([&] { named = true; }, [&](const std::string& w) { why = w; });
    EXPECT_FALSE(named);
    EXPECT_FALSE(why.empty());
}

TEST_F(Social, FriendsArriveByPagesAndStopAtTheEnd) {
    // Here held is the number of friends kept and requests the number of pages asked for. In the
    // first row the second page still carries a cursor, yet no third request follows: 600 friends
    // after 2 requests.
    const struct {
        const char* name;
        std::vector<std::string> pages;
        std::size_t held;
        std::size_t requests;
    } cases[] = {
        {"two pages of 300", {FriendsPage(0, 300, "c1"), FriendsPage(300, 300, "c2")}, 600, 2},
        {"an empty page", {R"({"data":[]})"}, 0, 1},
        {"no cursor", {FriendsPage(0, 20, "")}, 20, 1},
        {"no data", {R"({"error":"x"})"}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager and empty logs let both counts start at zero in each case.
        FacebookManager manager;
        social->replies.clear();
        social->requests.clear();
        for (const std::string& page : c.pages) social->Reply("me/friends", page);
        bool finished = false;
        manager.GetAllFBFriend("", [&] { finished = true; });
        EXPECT_TRUE(finished);
        EXPECT_EQ(manager.fbFriendDatas.size(), c.held);
        EXPECT_EQ(social->requests.size(), c.requests);
        if (c.held) {
            EXPECT_EQ(FacebookManager::GetFBFriendCount(), static_cast<int>(c.held));
        }
    }
    // The first request passes an empty cursor, so nothing follows the question mark.
    EXPECT_EQ(social->requests.back(), "me/friends?");
    FacebookManager none;
    // Without friends the result is empty text, not an empty JSON array.
    EXPECT_EQ(none.FBFriendListToJson(), "");
}

TEST_F(Social, TheStartLogsTheDaysSinceTheFirstOpening) {
    // 36 hours are 1.5 days, the number expected in the event's name below.
    engine::Prefs::SetString("first_open", DateTimeUtils::ToStringFormatExact(
                                               TimeUtils::GetStableServerTime() - std::chrono::hours(36)));
    facebook.Init();
    ASSERT_EQ(social->events.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Further digits, from the time that passes between storing the date and Init, do no harm.
    EXPECT_EQ(social->events[0].rfind("UserOpenLastDay_1.5", 0), 0u) << social->events[0];
    EXPECT_FALSE(social->autoLog);
    EXPECT_EQ(social->activations, 1);
}

TEST_F(Social, ASignInWhoseProfileFailsRestartsTheSync) {
    auto* holder = engine::GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>();
    auto* server = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    // The components need a frame to start before the holder can be asked for its manager.
    Frames(1);
    ASSERT_NE(holder->facebookManager(), nullptr);
    social->Reply("me", R"({"error":"expired"})");
    server->LoginByFacebook();
    // Shows that the call is scheduled again, not that a sync has already run.
    EXPECT_TRUE(server->IsInvoking("DoSyncData")) << "the sync stopped for the sign-in runs again";
}

class Consent : public DeviceServicesWorld {
protected:
    // Switches the consent check on, so a test changes only the condition it is about. The
    // campaign test resets the world, after which watcher and gdpr must not be used.
    void SetUp() override {
        DeviceServicesWorld::SetUp();
        GameSetting::StateOnOffGDPR = 1;
        watcher = engine::GameObject::Create("SkeletonIRVExample")->AddComponent<SkeletonIRVExample>();
        gdpr = engine::GameObject::Create("GDPRController")->AddComponent<GDPRController>();
    }
    SkeletonIRVExample* watcher = nullptr;
    GDPRController* gdpr = nullptr;
};

TEST_F(Consent, TheFormIsAskedOnlyWhenSwitchedOnNotGivenAndOnline) {
    // Each of the first three rows differs from "asked" in one condition, so each condition is
    // shown to block the form by itself. The "asked" row comes last because the checks after the
    // loop continue from the form it opens.
    const struct {
        const char* name;
        int gdpr;
        bool given;
        bool online;
        int starts;
    } cases[] = {{"switched off", 0, false, true, 0},
                 {"already given", 1, true, true, 0},
                 {"offline", 1, false, false, 0},
                 {"asked", 1, false, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, while formsShown is not: its final value of 1 covers all four cases.
        consent->starts = 0;
        GameSetting::StateOnOffGDPR = c.gdpr;
        // The "already given" row leaves the key behind, so the later rows have to delete it.
        if (c.given)
            engine::Prefs::SetInt("GDPR", 1);
        else
            engine::Prefs::DeleteKey("GDPR");
        watcher->SetPlatformReachable(c.online);
        gdpr->CheckShowGDPR();
        EXPECT_EQ(consent->starts, c.starts);
    }
    EXPECT_EQ(consent->formsShown, 1) << "the required form is shown";
    // Showing the form stores nothing; the key is written when the player agrees.
    EXPECT_FALSE(engine::Prefs::HasKey("GDPR"));
    consent->Agree();
    EXPECT_EQ(engine::Prefs::GetInt("GDPR", 0), 1);
}

// An attribution service that counts as started from the beginning, gives the campaign name it was
// built with and ignores revenue.
class FixedCampaign final : public engine::AttributionService {
public:
    explicit FixedCampaign(std::string campaign) : campaign_(std::move(campaign)) {}
    bool IsStarted() const override { return true; }
    std::string CampaignName() const override { return campaign_; }
    void TrackAdRevenue(const engine::AdRevenueRecord&) override {}
    void TrackPurchaseRevenue(const engine::PurchaseRevenueRecord&) override {}

private:
    std::string campaign_;
};

TEST_F(Consent, TheInstallCampaignGivesThePlayerType) {
    // A match in the iaa list gives 2 even when the iap list matches too, as in "spring_iap_iaa";
    // iap alone gives 3, and no campaign name gives 1. "spring" matches neither list and stores
    // nothing. The empty entry in the "anything" row matches whatever the campaign is called,
    // hence 2.
    const struct {
        const char* campaign;
        std::vector<std::string> iap, iaa;
        int stored;  // 0: nothing stored
    } cases[] = {
        {"", {"iap"}, {"iaa"}, 1},           {"spring_iap_iaa", {"iap"}, {"iaa"}, 2},
        {"spring_iap", {"iap"}, {"iaa"}, 3}, {"anything", {"iap"}, {""}, 2},
        {"spring", {"iap"}, {"iaa"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.campaign);
        engine::World::Reset();
        // The reset removes the earlier DataManager, so data must point at a new one before it is
        // used.
        data = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        // Without this a type stored earlier could remain, and the 0 expected for "spring" would
        // not be the default.
        data->Model().common.Delete(GetTypeUsers::kTypeKey);
        TableTypeUser table;
        table.list_campaign_iap_and = c.iap;
        table.list_campaign_iaa_and = c.iaa;
        ConnectDB::tblType = table;
        // The table and the campaign are put in place before the component that reads them is
        // created.
        engine::Attribution::Install(std::make_unique<FixedCampaign>(c.campaign));
        engine::GameObject::Create("GetTypeUsers")->AddComponent<GetTypeUsers>();
        Frames(2);
        EXPECT_EQ(data->Model().common.GetInt(GetTypeUsers::kTypeKey, 0), c.stored);
    }
    // Both are global, so the next test would otherwise find this table and this campaign.
    engine::Attribution::Reset();
    ConnectDB::tblType.reset();
}

}  // namespace
}  // namespace game
