// The team, ranking and mail replies as the endpoint dispatcher builds them, and the message and mail
// records' own parses.
#include <gtest/gtest.h>

#include <string>

#include "game/social/MailReplies.h"
#include "game/social/MessageData.h"
#include "game/social/TeamReplies.h"
#include "game/startup/APIResultBase.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

// The protocol name picks the concrete reply type inside _Parse, and the dynamic_cast checks that
// choice. On a mismatch `reply` still owns the parsed object and frees it, the failure is recorded
// without stopping the test, and the caller gets null. Callers therefore assert the result before
// they read any field.
template <class Kind>
std::unique_ptr<Kind> Reply(const std::string& protocol, const std::string& json) {
    auto reply = APIResultBase::_Parse(json, protocol);
    auto* kind = dynamic_cast<Kind*>(reply.get());
    EXPECT_NE(kind, nullptr) << protocol << " is not dispatched to its reply kind";
    if (!kind) return nullptr;
    // Ownership moves only after the cast has succeeded. Without the release, both unique_ptrs
    // would delete the same object.
    reply.release();
    return std::unique_ptr<Kind>(kind);
}

TEST(TeamRepliesTest, TeamMeReadsTeamAndMembersFromJsonTexts) {
    struct Case {
        const char* name;
        const char* json;
        // Whether teamDatas is expected at all. When false, the id and joinStatus of the case are
        // not compared, so their zeros are mere fillers.
        bool team;
        int id, joinStatus;
        int members;  // -1: no member list
    };
    // Both "team_info" and "mem" arrive as JSON texts inside the JSON, hence the escaped quotes. A
    // plain object in place of the team's text leaves teamDatas null while "mem" in the same reply
    // is still read. The text "{}" does give a record, with id 0 and join_status -1.
    const Case cases[] = {
        {"texts", R"({"status":"0","data":{"team_info":"{\"id\":7,\"join_status\":0}","mem":"[]"}})", true, 7,
         0, 0},
        {"team as an object", R"({"status":"0","data":{"team_info":{"id":7,"join_status":0},"mem":"[]"}})",
         false, 0, 0, 0},
        {"empty team text",
         R"({"status":"0","data":{"team_info":"{}","mem":"[{\"id\":3,\"name\":\"Jo\"}]"}})", true, 0, -1, 1},
        {"ids as digit texts",
         R"({"status":"0","data":{"team_info":"{\"id\":\"12\",\"join_status\":\"0\"}"}})", true, 12, 0, -1},
        {"no team_info", R"({"status":"0","data":{"mem":"[]"}})", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = Reply<APITeamMeResult>("team_me", c.json);
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->IsSucessRequest());
        ASSERT_EQ(reply->teamDatas != nullptr, c.team);
        if (c.team) {
            EXPECT_EQ(reply->teamDatas->id, c.id);
            EXPECT_EQ(reply->teamDatas->join_status, c.joinStatus);
        }
        // An absent list and an empty one are different results: "[]" gives 0, while the reply
        // without "mem" gives -1.
        EXPECT_EQ(reply->memberDatas ? static_cast<int>(reply->memberDatas->size()) : -1, c.members);
    }
}

// The same "{}" that gives "team_me" a default team leaves teamDatas null here, and a "mem" of
// "{}" gives no member list, not an empty one.
TEST(TeamRepliesTest, TeamInfoTakesEmptyTextsAsNothing) {
    auto none = Reply<APITeamGetInfoResult>("team_get_info",
                                            R"({"status":"0","data":{"team_info":"{}","mem":"{}"}})");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->teamDatas, nullptr);
    EXPECT_FALSE(none->memberDatas.has_value());
    auto team = Reply<APITeamGetInfoResult>(
        "team_get_info",
        R"({"status":"0","data":{"team_info":"{\"id\":4,\"name\":\"Ward\",\"owner_id\":9}","mem":"[{\"id\":9},{\"id\":2}]"}})");
    // The team pointer is tested together with the reply because the lines below dereference both.
    ASSERT_TRUE(team && team->teamDatas);
    EXPECT_EQ(team->teamDatas->name, "Ward");
    EXPECT_EQ(team->teamDatas->owner_id, 9);
    ASSERT_EQ(team->memberDatas->size(), 2u);
    EXPECT_EQ((*team->memberDatas)[1].id, 2);
}

// A lone object under "data" is not taken as a list of one: {"id":1} leaves the search result
// empty, and the reply itself still arrives.
TEST(TeamRepliesTest, ListsComeOnlyFromDataArrays) {
    auto search = Reply<APITeamSearchResult>("team_search", R"({"status":"0","data":{"id":1}})");
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->teamDatas.empty());
    auto top = Reply<APITeamTopGlobalResult>(
        "team_top_global", R"({"status":"0","data":[{"id":1,"rank":1},{"id":2,"rank":2}]})");
    ASSERT_TRUE(top);
    ASSERT_EQ(top->teamDatas.size(), 2u);
    EXPECT_EQ(top->teamDatas[1].rank, 2);
    EXPECT_EQ(top->teamDatas[0].avatar_id, 1) << "a member the server leaves out keeps the record's default";
}

