#pragma once
// The team chat window, the chat tab of the social hub: mirrors the chat connection's events in a
// recycling list (one row per message, oldest first), sends filtered texts, opens the sticker picker,
// and carries the ask-for-lives and ask-for-coins buttons, each normal, waiting with an own open request
// (disabled) or waiting without one (opens the speed-up). Stores nothing: the list lives with the
// window. Owned by the hub's chat panel; its three countdowns run every 0.9 s of real time against the
// server clock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/social/MessageData.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

class ChatInputField;

class ChatController final : public engine::ComponentOf<ChatController> {
public:
    const char* TypeName() const override { return "ChatController"; }
    static constexpr float FILTER_WORD_TIME_INTERVAL = 1.5f;
    static constexpr float kCountdownPeriod = 0.9f;
    static constexpr int kMaxTextUnits = 300;  // UTF-16 units; a text must be shorter
    static constexpr int kBlockSeconds = 4;
    static constexpr float kOwnMessageOffset = 15;
    static constexpr int kTutorialShowType = 26;
    static constexpr const char* kTutorialKey = "TutorialsChat";

    static ChatController* instance();

    MessageDataList messageDatas;
    bool initScrollView = false;
    DateTime timeBlockSpamer{}, boostRequestTime{}, heartRequestTime{}, serverTime{};
    bool enableFilterWord = false;
    float elapsedFilterTime = 0;
    int timeWaitAdsBoost = 0;
    bool isSpeedUpCoin = false, isSpeedUpHeart = false;

    engine::Handle<engine::RecyclingListView> scrollMsg;
    engine::Handle<engine::RectTransform> srollMsgRect;
    engine::Handle<engine::Button> btnChat, btnSticker, btnAskHeart, btnAskBoost;
    engine::Handle<engine::Text> txtChat, txtAskHeart, txtAskBoost;
    engine::Handle<engine::InputField> inputChat;
    engine::Sprite spriteBtnBlue, spriteBtnGreen, spriteBtnGrey;
    engine::Handle<engine::GameObject> _contentInbox;

    void ResetData();
    void OnGetCurrentMsgEvent(const MessageDataList& list);
    void OnNewMsgRecieveEvent(std::shared_ptr<MessageData> message);
    void OnAcceptItemResult(std::shared_ptr<MessageData> message);
    void OnTeamHasRemoveEvent(const std::vector<int>& ids);
    void OnGetRequestTimeEvent(DateTime boost, DateTime heart, DateTime server);
    // A message whose row took itself out (a join request answered): it leaves the list too.
    void RemoveMessage(const std::shared_ptr<MessageData>& message);

    void OnClickBtnChat();
    void OnClickBtnSticker();
    void OnClickBtnAskHeart();
    void OnClickBtnAskBoost();
    void OnClickBtnNewMsg();
    void OnKeyBoardSubmit(const std::string& text);
    void ScrollToItem(int index, float offset = 0);
    void ChangeTabMail();
    void ResetCheckFilterWord();

    bool InTimeBlockChat() const;
    void NeedBlockChatCheck();
    void CheckBtnAskBoost();
    void CheckBtnAskHeart();
    bool HasAnyInCompleteRequest(const MessageDataList& list, int type) const;

    // The row template of a message.
    static std::string TemplateName(const MessageData& message, bool mine);
    // Whether the player owns the cached team (and so sees join requests).
    static bool IsOwner();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::ListItem* OnGetItemByIndex(engine::RecyclingListView& view, int index);
    void InitScrollView(bool reset);
    void ReloadScrollView(bool reset);
    void OnEnableChat();
    void OnBlockChat();
    void TickBlock();
    void TickRequest(bool coins);
    void StopCountdown(bool coins);
    void LookNormal(bool coins);
    void LookDisabled(bool coins, const std::string& term, int seconds);
    void LookSpeedUp(bool coins, const std::string& term, int seconds);
    static void Style(engine::Text* label, const std::string& style, bool effects);

    engine::RoutineId boostCountdown_{}, heartCountdown_{}, blockCountdown_{};
    std::string chatLabel_;  // the send button's own label, put back when a block ends
    bool subscribed_ = false;
    bool started_ = false;
};

}  // namespace game
