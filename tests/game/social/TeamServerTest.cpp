// The team screens against the local server, along the road a player takes from the map's social
// button: founding a team for gems (and what each reply of "team_create" costs), editing it, finding
// and joining one (as a member or as a request), joining from another team's page while the chat
// follows, the owner's removal and hand-over, a member's profile with achievements, and the
// leaderboards, each list asked once.
#include <fstream>

#include "engine/io/SourceDir.h"
#include "game/core/GameUtils.h"
#include "game/social/AboutTeamController.h"
#include "game/social/ChooseLogoController.h"
#include "game/social/CreateTeamController.h"
#include "game/social/EditController.h"
#include "game/social/InfoMyTeam.h"
#include "game/social/JoinTeamController.h"
#include "game/social/MemberAbout.h"
#include "game/social/MyTeamController.h"
#include "game/social/NoticeSocial.h"
#include "game/social/RatingsController.h"
#include "game/social/TeamCall.h"
#include "game/store/StoreSmallStores.h"
#include "tests/game/social/TeamTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

using W = WarningController::WARNING_TYPE;

// These tests drive the real panels and read the outcome on both sides: the client's model and
// cache, and the server's own team records. StepUntil waits for a condition where a reply is due,
// and Hits counts the requests per endpoint. A count is taken before an action and compared after
// it, so earlier requests do not disturb the result.
class TeamRoad : public teamtest::TeamWorld {
protected:
    CreateTeamController* OpenCreate() {
        SocialManager* hub = OpenHub();
        return hub ? Panel<CreateTeamController>(hub->_createTeam) : nullptr;
    }
    void Name(CreateTeamController& create, const std::string& name) { create._txtTeamName->SetText(name); }
    // The rows of a list below its template.
    template <class Row>
    static std::vector<Row*> Rows(engine::GameObject* list) {
        std::vector<Row*> rows;
        // Child 0 is the template. Hidden rows are left out as well, so a row that a panel has
        // switched off counts as gone. A null list gives no rows.
        for (int i = 1; list && i < list->childCount(); ++i)
            if (auto* row = list->GetChild(i)->GetComponent<Row>(); row && row->gameObject()->activeSelf())
                rows.push_back(row);
        return rows;
    }
    MyTeamController* OpenMyTeam() {
        SocialManager* hub = SocialManager::Instance() ? SocialManager::Instance() : OpenHub();
        // The count is read before the click, so that the wait below needs a new request and
        // cannot be met by an earlier one. It also needs a drawn row, as the panel may exist
        // before its list does.
        const int asked = Hits("team_get_info");
        hub->OnClickButtonDetail();
        EXPECT_TRUE(StepUntil([&] {
            return Hits("team_get_info") > asked && MyTeamController::Instance() &&
                   !Rows<ItemMember>(MyTeamController::Instance()->parent.Get()).empty();
        }));
        return MyTeamController::Instance();
    }
    // Rows are looked up anew on each call, and only among the visible ones, so a member whose row
    // was hidden gives null.
    ItemMember* RowOf(MyTeamController& panel, int id) {
        for (ItemMember* row : Rows<ItemMember>(panel.parent.Get()))
            if (row->idMember == id) return row;
        return nullptr;
    }
    // Loads the team the server already holds into the client's cache. It has to return void,
    // because the fatal assertion below ends the function with a plain return.
    void InTeam() {
        bool loaded = false;
        SocialDataManager::LoadTeamDatas([&] { loaded = true; }, true);
        // The callback alone is not enough, as it would also be satisfied by a load that found no
        // team.
        ASSERT_TRUE(StepUntil([&] { return loaded && cache->IsJoinTeam(); }));
    }
};

TEST_F(TeamRoad, TooFewGemsOpenTheSmallStoreWithTheShortfall) {
    Model().currency.CurrentGem(30);
    CreateTeamController* create = OpenCreate();
    ASSERT_NE(create, nullptr);
    Name(*create, "Night Ward");
    create->OnCreateTeam();
    ASSERT_TRUE(StepUntil([] { return StoreSmallController::Instance() != nullptr; }));
    Advance(0.2f);
    // The price is 100 gems and the player holds 30, so the store is asked for the missing 70.
    EXPECT_EQ(StoreSmallController::Instance()->Gem, 70);
    // A request sent late would still show up within this second, which gives the zero count below
    // its meaning.
    Advance(1);
    EXPECT_EQ(Hits("team_create"), 0);
    EXPECT_EQ(Gems(), 30);
}

