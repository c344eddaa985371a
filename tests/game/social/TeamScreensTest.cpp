// The team screens' own rules, in the hub without a server: the name check, the required-level
// steps of the create panel and the edit form, what a press on a member row opens, the confirmation
// word, the leave texts, the team row's place and logo, the pinned own row, and shots of the panels.
#include <gtest/gtest.h>

#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/social/AboutTeamController.h"
#include "game/social/CreateTeamController.h"
#include "game/social/EditController.h"
#include "game/social/InfoMyTeam.h"
#include "game/social/JoinTeamController.h"
#include "game/social/MemberAbout.h"
#include "game/social/MyTeamController.h"
#include "game/social/NoticeSocial.h"
#include "game/social/TableSocial.h"
#include "tests/game/social/ChatTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

using chattest::ChatWorld;
using chattest::kMate;
using chattest::kMe;
using W = WarningController::WARNING_TYPE;

// The level follows from the id, so members with different ids show different levels: id 102 gets
// 142.
MemberData Member(int id, const std::string& name) {
    MemberData m;
    m.id = id;
    m.name = name;
    m.avatar_id = 2;
    m.TotalLevelNormal = 40 + id;
    return m;
}

// These helpers put a team straight into the cache and then open the hub on it, so the panels draw
// without a server's reply. The order matters: TeamOf comes before OpenMyTeam, since the rows are
// expected to match the members cached by then.
class TeamScreens : public ChatWorld {
protected:
    // Gives null when the hub did not open or holds no create panel, so a test can assert the
    // result once.
    CreateTeamController* Create(SocialManager* hub) {
        return hub && hub->_createTeam ? hub->_createTeam->GetComponent<CreateTeamController>() : nullptr;
    }
    // Presses a step button `times` times and returns the lowest and highest values shown.
    template <class Form>
    std::pair<int, int> Range(Form& form, int times) {
        // Both bounds begin at the value shown at the start, so a form whose buttons are disabled
        // reports that value twice.
        int low = form._levelIndex, high = form._levelIndex;
        for (int i = 0; i < times; ++i) {
            // The limit is expressed by the button's state. NextLevel is called directly, which
            // bypasses the button, so the state has to be asked before each step.
            if (form.btnNextLevel->interactable()) form.NextLevel();
            high = std::max(high, form._levelIndex);
        }
        // Twice as many presses go down, because the way down covers the steps just taken and also
        // the stretch below the start. The edit form climbs from 30 to 40 and then needs 15 steps
        // to reach 25.
        for (int i = 0; i < times * 2; ++i) {
            if (form.btnPrevLevel->interactable()) form.PrevLevel();
            low = std::min(low, form._levelIndex);
        }
        EXPECT_EQ(form.txtLevelTeam->text(), std::to_string(form._levelIndex));
        return {low, high};
    }
    // The player's team with `count` members, the player at place `myPlace` (1-based).
    void TeamOf(int count, int myPlace, int owner) {
        // Joining comes first, since the next line writes into the cached team that it provides.
        JoinTeam(owner);
        cache->teamData()->member = count;
        cache->memberDatas.clear();
        // The other members get the id 100 plus their place: a team of 3 with the player first
        // holds kMe, 102 and 103.
        for (int i = 1; i <= count; ++i)
            cache->memberDatas.push_back(i == myPlace ? Member(kMe, "Me")
                                                      : Member(100 + i, "Mate " + std::to_string(i)));
    }
    MyTeamController* OpenMyTeam() {
        SocialManager* hub = OpenHub();
        hub->ShowAboutTeam(hub->aboutMyTeam.Get());
        Wait(0.2f);
        return MyTeamController::Instance();
    }
    std::vector<ItemMember*> Rows(MyTeamController& panel) {
        std::vector<ItemMember*> rows;
        // Child 0 is the template the rows are copied from, so counting starts at 1. Children
        // without an ItemMember are passed over.
        for (int i = 1; i < panel.parent->childCount(); ++i)
            if (auto* row = panel.parent->GetChild(i)->GetComponent<ItemMember>()) rows.push_back(row);
        return rows;
    }
};

