/*
 * Connects the chat connection to the chat window. Events subscribed in Awake change messageDatas,
 * and the recycling list then asks OnGetItemByIndex for rows by position, so each change to the
 * vector is followed by a reload of the view. Typed text goes through the word filter and a length
 * check to the socket, and the player's own text arriving as an event starts a short block on the
 * send button. The two request buttons share one set of helpers that take a coins flag; their
 * ticks compare stored end times with the server clock and decide what a click does.
 */
#include "game/social/ChatController.h"

#include <algorithm>
#include <chrono>

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/TextEffect.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/social/ChatWidgets.h"
#include "game/social/GameSocketManager.h"
#include "game/social/MessageItemBase.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TableSocial.h"
#include "game/social/UISpeedUp.h"
#include "game/social/WordFilterManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

SceneInstance<ChatController> shown;

using Type = MESSAGE_TYPE;
bool Is(const MessageData& m, Type type) { return m.request_type == static_cast<int>(type); }

// The cast cuts toward zero: 3.9 s left gives 3, and 0.4 s past the end still gives 0, not a
// negative number. Callers that must know whether the time is over compare fractions instead.
int WholeSecondsLeft(DateTime end) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(end - TimeUtils::GetStableServerTime()).count());
}

// Each limit belongs to the larger unit: 3600 uses the hour pattern, 3599 the minute pattern, 60
// the minute pattern and 59 the seconds pattern.
std::string CountdownText(int seconds) {
    if (seconds >= 3600) return GameUtils::GetTimeString("%hhh:%mmm", seconds);
    if (seconds >= 60) return GameUtils::GetTimeString("%mmm:%sss", seconds);
    return GameUtils::GetTimeString("%sss", seconds);
}

GameSocketManager* Socket() { return GameSocketManager::Instance(); }

// Without a config manager the default-built table is returned. It is static because the function
// hands out a reference, which must outlive the call.
const TableSocial& Config() {
    static const TableSocial defaults;
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableSocial : defaults;
}

}  // namespace

ChatController* ChatController::instance() { return shown.Get(); }

// False as well while no team data is cached, so join requests stay hidden until the team is
// known.
bool ChatController::IsOwner() {
    auto team = SocialDataManager::GetMyTeamData();
    return team && team->owner_id == DataLoginUtils::SyncUserId();
}

// The result must name a row template the list view can create. Join, leave and notice rows look
// the same for everyone and take no suffix; the others get "_guest" when the message is someone
// else's. Types without a case fall through to the plain chat row.
std::string ChatController::TemplateName(const MessageData& m, bool mine) {
    const std::string suffix = mine ? "" : "_guest";
    switch (static_cast<Type>(m.request_type)) {
        case Type::HEART:
            return "msg_request_live" + suffix;
        case Type::BOOST:
            return "msg_request_coins" + suffix;
        case Type::GREEN_MSG:
        case Type::MEMBER_JOIN:
            return "msg_green_item";
        case Type::RED_MSG:
        case Type::MEMBER_LEFT:
            return "msg_red_item";
        case Type::REQUEST_JOIN:
            return "msg_request_join";
        case Type::CHAT:
            // Both ids must be set for a sticker row. With sticker_id 7 and sticker_cate 0 the
            // message is drawn as ordinary text.
            if (m.sticker_id != 0 && m.sticker_cate != 0) return "msg_sticker_item" + suffix;
            break;
        default:
            break;
    }
    return "msg_chat_item" + suffix;
}

void ChatController::Awake() {
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // All four times start equal, so every difference between them is zero: both request buttons
    // look normal until the server's times arrive.
    timeBlockSpamer = boostRequestTime = heartRequestTime = serverTime = now;
    // Must be read before any block starts, because TickBlock writes the countdown into this same
    // label and OnEnableChat puts the saved text back.
    if (engine::Text* label = txtChat.Get()) chatLabel_ = label->text();
    // Subscribed for the object's whole life, not just while it is enabled. Each pair here needs
    // its twin in OnDestroy, or the event would keep a pointer to a destroyed window.
    EventManager::onGetChatCurrentMsgEvent.Subscribe({this, &ChatController::OnGetCurrentMsgEvent});
    EventManager::onNewMsgRecieveEvent.Subscribe({this, &ChatController::OnNewMsgRecieveEvent});
    EventManager::onAcceptItemResultEvent.Subscribe({this, &ChatController::OnAcceptItemResult});
    EventManager::onTeamHasRemoveEvent.Subscribe({this, &ChatController::OnTeamHasRemoveEvent});
    EventManager::onGetRequestTimeEvent.Subscribe({this, &ChatController::OnGetRequestTimeEvent});
    subscribed_ = true;
}