TEST_F(TeamRoad, OnlyAPlainSuccessOfTheCreationCharges) {
    // Only the status "0" takes the 100 gems. Status "2" warns about the name, and the empty
    // status and "1" leave both the gems and the screen as they were.
    const struct {
        const char* status;
        int gems;
        std::optional<W> warning;
    } cases[] = {{"0", 400, std::nullopt},
                 {"2", 500, W::Name_Notice},
                 {"", 500, std::nullopt},
                 {"1", 500, std::nullopt}};
    CreateTeamController* create = OpenCreate();
    ASSERT_NE(create, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("status \"") + c.status + "\"");
        // The same form serves every case, so the gems go back to 500 before each one.
        Model().currency.CurrentGem(500);
        Script("team_create", c.status);
        Name(*create, "Night Ward");
        const int sent = Hits("team_create");
        create->OnCreateTeam();
        ASSERT_TRUE(StepUntil([&] { return Hits("team_create") == sent + 1; }));
        // The reply's handling settles well within this wall time.
        if (c.gems != 500 || c.warning) StepUntil([&] { return Gems() != 500 || Warning(); });
        PumpFor(300);
        Advance(0.2f);
        EXPECT_EQ(Gems(), c.gems);
        // The pointer is turned into an optional, so that "no warning" can be compared with the
        // expected value like any other.
        EXPECT_EQ(Warning() ? std::optional<W>(*Warning()) : std::nullopt, c.warning);
        CloseWarning();
    }
    gameServer->Restore("team_create");
}

TEST_F(TeamRoad, FoundAndHandOverTheLead) {
    CreateTeamController* create = OpenCreate();
    ASSERT_NE(create, nullptr);
    create->OnClickChooseLogo();
    ASSERT_TRUE(StepUntil([] { return ChooseLogoController::Instance() != nullptr; }));
    Advance(0.6f);
    auto logos = Rows<ItemLogo>(ChooseLogoController::Instance()->parentLogo.Get());
    ASSERT_EQ(logos.size(), 50u);
    // Index 4 is the fifth logo, which gives id 5 in both the sprite name and the form sent.
    logos[4]->OnClickChooseLogo();
    Advance(0.6f);
    EXPECT_EQ(ChooseLogoController::Instance(), nullptr);
    EXPECT_EQ(create->iconLogo->sprite().name, "Social/Avatar/Ui_social_avt_5");
    Name(*create, "Night Ward");
    create->_txtDes->SetText("<b>We never sleep</b> & stay");
    // One step up from the starting 26 makes the 27 expected in the form, which proves that the
    // chosen level is sent and not the default.
    create->NextLevel();
    create->OnCreateTeam();
    SocialManager* hub = SocialManager::Instance();
    // Both sides of the success are awaited: the model has the team's id, and the hub has switched
    // to its view for members.
    ASSERT_TRUE(
        StepUntil([&] { return Model().social.TeamID() != 0 && hub->btnChat->gameObject()->activeSelf(); }));
    EXPECT_EQ(Gems(), 400);
    const auto form = LastForm("team_create");
    EXPECT_EQ(form.at("team_avatar_id"), "5");
    EXPECT_EQ(form.at("require_star"), "27");
    // The tags and the ampersand must reach the server unchanged, so the form encoding may neither
    // cut nor rewrite them.
    EXPECT_EQ(form.at("team_description"), "<b>We never sleep</b> & stay");
    EXPECT_EQ(form.at("country"), DataLoginUtils::PlayerCountry());
    EXPECT_EQ(hub->txtTeamName->text(), "Night Ward");
    EXPECT_FALSE(hub->_createTeam->activeSelf());

    const int team = Model().social.TeamID();
    const int mate = gameServer->AddAccount("device-b", "");
    // The second member joins directly on the server, without the client knowing. The panel opened
    // next has to fetch the team to show that member.
    JoinAs(mate, team);
    MyTeamController* panel = OpenMyTeam();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return RowOf(*panel, mate) != nullptr; }));
    EXPECT_TRUE(RowOf(*panel, me)->objLeader->activeSelf());
    RowOf(*panel, mate)->ClickButtonDetails();
    // The pointer is kept so that the check after the hand-over reads this very menu and not one
    // looked up again.
    MemberManager* menu = RowOf(*panel, mate)->memberManager.Get();
    ASSERT_TRUE(menu->gameObject()->activeSelf());
    menu->ClickHandOver();
    ASSERT_TRUE(StepUntil([] { return NoticeSocial::Instance() != nullptr; }));
    Advance(0.6f);
    NoticeSocial::Instance()->enterYes->SetText("yes");
    // As in the other notices, btnCancel carries out the action. The lower-case "yes" typed above
    // is an accepted form of the word.
    NoticeSocial::Instance()->btnCancel->Press();
    ASSERT_TRUE(StepUntil([&] { return RowOf(*panel, mate)->objLeader->activeSelf(); }));
    EXPECT_FALSE(RowOf(*panel, me)->objLeader->activeSelf());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_EQ(panel->teamData->owner_id, mate);
    EXPECT_EQ(gameServer->social().TeamOf(mate), team);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "team_handed_over", [] { Advance(0.05f); }, 1920, 1080)
                     .empty());
}