// The name needs at least three units of UTF-16, and inner spaces are fine. An absent refusal
// means that the name is accepted. The last literal is split before "a" because a hex escape takes
// in every hex digit that follows it.
TEST(TeamName, RefusedWhenShortOrWithOuterSpaces) {
    const struct {
        const char* name;
        std::optional<W> refusal;
    } cases[] = {
        {"", W::TeamName_Notice1},
        {"Ab", W::TeamName_Notice1},
        {" Abc", W::TeamName_Notice2},
        {"Abc ", W::TeamName_Notice2},
        {"A c", std::nullopt},
        {"Twelve Chars", std::nullopt},
        // One character outside the basic plane counts two units: with one more it passes.
        {"\xF0\x9F\x98\x80", W::TeamName_Notice1},
        {"\xF0\x9F\x98\x80"
         "a",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TeamNameRefusal(c.name), c.refusal);
    }
}

TEST_F(TeamScreens, CreateOffersTwentySixUpToOneBelowThePlayersLevel) {
    // The upper limit is the player's level less one, but never under 26 in these cases: level 40
    // gives 39 and level 27 gives 26. At level 26 the limit would fall to 25, and the form stays
    // on 26 alone.
    const struct { int level, low, high; } cases[] = {{26, 26, 26}, {27, 26, 26}, {40, 26, 39}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        SocialManager* hub = OpenHub();
        Wait(0.2f);
        CreateTeamController* create = Create(hub);
        ASSERT_NE(create, nullptr);
        create->ResetUI();
        EXPECT_EQ(create->txtLevelTeam->text(), "26");
        EXPECT_EQ(Range(*create, 30), std::make_pair(c.low, c.high));
        // The hub is closed and a frame run, so that the next case opens it anew with its own
        // level.
        hub->ClosePopup();
        Frame();
    }
}

// The bounds differ from those of the create panel: editing goes down to 25 and up to the player's
// full level. All fields are set on the cached team before the form opens, as it takes its
// starting values from there.
TEST_F(TeamScreens, EditStartsFromTheTeamAndStepsFromTwentyFiveToThePlayersLevel) {
    Level(40);
    JoinTeam();
    auto team = cache->teamData();
    team->avatar_id = 7;
    team->idArea = 4;
    team->require_star = 30;
    team->type = 1;
    team->description = "night shift";
    opener().InitUIEditTeam();
    Wait(0.6f);
    EditController* edit = EditController::Instance();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->idLogo, 7);
    EXPECT_EQ(edit->idArea, 4);
    EXPECT_EQ(edit->_txtTeamName->text(), "Ward Nine");
    EXPECT_EQ(edit->_txtDes->text(), "night shift");
    // Type 1 is the team that players can only ask to join.
    EXPECT_EQ(edit->txtTeamType->text(), "By request");
    EXPECT_EQ(Range(*edit, 30), std::make_pair(25, 40));
}

TEST_F(TeamScreens, CreateButtonLooksByGemsAndNameLength) {
    GameConfigManager::Instance()->tableSocial.GemCreateTeam = 100;
    for (int gems : {99, 100}) {
        SCOPED_TRACE(gems);
        model().currency.CurrentGem(gems);
        SocialManager* hub = OpenHub();
        Wait(0.2f);
        CreateTeamController* create = Create(hub);
        create->ResetUI();
        // On a fresh form the gems decide the look: 99 of the 100 needed leave the button
        // inactive.
        EXPECT_EQ(create->imgBtnCreate->sprite(), gems < 100 ? create->sprDeActive : create->sprActive);
        // Once a name is typed, its length decides. "Ab" turns the button inactive even with 100
        // gems, and "Abc" turns it active even with 99.
        create->_txtTeamName->SetText("Ab");
        EXPECT_EQ(create->imgBtnCreate->sprite(), create->sprDeActive);
        create->_txtTeamName->SetText("Abc");
        EXPECT_EQ(create->imgBtnCreate->sprite(), create->sprActive);
        hub->ClosePopup();
        Frame();
    }
}