void ChatController::OnDestroy() {
    // Without Awake having run there is nothing to take back.
    if (!subscribed_) return;
    EventManager::onGetChatCurrentMsgEvent.Unsubscribe({this, &ChatController::OnGetCurrentMsgEvent});
    EventManager::onNewMsgRecieveEvent.Unsubscribe({this, &ChatController::OnNewMsgRecieveEvent});
    EventManager::onAcceptItemResultEvent.Unsubscribe({this, &ChatController::OnAcceptItemResult});
    EventManager::onTeamHasRemoveEvent.Unsubscribe({this, &ChatController::OnTeamHasRemoveEvent});
    EventManager::onGetRequestTimeEvent.Unsubscribe({this, &ChatController::OnGetRequestTimeEvent});
    subscribed_ = false;
}

void ChatController::OnEnable() {
    if (!started_) {
        // Once, before the first frame: the buttons, the input's look by platform, no block.
        started_ = true;
        const std::pair<engine::Handle<engine::Button>*, void (ChatController::*)()> buttons[] = {
            {&btnChat, &ChatController::OnClickBtnChat},
            {&btnSticker, &ChatController::OnClickBtnSticker},
            {&btnAskHeart, &ChatController::OnClickBtnAskHeart},
            {&btnAskBoost, &ChatController::OnClickBtnAskBoost}};
        for (auto [button, handler] : buttons)
            if (engine::Button* b = button->Get()) {
                // Handlers already on the button are dropped first, so one click runs one handler.
                b->onClick.Clear();
                b->onClick.Connect([this, handler] { (this->*handler)(); });
            }
        // On a phone the text is typed in the keyboard's own line.
        if (engine::InputField* input = inputChat.Get()) {
            // Scale 0 makes the field invisible but keeps its object active, so OnClickBtnChat can
            // still activate it for typing.
            const float scale = ConnectDB::IsPhonePlatform() ? 0.f : 1.f;
            input->gameObject()->transform().SetLocalScale({scale, scale, 1});
        }
        // Awake took this time from the device clock, which may run ahead of the server's. Setting
        // it to server time here keeps that gap from being read as a block.
        timeBlockSpamer = TimeUtils::GetStableServerTime();
        Show(btnChat, true);
        Show(btnSticker, true);
    }
    if (GameSocketManager* socket = Socket()) {
        // Both answers come later through events: the message list to OnGetCurrentMsgEvent, the
        // request times to OnGetRequestTimeEvent. Until then the checks below work with the stored
        // values.
        socket->EmitTeamGetCurrentMsg();
        socket->EmitGetUserRequestTime();
    }
    // A block that is still running when the window opens again goes on with its remaining time,
    // since only the end time is stored.
    NeedBlockChatCheck();
    CheckBtnAskBoost();
    CheckBtnAskHeart();
    WordFilterManager::Init();
    // From here until OnDisable this window is the one instance() looks up.
    shown.Claim(this);
    SocialUi::Click();
    if (!TutorialManage::HasTutorial(kTutorialKey))
        if (TutorialManage* tutorial = TutorialManage::Instance())
            tutorial->InitStepTutorialMap(true, kTutorialShowType);
}

void ChatController::Start() {}

void ChatController::OnDisable() {
    StopCountdown(true);
    StopCountdown(false);
    shown.Release(this);
}

void ChatController::Update() {
    if (!enableFilterWord) return;
    elapsedFilterTime += engine::Time::unscaledDeltaTime();
    engine::InputField* input = inputChat.Get();
    // The elapsed time keeps growing until a replacement happens, so after 1.5 s the next text
    // ending in a space is filtered at once.
    if (!input || elapsedFilterTime < FILTER_WORD_TIME_INTERVAL) return;
    const std::string& text = input->text();
    // Only a finished word is filtered; replacing text in the middle of a word would disturb the
    // typing.
    if (text.empty() || text.back() != ' ') return;
    input->SetTextWithoutNotify(WordFilterManager::Replace(text));
    elapsedFilterTime = 0;
}