TEST_F(TeamRoad, TheOwnerRemovesAMember) {
    // The team is founded by a direct post, not through the create panel. The client therefore
    // learns of it through InTeam, and its team id is set by hand.
    Post("team_create",
         {{"user_id", std::to_string(me)}, {"team_name", "Night Ward"}, {"team_avatar_id", "4"}});
    const int team = gameServer->social().TeamOf(me);
    const int mate = gameServer->AddAccount("device-b", "");
    JoinAs(mate, team);
    InTeam();
    Model().social.TeamID(team);
    MyTeamController* panel = OpenMyTeam();
    ASSERT_TRUE(StepUntil([&] { return RowOf(*panel, mate) != nullptr; }));
    RowOf(*panel, mate)->ClickButtonDetails();
    RowOf(*panel, mate)->memberManager->ClickRemoveMember();
    ASSERT_TRUE(StepUntil([] { return NoticeSocial::Instance() != nullptr; }));
    Advance(0.6f);
    const int asked = Hits("team_get_info");
    // The row is kept by pointer, because RowOf skips hidden rows and could not find it once it
    // has been removed.
    ItemMember* removed = RowOf(*panel, mate);
    NoticeSocial::Instance()->btnCancel->Press();
    // The order of the two waits is the point: the row disappears first, without waiting for the
    // fresh team data, and the new request follows.
    ASSERT_TRUE(StepUntil([&] { return !removed->gameObject()->activeSelf(); })) << "the row goes at once";
    ASSERT_TRUE(StepUntil([&] { return Hits("team_get_info") == asked + 1; }))
        << "then the team is asked again";
    // The count in the header falls from two members to one.
    ASSERT_TRUE(StepUntil([&] { return panel->txtMember->text() == "1/50"; }));
    EXPECT_EQ(Rows<ItemMember>(panel->parent.Get()).size(), 1u);
    // Team 0 means that the account belongs to no team.
    EXPECT_EQ(gameServer->social().TeamOf(mate), 0);
}

TEST_F(TeamRoad, AMemberLeavesFromTheTeamInformation) {
    const int owner = gameServer->AddAccount("device-b", "");
    const int team = FoundAs(owner, "Night Ward");
    JoinAs(me, team);
    InTeam();
    Model().social.TeamID(team);
    MyTeamController* panel = OpenMyTeam();
    ASSERT_NE(panel, nullptr);
    panel->ShowTeamDetails();
    // The popup can exist before its team has been read, so the wait covers both; the leave
    // warning below depends on that team.
    ASSERT_TRUE(StepUntil([] { return InfoMyTeam::Instance() && InfoMyTeam::Instance()->teamData; }));
    Advance(0.6f);
    EXPECT_FALSE(InfoMyTeam::Instance()->btnEdit->gameObject()->activeSelf()) << "edit is the owner's";
    InfoMyTeam::Instance()->ShowWarningLeave();
    ASSERT_TRUE(StepUntil([] { return NoticeSocial::Instance() != nullptr; }));
    Advance(0.6f);
    // A plain member gets the notice that really leaves. An owner with other members would get
    // another text.
    EXPECT_EQ(NoticeSocial::Instance()->Type, TypeNotice::LeaveTeam);
    EXPECT_EQ(NoticeSocial::Instance()->txtContent->text(), TeamCall::Term("Social/LeaveTeam2"));
    NoticeSocial::Instance()->btnCancel->Press();
    SocialManager* hub = SocialManager::Instance();
    // The create tab is awaited first, since its return shows that the leave has gone through. The
    // checks after it then confirm that the id, the name, the cached team and the popup were all
    // cleared.
    ASSERT_TRUE(StepUntil([&] { return hub->_createTeam->activeSelf(); })) << "back on the create tab";
    EXPECT_EQ(Model().social.TeamID(), 0);
    EXPECT_EQ(Model().social.teamName(), "");
    EXPECT_FALSE(cache->IsJoinTeam());
    EXPECT_EQ(InfoMyTeam::Instance(), nullptr);
    EXPECT_EQ(gameServer->social().TeamOf(me), 0);
}

