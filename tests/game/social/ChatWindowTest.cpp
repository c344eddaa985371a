// The team chat window inside the hub, fed the chat connection's events as it raises them: row
// templates by message kind, join requests for the owner only, replace against append, removals, accept
// results, the send block and its label, submitting, the request buttons' three looks on the test clock,
// and the rows: chat height, the lives and coins rows, the coins help and its refund.
#include <gtest/gtest.h>

#include "game/core/GameConfigManager.h"
#include "game/popups/decor/TipText.h"
#include "game/social/HelpItems.h"
#include "game/social/MessageItemBase.h"
#include "game/social/TableSocial.h"
#include "game/store/StoreController.h"
#include "tests/game/social/ChatTestKit.h"

namespace game {
namespace {

using chattest::kMate;
using chattest::kMe;

// The tests raise the connection's events on EventManager and then read either messageDatas, which
// changes at once, or the rows and buttons, which need a frame or a short wait to follow.
class ChatWindow : public chattest::ChatWorld {
protected:
    // The team has to be in the cache before the hub opens. The owner passed here decides whether
    // the player sees join requests. The result is null when the hub brought up no chat window.
    ChatController* Open(int owner = kMe) {
        JoinTeam(owner);
        OpenHub();
        return Chat();
    }
    // Reduces the list to its ids in order, so that one comparison tells a replacement, an append
    // and a removal apart.
    static std::vector<int> Ids(const ChatController& chat) {
        std::vector<int> out;
        for (const auto& m : chat.messageDatas) out.push_back(m->request_id);
        return out;
    }
    // Gives null both when the list shows no item at the index and when the item's template lacks
    // the component T. Rows are built after the data changes, so callers wait a moment first.
    template <class T>
    T* Row(ChatController& chat, int index) {
        engine::ListItem* item = chat.scrollMsg->GetShownItem(index);
        return item ? item->gameObject()->GetComponent<T>() : nullptr;
    }
    static bool TipShown() { return engine::FindObjectOfType<TipText>() != nullptr; }
};

TEST_F(ChatWindow, TemplateByMessageKind) {
    struct Case {
        int type, sticker, cate;
        bool mine;
        const char* name;
    };
    // Lives, coins, texts and stickers have a guest variant for other players' messages; the
    // green, red and join templates are expected by their plain name. A sticker needs an id and a
    // category: with category 0 it falls back to a text. The types 3, 8 and 42 also end as texts,
    // so an unknown kind still gets a row.
    const Case cases[] = {
        {0, 0, 0, true, "msg_request_live"},
        {0, 0, 0, false, "msg_request_live_guest"},
        {1, 0, 0, true, "msg_request_coins"},
        {1, 0, 0, false, "msg_request_coins_guest"},
        {2, 0, 0, false, "msg_green_item"},
        {6, 0, 0, true, "msg_green_item"},
        {4, 0, 0, false, "msg_red_item"},
        {7, 0, 0, false, "msg_red_item"},
        {5, 0, 0, false, "msg_request_join"},
        {-1, 3, 2, true, "msg_sticker_item"},
        {-1, 3, 2, false, "msg_sticker_item_guest"},
        {-1, 3, 0, false, "msg_chat_item_guest"},
        {-1, 0, 0, true, "msg_chat_item"},
        {3, 0, 0, false, "msg_chat_item_guest"},
        {8, 0, 0, true, "msg_chat_item"},
        {42, 0, 0, false, "msg_chat_item_guest"},
    };
    for (const Case& c : cases) {
        MessageData m;
        m.request_type = c.type;
        m.sticker_id = c.sticker;
        m.sticker_cate = c.cate;
        EXPECT_EQ(ChatController::TemplateName(m, c.mine), c.name) << c.type;
    }
}

// Type 5 is filtered on both ways into the window, the history and the single new message. The
// owner ends with 1, 2, 3, 4; a member keeps 1 and 3 and loses 2 from the history and 4 from the
// new message.
TEST_F(ChatWindow, JoinRequestsReachTheOwnerOnly) {
    for (int owner : {kMe, kMate}) {
        SCOPED_TRACE(owner == kMe ? "owner" : "member");
        ChatController* chat = Open(owner);
        ASSERT_NE(chat, nullptr);
        EventManager::RaiseGetChatCurrentMsgEvent({Message(-1, 1), Message(5, 2), Message(-1, 3)});
        EventManager::RaiseNewMsgRecieveEvent(Message(5, 4));
        EXPECT_EQ(Ids(*chat), owner == kMe ? (std::vector<int>{1, 2, 3, 4}) : (std::vector<int>{1, 3}));
        // Closes the hub and gives it a second to go, so that the next pass opens a new window
        // under the other owner.
        SocialManager::Instance()->ClosePopup();
        Wait(1);
    }
}

// Kinds 0, 1 and 8 take the place of the entry with the same id. A text is appended even when its
// id is known, so repeating id 2 makes the list 1, 2, 3, 4, 2.
TEST_F(ChatWindow, RequestsReplaceInPlaceAndTextsAppend) {
    ChatController* chat = Open();
    EventManager::RaiseGetChatCurrentMsgEvent({Message(0, 1), Message(-1, 2), Message(1, 3), Message(8, 4)});
    auto lives = Message(0, 1);
    lives->accepted_number = 2;
    EventManager::RaiseNewMsgRecieveEvent(lives);
    EventManager::RaiseNewMsgRecieveEvent(Message(1, 3));
    EventManager::RaiseNewMsgRecieveEvent(Message(8, 4));
    EventManager::RaiseNewMsgRecieveEvent(Message(-1, 2, kMate, "again"));
    EXPECT_EQ(Ids(*chat), (std::vector<int>{1, 2, 3, 4, 2}));
    // The ids alone would look the same if the update had been dropped. The accepted count of 2
    // shows that the first slot holds the new message.
    EXPECT_EQ(chat->messageDatas[0]->accepted_number, 2);
    EventManager::RaiseNewMsgRecieveEvent(nullptr);  // missing data is ignored
    EXPECT_EQ(chat->messageDatas.size(), 5u);
}

// Of the two entries with id 2 the earlier one goes, 3 goes, and 99 matches nothing and is
// skipped. What is left is 1 and the second 2.
TEST_F(ChatWindow, RemovalsTakeTheFirstOfEachId) {
    ChatController* chat = Open();
    EventManager::RaiseGetChatCurrentMsgEvent({Message(0, 1), Message(-1, 2), Message(-1, 2), Message(1, 3)});
    EventManager::RaiseTeamHasRemoveEvent({2, 3, 99});
    EXPECT_EQ(Ids(*chat), (std::vector<int>{1, 2}));
    // The data changes inside the event; the scroll list is checked a frame later so that it can
    // take over the new count.
    Frame();
    EXPECT_EQ(chat->scrollMsg->count(), 2);
}

// A result with msg_error set must not touch the message it names. Its accepted count of 3 would
// otherwise replace the 0 in the list. A null result is passed over as well.
TEST_F(ChatWindow, FailedAcceptResultChangesNothing) {
    ChatController* chat = Open();
    EventManager::RaiseGetChatCurrentMsgEvent({Message(0, 1)});
    auto failed = Message(0, 1);
    failed->accepted_number = 3;
    failed->msg_error = 1;
    EventManager::RaiseAcceptItemEvent(failed);
    EventManager::RaiseAcceptItemEvent(nullptr);
    EXPECT_EQ(chat->messageDatas[0]->accepted_number, 0);
}

TEST_F(ChatWindow, OwnTextBlocksSendingFourSecondsAndTheLabelComesBack) {
    ChatController* chat = Open();
    // Read before the block starts, because the block puts another text on the button and the end
    // of the test needs the first one to compare with.
    const std::string label = chat->txtChat->text();
    auto sticker = Message(-1, 1, kMe);
    sticker->sticker_id = 2;
    sticker->sticker_cate = 1;
    EventManager::RaiseNewMsgRecieveEvent(sticker);
    Frame();
    EXPECT_TRUE(chat->btnChat->interactable()) << "stickers never block";
    // Same kind and same sender as the sticker above, but without sticker fields. That difference
    // alone is what starts the block.
    EventManager::RaiseNewMsgRecieveEvent(Message(-1, 2, kMe));
    Frame();
    EXPECT_FALSE(chat->btnChat->interactable());
    EXPECT_NE(chat->txtChat->text(), label);
    // 3.5 seconds is still inside the block and 3.5 + 1.5 = 5 is past it, so the two waits enclose
    // the four seconds with room for the frames in between.
    Wait(3.5f);
    EXPECT_FALSE(chat->btnChat->interactable());
    Wait(1.5f);
    EXPECT_TRUE(chat->btnChat->interactable());
    EXPECT_EQ(chat->txtChat->text(), label);
    EventManager::RaiseNewMsgRecieveEvent(Message(-1, 3, kMate));
    Frame();
    EXPECT_TRUE(chat->btnChat->interactable()) << "a teammate's text does not block";
}

TEST_F(ChatWindow, EmptyOrLongTextsAreRefusedWithATip) {
    ChatController* chat = Open();
    // The two ends of the allowed range: nothing at all, and 298 letters plus a character that
    // counts two, which makes 300, the first refused length.
    for (const std::string& text : {std::string(), std::string(298, 'a') + "\xF0\x9F\x98\x80"}) {
        chat->OnKeyBoardSubmit(text);
        Frame();
        EXPECT_TRUE(TipShown()) << text.size();
        // Gives the tip time to go, so that the second pass sees a tip raised by its own text.
        Wait(2);
    }
}

// The look depends on two things, the time left to wait and whether the player has a coins request
// still open. No wait is the normal look, a wait with an open request disables the button, and a
// wait without one turns it into a speed-up offer.
TEST_F(ChatWindow, RequestButtonLooksFollowTheWait) {
    ChatController* chat = Open();
    TableSocial& config = GameConfigManager::Instance()->tableSocial;
    // The same number as the request_number that Message sets, so 2 accepted leaves the own
    // request open and 3 completes it.
    config.helpCoinTimes = 3;
    const DateTime now = TimeUtils::GetStableServerTime();
    // Reported time equal to the server's: normal.
    EventManager::RaiseGetTimeRequestEvent(now, now, now);
    Frame();
    EXPECT_TRUE(chat->btnAskBoost->interactable());
    EXPECT_FALSE(chat->isSpeedUpCoin);
    // A wait with an own request still open: disabled, counting down.
    auto own = Message(1, 9, kMe);
    own->accepted_number = 2;
    EventManager::RaiseGetChatCurrentMsgEvent({own});
    // The first of the three times drives the coins button. It lies 120 seconds ahead while the
    // other two stay at the present, so this button alone has a wait.
    EventManager::RaiseGetTimeRequestEvent(now + std::chrono::seconds(120), now, now);
    Frame();
    EXPECT_FALSE(chat->btnAskBoost->interactable());
    EXPECT_FALSE(chat->isSpeedUpCoin);
    // The request completes: at the next tick the button offers the speed-up.
    auto done = Message(1, 9, kMe);
    done->accepted_number = 3;
    // The completed message carries the same id 9 and replaces the open one. The wait itself is
    // unchanged, which is why the button offers the speed-up and does not go back to normal.
    EventManager::RaiseNewMsgRecieveEvent(done);
    Wait(1);
    EXPECT_TRUE(chat->btnAskBoost->interactable());
    EXPECT_TRUE(chat->isSpeedUpCoin);
    // The wait started at 120 and a little over a second has gone by. The tolerance of one leaves
    // room for where the tick falls.
    EXPECT_NEAR(chat->timeWaitAdsBoost, 118, 1);
    // The wait runs out: normal again.
    Wait(120);
    EXPECT_FALSE(chat->isSpeedUpCoin);
    EXPECT_TRUE(chat->btnAskBoost->interactable());
}

// The bubble keeps its layout height up to a text height of 85, and no value is returned then. At
// 86 the result is 186, the text height plus 100.
TEST(ChatRow, BubbleGrowsOnlyPastItsLayoutHeight) {
    EXPECT_FALSE(ItemChat::BubbleHeight(85).has_value());
    EXPECT_EQ(ItemChat::BubbleHeight(86).value_or(0), 186);
    EXPECT_FALSE(ItemChat::BubbleHeight(0).has_value());
}

TEST_F(ChatWindow, HelpShowsForTeammatesWhoCanStillHelp) {
    ChatController* chat = Open();
    struct Case {
        const char* name;
        int type, accepted, number, user;
        const char* users;
        const char* expires;
        bool help;
    };
    // Lives close at three accepted even if the request asks for ten, while coins go by their own
    // number: 2 of 2 is closed and 2 of 5 open. The helpers come as JSON text whose ids may be
    // numbers or quoted strings; a list with the player's own id 7 hides the button, a list with 8
    // does not.
    const Case cases[] = {
        {"lives stop at three whatever the request says", 0, 3, 10, kMate, "[]", "2026/12/28 20:00:00",
         false},
        {"already helped by the player", 0, 1, 3, kMate, "[7]", "2026/12/28 20:00:00", false},
        {"the player's own", 0, 0, 3, kMe, "[]", "2026/12/28 20:00:00", false},
        {"expired", 0, 0, 3, kMate, "[]", "2026/12/28 11:00:00", false},
        {"open lives", 0, 2, 3, kMate, "[\"8\"]", "2026/12/28 20:00:00", true},
        {"coins at their own request number", 1, 2, 2, kMate, "[]", "2026/12/28 20:00:00", false},
        {"open coins", 1, 2, 5, kMate, "[]", "2026/12/28 20:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Message(c.type, 1, c.user);
        m->accepted_number = c.accepted;
        m->request_number = c.number;
        m->accepted_users = c.users;
        m->time_expired = c.expires;
        // The history event replaces the whole list, so item 0 is the row of the current case and
        // not one left by the case before.
        EventManager::RaiseGetChatCurrentMsgEvent({m});
        Wait(0.1f);
        engine::ListItem* item = chat->scrollMsg->GetShownItem(0);
        ASSERT_NE(item, nullptr);
        auto* row = item->gameObject()->GetComponent<MessageItemBase>();
        // Lives and coins rows are separate classes, each with its own btnHelp, so the cast goes
        // by type. The handle yields null where the template has no such button, which is what the
        // player's own requests expect.
        engine::Button* help = c.type == 0 ? dynamic_cast<ItemMsgHeart*>(row)->btnHelp.Get()
                                           : dynamic_cast<ItemMsgCoin*>(row)->btnHelp.Get();
        if (c.user == kMe) {
            EXPECT_EQ(help, nullptr) << "the own template has no Help";
        } else {
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->gameObject()->activeSelf(), c.help);
        }
    }
}

// One help is worth 100 coins, so 2 of 3 reads 200/300 and fills two thirds of the bar.
TEST_F(ChatWindow, CoinsRowShowsTheHelpGiven) {
    ChatController* chat = Open();
    auto coins = Message(1, 6);
    coins->accepted_number = 2;
    EventManager::RaiseGetChatCurrentMsgEvent({coins});
    Wait(0.1f);
    auto* row = Row<ItemMsgCoin>(*chat, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtnumboost->text(), "200/300");
    EXPECT_NEAR(row->helpProgress->fillAmount(), 2.f / 3.f, 1e-5);
}

// With 99 coins, one short of the price, nothing is taken, the store opens and Help stays
// available. With 100 the coins go and Help hides at once, without waiting for an answer.
TEST_F(ChatWindow, CoinsHelpTakesTheAmountOrOpensTheStore) {
    ChatController* chat = Open();
    EventManager::RaiseGetChatCurrentMsgEvent({Message(1, 6)});
    Wait(0.2f);
    auto* row = Row<ItemMsgCoin>(*chat, 0);
    ASSERT_NE(row, nullptr);
    model().GetDataWorldmap(1).CurrentCoin(99);
    row->AcceptBoost();
    Wait(1);
    EXPECT_EQ(Coins(), 99);
    EXPECT_NE(dynamic_cast<StoreController*>(Top()), nullptr);
    EXPECT_TRUE(row->btnHelp->gameObject()->activeSelf());
    // The store is closed before the second attempt, so that the row is used again with no popup
    // above it.
    Top()->OnClickBtnClose();
    Wait(1);
    model().GetDataWorldmap(1).CurrentCoin(100);
    row->AcceptBoost();
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(row->btnHelp->gameObject()->activeSelf());
    // No server answers here, so the payment stays noted under request 6 until an accept result
    // arrives.
    EXPECT_EQ(cache->PendingCoinHelps(6), 1);
}

// No hub is opened here: the refund works from the cache's notes alone, so it does not depend on
// the chat window being on screen.
TEST_F(ChatWindow, RefusedCoinsHelpGivesTheCoinsBackOnce) {
    JoinTeam();
    model().GetDataWorldmap(1).CurrentCoin(250);
    // The same two steps a help takes: the 100 is noted under request 6 and then deducted, 250 to
    // 150. The refusal uses up the note and restores 250, so the repeated refusal finds nothing to
    // return.
    SocialDataManager::NoteCoinHelpSent(6, 100);
    model().GetDataWorldmap(1).MinusCoin(100, true);
    auto refused = Message(1, 6);
    refused->msg_error = 1;
    EventManager::RaiseAcceptItemEvent(refused);
    EXPECT_EQ(Coins(), 250);
    EventManager::RaiseAcceptItemEvent(refused);  // a second refusal of one help gives nothing more
    EXPECT_EQ(Coins(), 250);
    SocialDataManager::NoteCoinHelpSent(7, 100);
    // No coins were taken for request 7. A refund given by mistake would therefore show as 350,
    // while an accepted help just clears the note.
    EventManager::RaiseAcceptItemEvent(Message(1, 7));  // accepted: kept
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(cache->PendingCoinHelps(7), 0);
}

TEST_F(ChatWindow, ExpiredCoinsRequestShowsATipInsteadOfHelping) {
    ChatController* chat = Open();
    auto coins = Message(1, 6);
    // Three seconds after the pinned clock: still open when the row is built at 0.2 seconds,
    // expired after the further wait of 4.
    coins->time_expired = "2026/12/28 12:00:03";
    EventManager::RaiseGetChatCurrentMsgEvent({coins});
    Wait(0.2f);
    auto* row = Row<ItemMsgCoin>(*chat, 0);
    ASSERT_NE(row, nullptr);
    model().GetDataWorldmap(1).CurrentCoin(500);
    Wait(4);
    // The row was built while the request was open, so AcceptBoost has to check the time itself.
    // The 500 coins would cover the price, which leaves the expiry as the reason they stay.
    row->AcceptBoost();
    Frame();
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(TipShown());
    EXPECT_FALSE(row->btnHelp->gameObject()->activeSelf());
}

// The name and text hold tags and format marks that a label or a formatting call could act on.
// Both must appear exactly as the teammate typed them.
TEST_F(ChatWindow, NamesAndTextsArePlain) {
    ChatController* chat = Open();
    auto m = Message(-1, 1, kMate, "<b>{0}</b> %s");
    m->fullname = "<color=red>Boss</color>";
    EventManager::RaiseGetChatCurrentMsgEvent({m});
    Wait(0.2f);
    auto* row = Row<ItemChat>(*chat, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtMsg->text(), "<b>{0}</b> %s");
    // The text being unchanged is not enough. With rich text on, the label would still draw the
    // tags as styling instead of showing them.
    EXPECT_FALSE(row->txtMsg->supportRichText());
    EXPECT_FALSE(row->txtName->supportRichText());
}

}  // namespace
}  // namespace game