// One text feeds both endpoints, so any difference in order comes from the reply types. Sorted by
// 80, 80, 50, 20 the global list reads 2, 3, 1, 4. Players 2 and 3 tie and must keep the order in
// which they were sent.
TEST(TeamRepliesTest, PlayerRankingsOrderGlobalByPointsAndKeepCountryAsSent) {
    const std::string players =
        R"({"status":"0","data":[{"id":1,"TotalPoint":50},{"id":2,"TotalPoint":80},{"id":3,"TotalPoint":80},{"id":4,"TotalPoint":20}]})";
    auto global = Reply<APIPlayersTopGlobalResult>("user_top_global", players);
    auto country = Reply<APIPlayersTopCountryResult>("user_top_country", players);
    ASSERT_TRUE(global && country);
    std::vector<int> ids, countryIds;
    for (const auto& m : global->memDatas) ids.push_back(m.id);
    for (const auto& m : country->memDatas) countryIds.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(countryIds, (std::vector<int>{1, 2, 3, 4}));
}

// One unreadable row costs the whole list, not just itself: the id "two" also drops the good rows
// 1 and 3. The achievement map follows the same rule, where the "high" under key 4 also discards
// keys 3 and 5.
TEST(TeamRepliesTest, AListWithABadRowReadsAsNoList) {
    const std::string players = R"({"status":"0","data":[{"id":1,"TotalPoint":50},{"id":"two"},{"id":3}]})";
    for (const char* endpoint : {"user_top_global", "user_top_country"}) {
        SCOPED_TRACE(endpoint);
        // Both endpoints are read through the country reply type, so the cast passes for
        // "user_top_global" only while its reply is that type or derives from it.
        auto list = Reply<APIPlayersTopCountryResult>(endpoint, players);
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->memDatas.empty());
    }
    auto achievements = Reply<APIGetAchievementDataResult>(
        "team_get_achievement_by_user",
        R"({"status":"0","data":{"3":{"lv":2},"4":{"lv":"high"},"5":{"lv":1}}})");
    ASSERT_TRUE(achievements);
    EXPECT_TRUE(achievements->AchievementData.empty());
}

// "data" may be the record itself or a string holding the same record as JSON, and both forms must
// fill the same fields.
TEST(TeamRepliesTest, WholeDataRecordsReadFromObjectsOrTheirTexts) {
    for (const char* json :
         {R"({"status":"0","data":{"id":5,"rank":3}})", R"({"status":"0","data":"{\"id\":5,\"rank\":3}"})"}) {
        SCOPED_TRACE(json);
        auto rank = Reply<APIGetRankTeamResult>("User_get_rank_team", json);
        ASSERT_TRUE(rank);
        EXPECT_EQ(rank->datas.id, 5);
        EXPECT_EQ(rank->datas.rank, 3);
    }
    auto achievements = Reply<APIGetAchievementDataResult>(
        "team_get_achievement_by_user",
        R"({"status":"0","data":"{\"3\":{\"id\":3,\"sc\":40,\"lv\":2,\"re\":3}}"})");
    ASSERT_TRUE(achievements);
    // The text key "3" becomes the number 3. Its presence is asserted first, because indexing a
    // standard map with a missing key would insert a default entry and hide the real failure.
    ASSERT_EQ(achievements->AchievementData.count(3), 1u);
    // The short members of the reply map to longer fields: "sc" fills Score and "lv" fills Level.
    EXPECT_EQ(achievements->AchievementData[3].Score, 40);
    EXPECT_EQ(achievements->AchievementData[3].Level, 2);
}

TEST(MailRepliesTest, ListAndCountReadTheirDataOrStayEmpty) {
    auto list = Reply<APIGetListEmailResult>(
        "email_user_get",
        R"({"status":"0","data":[{"id":4,"title":"Hi","email_type":1,"gift":"[]","sent_by":"Social","expire_time":""}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->datas.size(), 1u);
    EXPECT_EQ(list->datas[0].id, 4);
    EXPECT_EQ(list->datas[0].sent_by, "Social");
    // These are an object where an array belongs, a failed status without data, and a text that is
    // no JSON at all. In each case the protocol name alone must still yield the right reply type,
    // with an empty list.
    for (const char* json : {R"({"status":"0","data":{"id":4}})", R"({"status":"1"})", R"(not json)"}) {
        SCOPED_TRACE(json);
        auto empty = Reply<APIGetListEmailResult>("email_user_get", json);
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->datas.empty());
    }
    auto count = Reply<APIHasMailResult>("email_user_check_has_mail",
                                         R"({"status":"0","data":{"has_email":3,"has_show_button":1}})");
    auto none = Reply<APIHasMailResult>("email_user_check_has_mail",
                                        R"({"status":"0","data":{"has_show_button":1}})");
    ASSERT_TRUE(count && none);
    EXPECT_EQ(count->mailCount, 3);
    // The members are read independently of each other: a missing "has_email" counts as 0 mails
    // and does not stop has_show_button from being read.
    EXPECT_EQ(none->mailCount, 0);
    EXPECT_EQ(none->has_show_button, 1);
}