TEST_F(TeamRoad, EditKeepsTheLogoAndTheArea) {
    Post("team_create",
         {{"user_id", std::to_string(me)}, {"team_name", "Night Ward"}, {"team_avatar_id", "7"}});
    const int team = gameServer->social().TeamOf(me);
    // The area and the required level are set by a second post, so that the team holds values
    // other than those it was founded with.
    Post("team_edit", {{"user_id", std::to_string(me)},
                       {"team_id", std::to_string(team)},
                       {"team_avatar_id", "7"},
                       {"idArea", "4"},
                       {"require_star", "30"}});
    InTeam();
    Model().social.TeamID(team);
    // Makes sure the client really holds area 4 before the edit. Otherwise a later mismatch could
    // come from the loading and not from the form.
    ASSERT_EQ(cache->teamData()->idArea, 4);
    SocialManager* hub = OpenHub();
    MyTeamController* panel = OpenMyTeam();
    ASSERT_NE(panel, nullptr);
    opener->InitUIEditTeam();
    ASSERT_TRUE(StepUntil([] { return EditController::Instance() != nullptr; }));
    Advance(0.6f);
    EditController* edit = EditController::Instance();
    // Only the name is changed, so the logo and the area in the form sent must come from the team
    // as it was loaded.
    edit->_txtTeamName->SetText("Day Ward");
    edit->OnSaveTeam();
    ASSERT_TRUE(StepUntil([&] { return EditController::Instance() == nullptr; }));
    const auto form = LastForm("team_edit");
    EXPECT_EQ(form.at("team_avatar_id"), "7");
    EXPECT_EQ(form.at("idArea"), "4");
    EXPECT_EQ(form.at("team_id"), std::to_string(team));
    EXPECT_EQ(cache->teamData()->name, "Day Ward");
    // The panel under the form must take the new name as well, not just the cache.
    EXPECT_EQ(panel->nameTeam->text(), "Day Ward");
    (void)hub;
}

