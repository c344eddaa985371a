// The social hub: the tab it lands on for the player's state, the social settings' defaults, the team
// logo, the loading overlay and what closing it leaves behind; and a shot of the chat as a member sees it.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/popups/LoadSocial.h"
#include "game/social/TableSocial.h"
#include "tests/game/social/ChatTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

using chattest::ChatWorld;

// An empty handle counts as hidden, so a false result does not tell a missing object from an
// inactive one.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
// Takes component handles and looks at the game object that carries the component, after checking
// that the handle is not empty.
template <class T>
bool Shown(const engine::Handle<T>& c) {
    return c && c->gameObject()->activeSelf();
}

class SocialHub : public ChatWorld {};

TEST_F(SocialHub, LandsOnTheTabOfThePlayersState) {
    struct Case {
        const char* name;
        int level;
        bool team;
        int stateChat;
        bool lock, join, create, chat, comingSoon;
    };
    // The first two rows sit on either side of the unlock level: 25 locks the hub, while 26 offers
    // joining or creating a team. The two member rows differ only in StateChat, which adds the
    // overlay without hiding the chat.
    const Case cases[] = {
        {"locked below the unlock level", 25, false, 1, true, false, false, false, false},
        {"no team: the create panel", 26, false, 1, false, true, true, false, false},
        {"member: the chat", 40, true, 1, false, false, false, true, false},
        {"member with the chat switched off: coming soon over it", 40, true, 0, false, false, false, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level, team and chat switch are all set before the hub opens, because the landing tab is
        // checked without any click.
        Level(c.level);
        if (c.team) JoinTeam();
        GameConfigManager::Instance()->tableSocial.StateChat = c.stateChat;
        SocialManager* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(Shown(hub->objLock), c.lock);
        EXPECT_EQ(Shown(hub->btnJoin), c.join);
        EXPECT_EQ(Shown(hub->_createTeam), c.create);
        EXPECT_EQ(Shown(hub->_chatController), c.chat);
        EXPECT_EQ(Shown(hub->objChatComingSoon), c.comingSoon);
        EXPECT_EQ(Shown(hub->btnChat), c.team);
        if (c.team) {
            EXPECT_EQ(hub->txtTeamName->text(), "Ward Nine");
        }
        hub->ClosePopup();
        // The hub's instance must be gone before the next row opens its own.
        Frame();
        EXPECT_EQ(SocialManager::Instance(), nullptr);
        // Undoes JoinTeam, since all rows share one fixture; without this a member row would leak
        // its team into whatever row follows it.
        cache->teamData(nullptr);
        model().social.TeamID(0);
    }
}

TEST_F(SocialHub, LockedCreateTabShowsTheLockHeader) {
    Level(3);
    SocialManager* hub = OpenHub();
    // Clicks the tab instead of relying on the landing choice, so the lock is checked on this path
    // too.
    hub->ClickButtonCreate();
    EXPECT_TRUE(Shown(hub->objLock));
    EXPECT_FALSE(Shown(hub->_createTeam));
    EXPECT_EQ(hub->imgTitle->sprite(), hub->iconTitle[0]);
}

TEST_F(SocialHub, ChatTabShowsComingSoonWhenSwitchedOff) {
    JoinTeam();
    SocialManager* hub = OpenHub();
    // Switched off after the hub has opened, so the click must read the current setting, not one
    // remembered from opening.
    GameConfigManager::Instance()->tableSocial.StateChat = 0;
    // Moves to another tab first, so the chat click is a real change of tab.
    hub->ClickButtonRank();
    hub->ClickButtonChat();
    EXPECT_TRUE(Shown(hub->objChatComingSoon));
    // Unlike landing on the tab, where the chat stays active under the overlay, clicking it leaves
    // the chat hidden.
    EXPECT_FALSE(Shown(hub->_chatController));
}

TEST_F(SocialHub, TeamLogoOutsideOurSetShowsLogoOne) {
    // 0 and 51 lie just outside the range 1 to 50, and -3 covers negative numbers; all fall back
    // to logo one.
    for (int number : {0, 51, -3})
        EXPECT_EQ(SocialManager::LogoSprite(number).name, "Social/Avatar/Ui_social_avt_1");
    EXPECT_EQ(SocialManager::LogoSprite(50).name, "Social/Avatar/Ui_social_avt_50");
}

TEST_F(SocialHub, ClosingEmptiesNewMessagesAndStoresTheLastSeen) {
    JoinTeam();
    // The player's own 42 is the latest message, so the expected marker of 41 shows that own
    // messages are skipped on closing as well.
    cache->listCurrentChatMessage = {Message(-1, 41), Message(-1, 42, chattest::kMe)};
    cache->listChatNewMessage = {Message(-1, 41)};
    SocialManager* hub = OpenHub();
    hub->OnClickBtnClose();
    Wait(1);
    EXPECT_TRUE(cache->listChatNewMessage.empty());
    EXPECT_EQ(SocialDataManager::GetSavedLastSeenMsgOfFriend(), 41);
}

TEST_F(SocialHub, LoadingOverlayHidesItselfAfterTwentySeconds) {
    SocialManager* hub = OpenHub();
    hub->Loading(SocialManager::kLoadingSeconds);
    Frame();
    EXPECT_TRUE(Shown(hub->loadSocial));
    // Brackets the limit: at about 19.5 seconds the overlay is still up, and one more second takes
    // it past 20.
    Wait(19.5f);
    EXPECT_TRUE(Shown(hub->loadSocial));
    Wait(1);
    EXPECT_FALSE(Shown(hub->loadSocial));
}

TEST_F(SocialHub, MemberChatShot) {
    JoinTeam();
    SocialManager* hub = OpenHub();
    // Must stop the test on failure, because Chat() is dereferenced further down.
    ASSERT_NE(Chat(), nullptr);
    auto sticker = Message(-1, 3);
    sticker->sticker_id = 4;
    sticker->sticker_cate = 1;
    auto lives = Message(0, 4);
    lives->accepted_number = 1;
    auto coins = Message(1, 5, chattest::kMe);
    coins->accepted_number = 2;
    auto join = Message(6, 6);
    join->msg = "Mate joined the team";
    auto ask = Message(5, 7);
    // Mixes a join notice, texts from both sides, a sticker, requests with accepted counts and an
    // ask, so one picture covers many message kinds. The join notice leads although its id is 6,
    // so the list is not in id order.
    Chat()->OnGetCurrentMsgEvent({join, Message(-1, 1, chattest::kMate, "Morning! Who needs lives?"),
                                  Message(-1, 2, chattest::kMe, "Me please, level 31 is hard"), sticker,
                                  lives, coins, ask});
    Wait(0.5f);
    const std::string shot = testsupport::ShotNextFrame(
        "social_chat", [] { Frame(); }, 1920, 1080);
    // Checks only that a shot came back; the test itself does not judge the picture.
    EXPECT_FALSE(shot.empty());
    opener().InitSticker();
    Wait(0.6f);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "social_stickers", [] { Frame(); }, 1920, 1080)
                     .empty());
    (void)hub;
}