TEST_F(TeamScreens, MemberRowOpensTheProfileOrTheOwnersMenu) {
    const struct {
        const char* name;
        int owner;
        int place;  // the row pressed
        bool profile, menu;
    } cases[] = {
        {"owner on the own row: the profile", kMe, 1, true, false},
        {"owner on another row: its menu", kMe, 2, false, true},
        {"member on any row: the profile", kMate, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player is always placed first, so place 1 is the own row and place 2 is somebody
        // else's. Only the owner changes between the cases.
        TeamOf(3, 1, c.owner);
        MyTeamController* panel = OpenMyTeam();
        ASSERT_NE(panel, nullptr);
        auto rows = Rows(*panel);
        ASSERT_EQ(rows.size(), 3u);
        // Another row's open menu closes on any press.
        game::Show(rows[2]->memberManager, true);
        rows[c.place - 1]->ClickButtonDetails();
        Wait(0.6f);
        EXPECT_EQ(MemberAbout::Instance() != nullptr, c.profile);
        EXPECT_EQ(rows[c.place - 1]->memberManager->gameObject()->activeSelf(), c.menu);
        // The third row is not pressed in any of these cases, so the menu opened on it above must
        // be closed by now.
        EXPECT_FALSE(rows[2]->memberManager->gameObject()->activeSelf() && c.place != 3);
        if (MemberAbout* about = MemberAbout::Instance()) {
            EXPECT_EQ(about->txtName->text(), rows[c.place - 1]->member.name);
            about->ClosePopup();
        }
        // The next case changes the owner in the cache, so the hub is closed and given time to go
        // before a new panel is drawn.
        SocialManager::Instance()->ClosePopup();
        Wait(0.6f);
    }
}

TEST_F(TeamScreens, HandOverAsksForTheWord) {
    const struct {
        const char* typed;
        bool confirms;
    } cases[] = {{"Yes", true}, {"yes", true}, {"", false}, {"YES", false}, {"no", false}};
    // The word matches as it stands or entirely in lower case. "YES" is refused, so the comparison
    // does not ignore case altogether.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NoticeSocial::Confirms(c.typed, "Yes"), c.confirms);
    }
    // A refused word warns and sends nothing (no client is there to send it anyway; the dialog stays).
    JoinTeam();
    opener().InitHandOverPopup([](PopWindowsBase* popup) {
        static_cast<NoticeSocial*>(popup)->SetUI("Hand over?", TypeNotice::HandOver, kMate);
    });
    Wait(0.6f);
    NoticeSocial* notice = NoticeSocial::Instance();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->enterYes->gameObject()->activeSelf());
    notice->enterYes->SetText("yep");
    // In this dialog btnCancel is the button that goes ahead; pressing it is what has the typed
    // word checked.
    notice->btnCancel->Press();
    Wait(0.6f);
    ASSERT_NE(WarningController::Instance(), nullptr);
    EXPECT_EQ(WarningController::Instance()->_warningType, W::Try_Again1);
    EXPECT_EQ(NoticeSocial::Instance(), notice);
}

TEST_F(TeamScreens, LeaveTextsByOwnershipAndSize) {
    const struct {
        const char* name;
        int owner, members;
        const char* info;  // the information popup's dialog, which always offers to leave
        const char* about;
        TypeNotice aboutKind;
    } cases[] = {
        {"owner alone", kMe, 1, "Social/Leave_Notice", "Social/Leave_Notice", TypeNotice::LeaveTeam},
        {"owner with members", kMe, 4, "Social/LeaveTeam1", "Social/LeaveTeam1", TypeNotice::None},
        {"member", kMate, 4, "Social/LeaveTeam2", "Social/LeaveTeam2", TypeNotice::LeaveTeam},
    };
    // Both panels choose the same text by ownership and size. The about panel also returns the
    // kind of notice, and that is None for an owner who still has members, so its warning carries
    // no leave action.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeamData team;
        team.owner_id = c.owner;
        team.member = c.members;
        // The texts are C strings, so the contents are compared and not the addresses.
        EXPECT_STREQ(InfoMyTeam::LeaveText(team), c.info);
        EXPECT_STREQ(AboutTeamController::LeaveWarning(team).first, c.about);
        EXPECT_EQ(AboutTeamController::LeaveWarning(team).second, c.aboutKind);
    }
}