TEST_F(TeamRoad, FindAndJoinAnOpenTeamButOnlyAskAClosedOne) {
    const int owner = gameServer->AddAccount("device-b", "");
    const int other = gameServer->AddAccount("device-c", "");
    // The last argument is the team's type: 0 lets players in at once, and 1 only takes their
    // requests.
    const int open = FoundAs(owner, "Night Ward", 0);
    FoundAs(other, "Quiet Ward", 1);
    const struct {
        const char* search;
        bool joins;
    } cases[] = {{"quiet", false}, {"night", true}};
    // The team that only takes requests comes first, because the player is still without a team
    // afterwards. Joining the open one ends that state and so has to be last. Both searches are
    // typed in lower case and must still find the capitalised names.
    SocialManager* hub = OpenHub();
    hub->ShowJoinTeam();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        Panel<JoinTeamController>(hub->_joinTeam)->OnSearchClick();
        ASSERT_TRUE(StepUntil([] {
            return FindTeamController::instance() &&
                   FindTeamController::instance()->gameObject()->activeSelf();
        }));
        Advance(0.6f);
        // A handle is used because joining may destroy the search panel, and the last check of
        // that branch has to be able to ask whether it still exists.
        engine::Handle<FindTeamController> find(FindTeamController::instance());
        const int searched = Hits("team_search");
        find->OnSearchClick();
        Advance(0.6f);
        EXPECT_EQ(*Warning(), W::TeamName_Notice1) << "an empty name is not sent";
        CloseWarning();
        EXPECT_EQ(Hits("team_search"), searched);
        // A search without a match runs first, so the single row awaited later must come from the
        // second search.
        find->_txtTeamName->SetText("nobody");
        find->OnSearchClick();
        ASSERT_TRUE(StepUntil([&] { return find->objNoResults->activeSelf(); }));
        find->_txtTeamName->SetText(c.search);
        find->OnSearchClick();
        ASSERT_TRUE(StepUntil([&] { return Rows<SocialItemTeam>(find->_target.Get()).size() == 1; }));
        Rows<SocialItemTeam>(find->_target.Get())[0]->JoinTeam();
        if (c.joins) {
            ASSERT_TRUE(StepUntil([&] { return hub->btnChat->gameObject()->activeSelf(); }));
            EXPECT_EQ(Model().social.TeamID(), open);
            EXPECT_TRUE(cache->IsJoinTeam());
            EXPECT_TRUE(!find || !find->gameObject()->activeSelf()) << "the search closes";
        } else {
            ASSERT_TRUE(StepUntil([] { return Warning() != nullptr; }));
            EXPECT_EQ(*Warning(), W::Member_Notice);
            EXPECT_EQ(Model().social.TeamID(), 0);
            CloseWarning();
            // The panel is closed by hand here, since a request leaves it open, and the next case
            // waits for it to open again.
            find->OnHide(true);
            Advance(0.6f);
        }
    }
}

TEST_F(TeamRoad, JoiningFromATeamsPageBringsTheChatToItsTopic) {
    // The relay starts before the hub opens, because the last wait needs a live chat that can join
    // the team's topic.
    StartRelay();
    const int owner = gameServer->AddAccount("device-b", "");
    const int team = FoundAs(owner, "Night Ward");
    SocialManager* hub = OpenHub();
    hub->ShowJoinTeam();
    auto* join = Panel<JoinTeamController>(hub->_joinTeam);
    ASSERT_TRUE(StepUntil([&] { return Rows<SocialItemTeam>(join->_target.Get()).size() == 1; }));
    Rows<SocialItemTeam>(join->_target.Get())[0]->ShowTeamDetails();
    // The page opens before its team has been read, so the wait asks for both before the texts are
    // compared.
    ASSERT_TRUE(StepUntil(
        [] { return AboutTeamController::Instance() && AboutTeamController::Instance()->teamData; }));
    AboutTeamController* about = AboutTeamController::Instance();
    EXPECT_EQ(about->nameTeam->text(), "Night Ward");
    EXPECT_EQ(about->imgLogo->sprite().name, "Social/Avatar/Ui_social_avt_9");
    EXPECT_FALSE(about->btnEdit->gameObject()->activeSelf()) << "edit is the owner's";
    EXPECT_EQ(Rows<ItemMember>(about->parent.Get()).size(), 1u);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "team_about", [] { Advance(0.05f); }, 1920, 1080)
                     .empty());
    about->JoinTeam();
    // The topic is the team's id. Nothing in the test opens the chat, so joining the team must
    // itself move it there.
    ASSERT_TRUE(StepUntil([&] { return chat->JoinedTopic() == team; }));
    EXPECT_TRUE(hub->btnChat->gameObject()->activeSelf());
    EXPECT_EQ(hub->txtTeamName->text(), "Night Ward");
    EXPECT_EQ(AboutTeamController::Instance(), nullptr);
}