// --- the list ---

void ChatController::ResetData() {
    // Before the view is set up the stored messages are kept as well, not only the rows.
    if (!initScrollView) return;
    messageDatas.clear();
    ReloadScrollView(false);
}

// The list received replaces the whole vector. Nulls are dropped, and join requests are kept for
// the owner alone, so row numbers and vector positions stay the same. The first call sets up the
// view and later ones reload it; both end at the newest message.
void ChatController::OnGetCurrentMsgEvent(const MessageDataList& list) {
    MessageDataList kept;
    const bool owner = IsOwner();
    for (const auto& m : list)
        if (m && (owner || !Is(*m, Type::REQUEST_JOIN))) kept.push_back(m);
    messageDatas = std::move(kept);
    if (!initScrollView)
        InitScrollView(true);
    else
        ReloadScrollView(true);
}

// Takes one live message. It is stored even if the view is not set up yet, since ReloadScrollView
// simply returns in that case. Other players' messages do not move the scroll position, so someone
// reading older rows is not pulled away.
void ChatController::OnNewMsgRecieveEvent(std::shared_ptr<MessageData> m) {
    if (!m) return;
    if (Is(*m, Type::REQUEST_JOIN) && !IsOwner()) return;
    // These types can arrive again with new progress. The entry with the same request_id is then
    // swapped in place, so the row keeps its position; with no match, or for any other type, the
    // message goes to the end.
    const bool replaces = Is(*m, Type::HEART) || Is(*m, Type::BOOST) || Is(*m, Type::NEW_RESTAURANT);
    auto same = replaces ? std::find_if(messageDatas.begin(), messageDatas.end(),
                                        [&](const auto& o) { return o && o->request_id == m->request_id; })
                         : messageDatas.end();
    if (same != messageDatas.end())
        *same = m;
    else
        messageDatas.push_back(m);
    ReloadScrollView(false);
    if (m->user_id != DataLoginUtils::SyncUserId()) return;
    ScrollToItem(static_cast<int>(messageDatas.size()) - 1, kOwnMessageOffset);
    // Only the player's own plain text starts the block, not a sticker or a request. Received at
    // 12:00:00 server time, it blocks sending until 12:00:04.
    if (Is(*m, Type::CHAT) && m->sticker_id == 0) {
        timeBlockSpamer = TimeUtils::GetStableServerTime() + std::chrono::seconds(kBlockSeconds);
        NeedBlockChatCheck();
    }
}

// An id with no matching message is skipped, and each id removes at most one entry. The view is
// reloaded once, after the last id.
void ChatController::OnTeamHasRemoveEvent(const std::vector<int>& ids) {
    for (int id : ids) {
        auto it = std::find_if(messageDatas.begin(), messageDatas.end(),
                               [id](const auto& m) { return m && m->request_id == id; });
        if (it != messageDatas.end()) messageDatas.erase(it);
    }
    ReloadScrollView(false);
}

void ChatController::RemoveMessage(const std::shared_ptr<MessageData>& message) {
    // Compares pointers, not request ids: the caller must pass the very object the list holds. One
    // that has since been swapped for a newer copy is not found, and nothing changes.
    auto it = std::find(messageDatas.begin(), messageDatas.end(), message);
    if (it == messageDatas.end()) return;
    messageDatas.erase(it);
    ReloadScrollView(false);
}

// Only plays the row's animation; the stored message and its numbers are left alone. A result with
// msg_error 1 is ignored.
void ChatController::OnAcceptItemResult(std::shared_ptr<MessageData> m) {
    if (!m || m->msg_error == 1) return;
    auto it = std::find_if(messageDatas.begin(), messageDatas.end(),
                           [&](const auto& o) { return o && o->request_id == m->request_id; });
    engine::RecyclingListView* view = scrollMsg.Get();
    if (it == messageDatas.end() || !view) return;
    // A row exists only while it is shown, so a message scrolled out of view has nothing to
    // animate.
    if (engine::ListItem* row = view->GetShownItem(static_cast<int>(it - messageDatas.begin())))
        if (auto* item = row->gameObject()->GetComponent<MessageItemBase>()) item->PlayAnimation();
}