TEST(EmailDataTest, GiftsParseByKindAndAreCached) {
    // This one array serves as the bare gift of the low types and as the "reward" member of the
    // forced ones, so the checks on the first reward hold for both.
    const std::string rewards = R"([{"type":2,"quantity":20,"idPartFashion":0,"map_id":0}])";
    struct Case {
        const char* name;
        int type;
        std::string gift;
        int rewards;   // -1: none
        int mapLevel;  // -1: no map entries
    };
    // Types 3 and 4 expect an object with optional "reward" and "map" members, and either may be
    // missing without harming the other. The last case gives type 3 the bare array that type 1
    // accepts, and nothing is read from it.
    const Case cases[] = {
        {"plain gift", 1, rewards, 1, -1},
        {"empty gift", 0, "", -1, -1},
        {"unreadable gift", 2, "[{", -1, -1},
        {"forced progress", 3,
         R"({"reward":)" + rewards + R"(,"map":[{"id":1,"level":14},{"id":2,"level":3}]})", 1, 14},
        {"forced without map", 4, R"({"reward":)" + rewards + "}", 1, -1},
        {"forced without reward", 3, R"({"map":[{"id":1,"level":5}]})", -1, 5},
        {"forced, not an object", 3, rewards, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmailData mail;
        mail.email_type = c.type;
        mail.gift = c.gift;
        auto first = mail.ParseRewards();
        EXPECT_EQ(first ? static_cast<int>(first->size()) : -1, c.rewards);
        if (first) {
            EXPECT_EQ((*first)[0].type, 2);
            EXPECT_EQ(mail.ParseRewards(), first) << "the same list object the second time";
        }
        // The map entries are asked for only with the forced types. In "forced progress" the
        // expected 14 is the level of the first entry; the second entry's 3 is not looked at.
        if (c.type >= 3) {
            auto maps = mail.ParseResDatas();
            EXPECT_EQ(maps ? (*maps)[0].level : -1, c.mapLevel);
        }
    }
}

// Slashes and two-digit months and days are required. Any other text, the empty one included,
// gives MinValue, which callers have to treat as "no expiry read".
TEST(EmailDataTest, ExpiryParsesOnlyTheExactFormat) {
    struct Case {
        const char* text;
        bool parses;
    };
    const Case cases[] = {{"2027/01/05 10:30:00", true},
                          {"", false},
                          {"2027-01-05 10:30:00", false},
                          {"2027/1/5 10:30:00", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EmailData mail;
        mail.expire_time = c.text;
        EXPECT_EQ(mail.TryParseExpireTime() != DateTimeUtils::MinValue(), c.parses);
        // This is a round trip: a parsed time must format back to the very same text, so no part
        // may be shifted or lost. For the refused texts the formatted MinValue must differ from
        // the input.
        EXPECT_EQ(DateTimeUtils::ToStringFormatExact(mail.TryParseExpireTime()) == c.text, c.parses);
    }
}

TEST(MessageDataTest, TimesAcceptedUsersAndExpiry) {
    TimeUtils::ResetSync();
    MessageData chat;
    chat.time_request = "2026/03/01 08:00:00";
    chat.time_expired = "2026/03/01 16:00:00";
    // Posting time and expiry are cached apart: reading one never fixes the other.
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(chat.GetExpiredTimeRequest()), "2026/03/01 08:00:00");
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(chat.GetExpiredTime()), "2026/03/01 16:00:00");
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(chat.GetExpiredTimeRequest()), "2026/03/01 08:00:00");

    MessageData noExpiry;
    EXPECT_TRUE(noExpiry.IsExpiredMsg()) << "a request without an expiry is expired";
    MessageData later;
    // The expiry field is a text, so the time is formatted first. That drops fractions of a
    // second, which a margin of two hours makes irrelevant.
    later.time_expired =
        DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + std::chrono::hours(2));
    EXPECT_FALSE(later.IsExpiredMsg());

    struct Case {
        const char* users;
        std::vector<std::string> parsed;
    };
    // Numbers and digit texts both come out as strings, so [12,"40"] gives "12" and "40". An empty
    // text, an unreadable one and an object all give an empty list.
    const Case cases[] = {{"", {}}, {"[12,\"40\"]", {"12", "40"}}, {"not json", {}}, {"{}", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.users);
        MessageData m;
        m.accepted_users = c.users;
        EXPECT_EQ(m.ParseAcceptedUsers(), c.parsed);
    }
}

}  // namespace
}  // namespace game