TEST_F(TeamRoad, AMembersProfileListsTheAchievementsTheTableHolds) {
    // The picture is served from the project's own assets before the profile opens, as the profile
    // asks for it by its address right away.
    server->Serve(
        "/avatar.png",
        testserver::Said(
            200,
            [] {
                std::ifstream in(std::string(engine::SourceDir()) + "/assets/Resources/Chairs.png",
                                 std::ios::binary);
                return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            }(),
            "image/png"));
    // Five achievements are sent and two icons are expected. Level 0, the id 99 and level 9 give
    // none. The rest appear by id, so 5 stands before 20 although it was sent after it.
    Script("team_get_achievement_by_user", "0",
           R"({"1":{"lv":0},"20":{"lv":1},"99":{"lv":2},"3":{"lv":9},"5":{"lv":2}})");
    MemberData member;
    member.id = 44;
    member.name = "Mate";
    member.avatar_id = 999;
    member.avatar_url = server->Url("/avatar.png");
    member.TotalPoint = 321;
    opener->InitUIMemberAbout(
        [member](PopWindowsBase* popup) { static_cast<MemberAbout*>(popup)->SetUI(nullptr, member); });
    ASSERT_TRUE(StepUntil([] { return MemberAbout::Instance() != nullptr; }));
    MemberAbout* about = MemberAbout::Instance();
    EXPECT_EQ(about->avt->sprite(), GameUtils::GetAvatarIcon(1)) << "the default until the picture comes";
    // A changed sprite is the sign that the download has arrived; until then the default icon 1
    // stands in for the unusual avatar id 999.
    ASSERT_TRUE(StepUntil([&] { return about->avt->sprite() != GameUtils::GetAvatarIcon(1); }));
    EXPECT_EQ(engine::RectTransform::Of(about->avt->gameObject())->sizeDelta(), (engine::Vec2{252, 252}));
    EXPECT_FALSE(about->txtTeam->gameObject()->parent()->activeSelf()) << "no team, no team line";
    EXPECT_EQ(about->txtPeakLevels->text(), "0");
    // The second press comes while the first request is still running, and it must neither send
    // another nor double the icons.
    about->btnAchie->Press();
    about->btnAchie->Press();
    ASSERT_TRUE(StepUntil([&] { return Rows<ItemAchieSocial>(about->parentAchie.Get()).size() == 2; }));
    Advance(0.5f);
    EXPECT_EQ(Hits("team_get_achievement_by_user"), 1) << "one request while one runs";
    auto icons = Rows<ItemAchieSocial>(about->parentAchie.Get());
    EXPECT_EQ(icons[0]->idAchie, 5);
    EXPECT_EQ(icons[1]->idAchie, 20);
    EXPECT_EQ(icons[1]->imgAchie->sprite().name, "AchievementIcon/Icon20");
    EXPECT_EQ(LastForm("team_get_achievement_by_user").at("user_id"), "44");
    icons[1]->OnPress();
    BubbleInfoAchie* bubble = icons[1]->bubble.Get();
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_NE(bubble->txtNameAchie->text().find('2'), std::string::npos);
    EXPECT_EQ(bubble->txtScore->text(), "2/2");
    // The tab just pressed moves to the selected position and the other tab to the resting one.
    EXPECT_EQ(about->btnAchie->gameObject()->transform().localPosition().x, MemberAbout::kSelectedX);
    EXPECT_EQ(about->btnProfile->gameObject()->transform().localPosition().x, MemberAbout::kOtherX);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "team_profile", [] { Advance(0.05f); }, 1920, 1080)
                     .empty());
    gameServer->Restore("team_get_achievement_by_user");
}