TEST_F(TeamScreens, TeamRowShowsMedalsThenNumbersAndLogoOneOutsideTheSet) {
    SocialManager* hub = OpenHub();
    Wait(0.2f);
    hub->ShowJoinTeam();
    auto* join = hub->_joinTeam->GetComponent<JoinTeamController>();
    ASSERT_NE(join, nullptr);
    // Places 1 to 3 use a medal picture. From 4 on the picture is disabled and the number shows
    // instead, while the sprite name stays at 4, even for place 12. Logos run from 1 to 50, and
    // the 0 and the 51 just outside both fall back to logo 1.
    const struct {
        int rank, logo;
        const char* rankSprite;
        bool medal;
        const char* logoSprite;
    } cases[] = {
        {1, 7, "Social/Ratings/1", true, "Social/Avatar/Ui_social_avt_7"},
        {3, 50, "Social/Ratings/3", true, "Social/Avatar/Ui_social_avt_50"},
        {4, 0, "Social/Ratings/4", false, "Social/Avatar/Ui_social_avt_1"},
        {12, 51, "Social/Ratings/4", false, "Social/Avatar/Ui_social_avt_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        engine::GameObject* copy = NewRow(join->itemTeam.Get(), join->_target.Get());
        auto* row = copy->GetComponent<SocialItemTeam>();
        TeamData team;
        team.id = 9;
        team.name = "<b>Night</b>";
        team.avatar_id = c.logo;
        team.member = 7;
        team.score = 1234;
        row->ShowInfoTeam(c.rank, team);
        EXPECT_EQ(row->imgRank->sprite().name, c.rankSprite);
        EXPECT_EQ(row->imgRank->enabled(), c.medal);
        EXPECT_EQ(row->txtRank->gameObject()->activeSelf(), !c.medal);
        EXPECT_EQ(row->TeamLogo->sprite().name, c.logoSprite);
        EXPECT_EQ(row->txtMember->text(), "7/50");
        // A team name is typed by players, so its tags must appear as plain characters. That takes
        // both the unchanged text and rich text switched off.
        EXPECT_EQ(row->txtNameTeam->text(), "<b>Night</b>");
        EXPECT_FALSE(row->txtNameTeam->supportRichText());
        EXPECT_TRUE(row->btnJoin->gameObject()->activeSelf());
    }
    // Below the social unlock level a row offers no join.
    Level(GameSetting::LevelUnlock_Social - 1);
    engine::GameObject* locked = NewRow(join->itemTeam.Get(), join->_target.Get());
    EXPECT_FALSE(locked->GetComponent<SocialItemTeam>()->btnJoin->gameObject()->activeSelf());
}

TEST_F(TeamScreens, PinnedOwnRowFollowsTheScrolling) {
    // Twelve members make the list long enough to scroll, and place 2 keeps the own row near the
    // top, in sight at first.
    TeamOf(12, 2, kMe);
    MyTeamController* panel = OpenMyTeam();
    ASSERT_NE(panel, nullptr);
    Wait(0.2f);
    EXPECT_FALSE(panel->memberMe->gameObject()->activeSelf()) << "the own row is in sight";
    EXPECT_EQ(panel->memberMe->txtName->text(), "Me");
    auto& content = *engine::RectTransform::Of(panel->parent.Get());
    const engine::Vec2 start = content.anchoredPosition();
    // Moving the content up by 900 carries the second row out of view. The short wait afterwards
    // gives the panel time to notice the new position.
    content.SetAnchoredPosition({start.x, start.y + 900});
    Wait(0.15f);
    EXPECT_TRUE(panel->memberMe->gameObject()->activeSelf()) << "scrolled out: pinned";
    content.SetAnchoredPosition(start);
    Wait(0.15f);
    EXPECT_FALSE(panel->memberMe->gameObject()->activeSelf()) << "scrolled back";
}

// Each shot is checked only for having been made; what it shows is not compared. The hub is closed
// between the first two, so that the second opening starts from the team put into the cache
// meanwhile.
TEST_F(TeamScreens, PanelShots) {
    Level(40);
    SocialManager* hub = OpenHub();
    Wait(0.6f);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "team_create", [] { Frame(); }, 1920, 1080)
                     .empty());
    hub->ClosePopup();
    Wait(0.6f);
    TeamOf(6, 3, kMe);
    cache->teamData()->score = 5120;
    cache->teamData()->description = "We never sleep.";
    OpenMyTeam();
    Wait(0.3f);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "team_mine", [] { Frame(); }, 1920, 1080)
                     .empty());
    opener().InitUIChooseLogo();
    Wait(0.6f);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "team_logos", [] { Frame(); }, 1920, 1080)
                     .empty());
}

}  // namespace
}  // namespace game