engine::ListItem* ChatController::OnGetItemByIndex(engine::RecyclingListView& view, int index) {
    // The view may ask for positions outside the list; null tells it there is no row there.
    if (index < 0 || index >= static_cast<int>(messageDatas.size()) || !messageDatas[index]) return nullptr;
    const auto& message = messageDatas[index];
    engine::ListItem* row =
        view.NewItem(TemplateName(*message, message->user_id == DataLoginUtils::SyncUserId()));
    if (!row) return nullptr;
    if (auto* item = row->gameObject()->GetComponent<MessageItemBase>()) {
        // The content has to be set first, because the row's size is worked out from it.
        item->Init(message);
        item->ResizeContent();
    }
    return row;
}

void ChatController::InitScrollView(bool reset) {
    engine::RecyclingListView* view = scrollMsg.Get();
    if (!view) return;
    view->Init(static_cast<int>(messageDatas.size()),
               [this](engine::RecyclingListView& v, int index) { return OnGetItemByIndex(v, index); });
    // Has to be set before the scroll below, as ScrollToItem does nothing while it is false. With
    // no view the method returns earlier, so the next full list tries the setup again.
    initScrollView = true;
    if (reset) ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
}

void ChatController::ReloadScrollView(bool reset) {
    engine::RecyclingListView* view = scrollMsg.Get();
    if (!view || !initScrollView) return;
    // The count goes first, so that the refresh does not ask for rows of messages already removed.
    view->SetCount(static_cast<int>(messageDatas.size()));
    view->RefreshAllShownItems();
    if (reset) ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
}

void ChatController::ScrollToItem(int index, float offset) {
    engine::RecyclingListView* view = scrollMsg.Get();
    // The empty check also protects the clamp, whose upper bound would be -1, below its lower
    // bound. With five messages, index 9 becomes 4 and index -2 becomes 0.
    if (messageDatas.empty() || !view || !initScrollView) return;
    view->MoveToItemIndex(std::clamp(index, 0, static_cast<int>(messageDatas.size()) - 1), offset);
}

void ChatController::OnClickBtnNewMsg() {
    if (!messageDatas.empty()) ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
}

// --- sending ---