TEST_F(TeamRoad, EachLeaderboardIsAskedOnce) {
    for (const char* device : {"device-b", "device-c"}) gameServer->AddAccount(device, "");
    SocialManager* hub = OpenHub();
    hub->ClickButtonRank();
    RatingsController* ratings = RatingsController::instance();
    ASSERT_NE(ratings, nullptr);
    ratings->ClickButtonTopGlobalTeam();  // a second press before the reply
    // The flag marks a list as loaded. Presses before it is set and after it must both leave the
    // request count at 1.
    ASSERT_TRUE(StepUntil([&] { return ratings->isInitGlobalTeam; }));
    ratings->ClickButtonTopGlobalTeam();
    ratings->ClickButtonTopPlayers();
    ratings->CLickButtonTopGlobalPlayers();
    ASSERT_TRUE(StepUntil([&] { return ratings->isInitGlobalPlayers; }));
    const auto players = Rows<ItemMember>(ratings->parentTopGlobalPlayers.Get());
    // Each account on the server gets exactly one row. The loop below then checks that the places
    // count up from 1 without a gap.
    EXPECT_EQ(players.size(), gameServer->Accounts().size()) << "the server's accounts";
    for (std::size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i]->txtRank->text(), std::to_string(i + 1));
    EXPECT_FALSE(ratings->objTopCountryPlayers->activeSelf());
    ratings->ClickButtonTopCountryPlayers();
    EXPECT_FALSE(ratings->objTopCountryPlayers->activeSelf()) << "the view waits for the reply";
    // Pressed again before the reply, while the view is still hidden: this must not send a second
    // request.
    ratings->ClickButtonTopCountryPlayers();
    ASSERT_TRUE(StepUntil([&] { return ratings->objTopCountryPlayers->activeSelf(); }));
    Advance(0.5f);
    // The number of rows is noted before the further presses, so the later comparison would reveal
    // a list that had been filled twice.
    const std::size_t country = Rows<ItemMember>(ratings->parentTopCountryPlayers.Get()).size();
    ratings->ClickButtonTopCountryPlayers();
    ratings->ClickButtonTopTeam();
    ratings->ClickButtonTopCountryTeam();
    ratings->ClickButtonTopCountryTeam();
    ASSERT_TRUE(StepUntil([&] { return ratings->isInitCountryTeam; }));
    Advance(0.5f);
    EXPECT_EQ(Rows<ItemMember>(ratings->parentTopCountryPlayers.Get()).size(), country) << "no doubled rows";
    // Every list was pressed more than once or revisited, and still each endpoint may have been
    // asked a single time.
    for (const char* endpoint :
         {"team_top_global", "user_top_global", "user_top_country", "team_top_country"})
        EXPECT_EQ(Hits(endpoint), 1) << endpoint;
    ratings->CLickButtonTopGlobalPlayers();
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "team_ratings", [] { Advance(0.05f); }, 1920, 1080)
                     .empty());
}

TEST_F(TeamRoad, TheLeaderboardsPinThePlayersOwnRowsWhileOutOfSight) {
    // With twelve more accounts the list is longer than its view, so the own row can be scrolled
    // out of sight.
    for (int i = 0; i < 12; ++i) gameServer->AddAccount("device-" + std::to_string(i), "");
    Post("team_create",
         {{"user_id", std::to_string(me)}, {"team_name", "Night Ward"}, {"team_avatar_id", "6"}});
    InTeam();
    Model().social.TeamID(cache->teamData()->id);
    SocialManager* hub = OpenHub();
    hub->ClickButtonRank();
    RatingsController* ratings = RatingsController::instance();
    ASSERT_TRUE(StepUntil([&] { return ratings->itemMyTeamGlobal->txtNameTeam->text() == "Night Ward"; }));
    // This is the only team on the server, so its place is 1.
    EXPECT_EQ(ratings->itemMyTeamGlobal->txtRank->text(), "1");
    EXPECT_EQ(Hits("User_get_rank_team"), 1) << "asked when the team tab first shows";
    ratings->ClickButtonTopPlayers();
    ASSERT_TRUE(StepUntil([&] { return ratings->isInitGlobalPlayers; }));
    Advance(0.2f);
    ItemMember* pinned = ratings->itemMeGlobal.Get();
    // The pinned row is already filled with the player's data while it is hidden, so scrolling
    // merely has to switch it on.
    EXPECT_EQ(pinned->idMember, me);
    EXPECT_FALSE(pinned->gameObject()->activeSelf()) << "the own row is in sight";
    auto& content = *engine::RectTransform::Of(ratings->parentTopGlobalPlayers.Get());
    const engine::Vec2 start = content.anchoredPosition();
    // Moving the content up by 1200 takes the own row out of view. The start position is kept so
    // that the way back restores it exactly.
    content.SetAnchoredPosition({start.x, start.y + 1200});
    Advance(0.15f);
    EXPECT_TRUE(pinned->gameObject()->activeSelf()) << "scrolled out: pinned";
    content.SetAnchoredPosition(start);
    Advance(0.15f);
    EXPECT_FALSE(pinned->gameObject()->activeSelf()) << "scrolled back";
    // Going to the chat and back shows the team tab a second time. The half second leaves room for
    // a repeated request, and both counts must stay at 1.
    hub->ClickButtonChat();
    hub->ClickButtonRank();
    Advance(0.5f);
    EXPECT_EQ(Hits("User_get_rank_team"), 1);
    EXPECT_EQ(Hits("team_top_global"), 1);
}

}  // namespace
}  // namespace game