// Needs no chat world, because LoadLocalCfg is static and the tests read only the table it
// returns.
class SocialConfig : public popuptest::PopupTest {};

TEST_F(SocialConfig, FileWithOnlyTheTeamPriceKeepsEveryOtherDefault) {
    popuptest::ScratchResources resources;
    // Only one key is present, so each other field must keep its own default, such as 100 for
    // helpCoinAmount, instead of dropping to zero.
    resources.Write("Data/Social_config", engine::Json{{"GemCreateTeam", 500}});
    const TableSocial t = TableSocial::LoadLocalCfg();
    EXPECT_EQ(t.GemCreateTeam, 500);
    EXPECT_EQ(t.MemberTeam, 0);
    EXPECT_EQ(t.SpeedUpCoinTimes, 0);
    EXPECT_EQ(t.SpeedUpCoinRate, 0);
    EXPECT_EQ(t.helpCoinAmount, 100);
    EXPECT_EQ(t.helpCoinAmountTotal, 300);
    EXPECT_EQ(t.helpCoinTimes, 3);
    EXPECT_EQ(t.helpHeartTimes, 3);
    EXPECT_EQ(t.StateChat, 1);
    EXPECT_EQ(t.speedUpRequestTimeCoin, 14400);
}

TEST_F(SocialConfig, UnreadableFileLeavesTheDefaults) {
    popuptest::ScratchResources resources;
    // Three kinds of bad content: valid JSON with an array at the root, a known key with a value
    // of the wrong type, and text that is not JSON.
    for (const char* text : {"[1, 2]", "{\"StateChat\": \"on\"}", "not json"}) {
        SCOPED_TRACE(text);
        // Write takes a JSON value and so cannot produce broken text. It puts a valid file in
        // place first, and the raw stream then overwrites it. That stream is a temporary, closed
        // at the end of its statement, so the text is on disk before loading.
        resources.Write("Data/Social_config", engine::Json::parse("{}"));
        std::ofstream(std::filesystem::path(engine::Resources::Root()) / "Data/Social_config.json") << text;
        const TableSocial t = TableSocial::LoadLocalCfg();
        EXPECT_EQ(t.StateChat, 1);
        EXPECT_EQ(t.helpCoinAmount, 100);
    }
    // A missing file must give the defaults as well.
    resources.Remove("Data/Social_config");
    EXPECT_EQ(TableSocial::LoadLocalCfg().speedUpRequestTimeCoin, 14400);
}

}  // namespace
}  // namespace game