void ChatController::OnClickBtnChat() {
    SocialUi::Click();
    if (!GameUtils::CheckHasInternet()) {
        SocialUi::Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    engine::InputField* input = inputChat.Get();
    if (!input) return;
    // With a visible field the click itself submits the text. On a phone the click only opens the
    // keyboard, and the submit event set up below does the sending.
    if (!ConnectDB::IsPhonePlatform()) {
        OnKeyBoardSubmit(input->text());
        return;
    }
    input->ActivateInputField();
    enableFilterWord = true;
    input->SetText("");
    // The handlers are added on each click, so the earlier ones must go first; otherwise the
    // second message would be sent twice.
    input->onEndEdit.Clear();
    input->onSubmit.Clear();
    input->onEndEdit.Connect([this](const std::string&) { ResetCheckFilterWord(); });
    input->onSubmit.Connect([this](const std::string& text) { OnKeyBoardSubmit(text); });
}

// Shared end of both input paths. The text is filtered first and checked afterwards, so the limits
// apply to what is really sent. Nothing is added to messageDatas here; the list grows through
// OnNewMsgRecieveEvent.
void ChatController::OnKeyBoardSubmit(const std::string& raw) {
    ResetCheckFilterWord();
    const std::string text = WordFilterManager::Replace(raw);
    engine::GameObject* from = btnChat ? btnChat->gameObject() : nullptr;
    if (text.empty()) {
        SocialUi::TipUp(from, "Social/TipText_Chat_Msg_Input");
        return;
    }
    // Exactly 300 units is already too long and 299 passes. An emoji that takes two UTF-16 units
    // counts twice, so 150 of them are refused.
    if (Utf16Length(text) >= kMaxTextUnits) {
        SocialUi::TipUp(from, "Social/TipText_Chat_Msg_Long");
        return;
    }
    if (GameSocketManager* socket = Socket()) socket->SendChatMsg(text);
    if (engine::InputField* input = inputChat.Get()) input->SetTextWithoutNotify("");
    MyFirebaseTracking::CustomEventTracking("TeamChat",
                                            {{"user_id", std::to_string(DataLoginUtils::SyncUserId())},
                                             {"team_id", std::to_string(DataLoginUtils::SyncTeamId())}});
}

void ChatController::ResetCheckFilterWord() {
    enableFilterWord = false;
    elapsedFilterTime = 0;
}

void ChatController::OnClickBtnSticker() {
    SocialUi::Click();
    if (UIController* opener = UIController::Instance()) opener->InitSticker();
}

void ChatController::ChangeTabMail() {
    SocialUi::Click();
    // Goes from the last child to the first, so the indexes still to be visited stay right even if
    // a destroyed child leaves its parent at once.
    if (engine::GameObject* inbox = _contentInbox.Get())
        for (int i = inbox->childCount() - 1; i >= 0; --i) engine::Destroy(inbox->GetChild(i));
}

// --- the send block ---

bool ChatController::InTimeBlockChat() const {
    // Works with fractions, so the last part of a second still counts as blocked; at exactly zero
    // the block is over.
    return std::chrono::duration<double>(timeBlockSpamer - TimeUtils::StableServerTime()).count() > 0;
}

// Brings the send button in line with the stored end time, and can be called at any moment. A
// running countdown is stopped first, so two never write to the label together.
void ChatController::NeedBlockChatCheck() {
    if (!InTimeBlockChat()) {
        OnEnableChat();
        return;
    }
    OnBlockChat();
    if (blockCountdown_ != engine::RoutineId{}) StopRoutine(blockCountdown_);
    blockCountdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { TickBlock(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(kCountdownPeriod));
}

// Ends its own routine once the time is up. The period of 0.9 s is shorter than a second, so the
// number normally does not jump; with 3.6 s left it shows 3, and in the last second 0.
void ChatController::TickBlock() {
    if (!InTimeBlockChat()) {
        OnEnableChat();
        if (blockCountdown_ != engine::RoutineId{}) StopRoutine(blockCountdown_);
        blockCountdown_ = {};
        return;
    }
    OnBlockChat();
    const int left = std::max(0, WholeSecondsLeft(timeBlockSpamer));
    I18nExtension::SetTextI18n(txtChat.Get(), "Social/CHAT_TIME", {{"TIME", std::to_string(left)}});
}

void ChatController::OnEnableChat() {
    if (engine::Button* send = btnChat.Get()) {
        send->SetInteractable(true);
        if (auto* image = send->gameObject()->GetComponent<engine::Image>()) image->SetSprite(spriteBtnBlue);
    }
    // The countdown wrote over the label; the button reads as it did before the block.
    if (engine::Text* label = txtChat.Get()) label->SetText(chatLabel_);
}

void ChatController::OnBlockChat() {
    if (engine::Button* send = btnChat.Get()) {
        send->SetInteractable(false);
        if (auto* image = send->gameObject()->GetComponent<engine::Image>()) image->SetSprite(spriteBtnGrey);
    }
}

// --- the request buttons ---

void ChatController::OnGetRequestTimeEvent(DateTime boost, DateTime heart, DateTime server) {
    // All three are stored before either check, since both checks measure against serverTime.
    boostRequestTime = boost;
    heartRequestTime = heart;
    serverTime = server;
    CheckBtnAskBoost();
    CheckBtnAskHeart();
}

// True while the player has a request of this type that still needs help: not expired and accepted
// by fewer than the configured number. With a target of 5, four accepts leave it open and the
// fifth closes it.
bool ChatController::HasAnyInCompleteRequest(const MessageDataList& list, int type) const {
    const int me = DataLoginUtils::SyncUserId();
    const int target = type == 1 ? Config().helpCoinTimes : Config().helpHeartTimes;
    return std::any_of(list.begin(), list.end(), [&](const auto& m) {
        return m && m->user_id == me && m->request_type == type && m->accepted_number < target &&
               !m->IsExpiredMsg();
    });
}

// Stops the old countdown before deciding, so repeated calls never leave two running. The live
// clock comes in only with TickRequest.
void ChatController::CheckBtnAskBoost() {
    StopCountdown(true);
    // Both times come from the same server answer, so the device clock has no part in this. The
    // cast drops fractions: 0.8 s left already counts as over.
    if (std::chrono::duration_cast<std::chrono::seconds>(boostRequestTime - serverTime).count() <= 0) {
        LookNormal(true);
        return;
    }
    boostCountdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { TickRequest(true); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(kCountdownPeriod));
}

void ChatController::CheckBtnAskHeart() {
    StopCountdown(false);
    // The empty style name leaves the text style alone and only switches outline and shadow off;
    // the look chosen next switches them on again.
    Style(txtAskHeart.Get(), "", false);
    if (std::chrono::duration_cast<std::chrono::seconds>(heartRequestTime - serverTime).count() <= 0) {
        LookNormal(false);
        return;
    }
    heartCountdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { TickRequest(false); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(kCountdownPeriod));
}

// Chooses the button's look on each tick: normal when the wait is over, disabled while an own
// request is open, otherwise speed-up. Because the list is searched each time, a request that
// fills up or expires changes the button within about one period.
void ChatController::TickRequest(bool coins) {
    const DateTime end = coins ? boostRequestTime : heartRequestTime;
    const double left = std::chrono::duration<double>(end - TimeUtils::GetStableServerTime()).count();
    const int whole = static_cast<int>(left);
    // Kept for OnClickBtnAskBoost, which hands it to the speed-up popup.
    if (coins) timeWaitAdsBoost = std::max(0, whole);
    if (left <= 0) {
        StopCountdown(coins);
        LookNormal(coins);
        return;
    }
    // Avoids showing a countdown of zero. With 0.5 s left the button already looks normal while
    // the routine goes on; the next tick, 0.9 s later, finds the time over and stops it.
    if (whole < 1) {
        LookNormal(coins);
        return;
    }
    if (HasAnyInCompleteRequest(messageDatas, coins ? 1 : 0))
        LookDisabled(coins, coins ? "Social/ASK_COINS_TIME" : "Social/ASK_HEART_TIME", whole);
    else
        LookSpeedUp(coins, coins ? "Social/SPEEDUP_COINS_TIME" : "Social/SPEEDUP_HEART_TIME", whole);
}

void ChatController::StopCountdown(bool coins) {
    // A reference, so that clearing it below resets the member itself and a finished id is not
    // stopped again.
    engine::RoutineId& id = coins ? boostCountdown_ : heartCountdown_;
    if (id != engine::RoutineId{}) StopRoutine(id);
    id = {};
}

// An empty style name means "keep the current one". Labels without the style, outline or shadow
// component are accepted, and that part is skipped.
void ChatController::Style(engine::Text* label, const std::string& style, bool effects) {
    if (!label) return;
    if (!style.empty())
        if (auto* styled = label->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
    if (auto* outline = label->gameObject()->GetComponent<engine::Outline>()) outline->SetEnabled(effects);
    if (auto* shadow = label->gameObject()->GetComponent<engine::Shadow>()) shadow->SetEnabled(effects);
}

// Besides the look, this clears the speed-up flag, so the next click sends a request instead of
// opening the popup.
void ChatController::LookNormal(bool coins) {
    engine::Button* button = (coins ? btnAskBoost : btnAskHeart).Get();
    if (button) {
        Show(button, true);
        button->SetInteractable(true);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(spriteBtnGreen);
    }
    engine::Text* label = (coins ? txtAskBoost : txtAskHeart).Get();
    Style(label, coins ? "ButtonGreen" : "", true);
    I18nExtension::SetTextI18n(label, coins ? "Social/Social2" : "Social/Social1");
    (coins ? isSpeedUpCoin : isSpeedUpHeart) = false;
}

void ChatController::LookDisabled(bool coins, const std::string& term, int seconds) {
    engine::Button* button = (coins ? btnAskBoost : btnAskHeart).Get();
    if (button) {
        // Only the heart button is made visible here; the coin button keeps whatever visibility it
        // has.
        if (!coins) Show(button, true);
        button->SetInteractable(false);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(spriteBtnGrey);
    }
    engine::Text* label = (coins ? txtAskBoost : txtAskHeart).Get();
    Style(label, "ButtonGrey", true);
    I18nExtension::SetTextI18n(label, term, {{"TIME", CountdownText(seconds)}});
}

// The button stays clickable while waiting, and the flag set at the end makes the click handler
// open the popup.
void ChatController::LookSpeedUp(bool coins, const std::string& term, int seconds) {
    engine::Button* button = (coins ? btnAskBoost : btnAskHeart).Get();
    if (button) {
        if (!coins) Show(button, true);
        button->SetInteractable(true);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(spriteBtnGreen);
    }
    engine::Text* label = (coins ? txtAskBoost : txtAskHeart).Get();
    Style(label, "ButtonGreen", true);
    I18nExtension::SetTextI18n(label, term, {{"TIME", CountdownText(seconds)}});
    (coins ? isSpeedUpCoin : isSpeedUpHeart) = true;
}

void ChatController::OnClickBtnAskHeart() {
    SocialUi::Click();
    if (!GameUtils::CheckHasInternet()) {
        SocialUi::Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    if (isSpeedUpHeart) {
        // Copied for the callback, so the popup gets the end time as it was at the click, even if
        // a server answer changes the member meanwhile.
        const DateTime end = heartRequestTime;
        if (UIController* opener = UIController::Instance())
            opener->InitUISpeedUp([end](PopWindowsBase* popup) {
                // The callback receives the base type, so another kind of popup, or null, is left
                // alone. TYPE_SHOW is set before SetUI, so it is in place when the popup is
                // filled: 0 for hearts, 1 for coins.
                if (auto* speedUp = dynamic_cast<UISpeedUp*>(popup)) {
                    speedUp->TYPE_SHOW = 0;
                    speedUp->SetUI(end);
                }
            });
        return;
    }
    if (GameSocketManager* socket = Socket()) socket->SendRequestHearts();
    MyFirebaseTracking::CustomEventTracking("TeamAskHeart",
                                            {{"user_id_req", std::to_string(DataLoginUtils::SyncUserId())},
                                             {"team_id", std::to_string(DataLoginUtils::SyncTeamId())}});
}

void ChatController::OnClickBtnAskBoost() {
    SocialUi::Click();
    if (!GameUtils::CheckHasInternet()) {
        SocialUi::Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    if (isSpeedUpCoin) {
        const DateTime end = boostRequestTime;
        // Whole seconds from the latest tick, so it can lag slightly behind the exact end time
        // passed with it.
        const int left = timeWaitAdsBoost;
        if (UIController* opener = UIController::Instance())
            opener->InitUISpeedUp([end, left](PopWindowsBase* popup) {
                if (auto* speedUp = dynamic_cast<UISpeedUp*>(popup)) {
                    speedUp->TYPE_SHOW = 1;
                    speedUp->TimesUp = left;
                    speedUp->SetUI(end);
                }
            });
        return;
    }
    if (GameSocketManager* socket = Socket()) socket->SendRequestBoost(1);
}

namespace {
// Runs while the program's statics are set up; the bool exists only to trigger it. The field names
// are plain strings, so renaming a member does not rename its entry here.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ChatController>("ChatController")
        .Field("scrollMsg", &ChatController::scrollMsg)
        .Field("srollMsgRect", &ChatController::srollMsgRect)
        .Field("btnChat", &ChatController::btnChat)
        .Field("btnSticker", &ChatController::btnSticker)
        .Field("btnAskHeart", &ChatController::btnAskHeart)
        .Field("btnAskBoost", &ChatController::btnAskBoost)
        .Field("txtChat", &ChatController::txtChat)
        .Field("txtAskHeart", &ChatController::txtAskHeart)
        .Field("txtAskBoost", &ChatController::txtAskBoost)
        .Field("inputChat", &ChatController::inputChat)
        .Field("spriteBtnBlue", &ChatController::spriteBtnBlue)
        .Field("spriteBtnGreen", &ChatController::spriteBtnGreen)
        .Field("spriteBtnGrey", &ChatController::spriteBtnGrey)
        .Field("_contentInbox", &ChatController::_contentInbox);
    return true;
}();
}  // namespace

}  // namespace game
