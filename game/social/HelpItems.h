#pragma once
// The help-request rows of the team chat: lives (three helps fill it, costs the helper nothing) and
// coins (each helper gives the configured coins at once, given back if the chat server refuses the
// help). The requester's own rows show the progress and, once helped, a mailbox button; a teammate's
// row shows Help while the request is open, unexpired and not yet helped by them.
#include "game/social/MessageItemBase.h"

namespace game {

class ItemMsgHeart final : public engine::ComponentOf<ItemMsgHeart, MessageItemBase> {
public:
    const char* TypeName() const override { return "ItemMsgHeart"; }
    static constexpr int kTarget = 3;
    engine::Handle<engine::Text> txtUsername, txtnumHeart;
    engine::Handle<engine::Image> imgAvatar, helpProgress, imgFrame;
    engine::Handle<engine::Button> btnHelp, btnGo;
    int numberAccept = 0;

    void UpdateUi() override;
    void AcceptHeart();
    void btnGoClick();

protected:
    void BindButtons() override;
};

class ItemMsgCoin final : public engine::ComponentOf<ItemMsgCoin, MessageItemBase> {
public:
    const char* TypeName() const override { return "ItemMsgCoin"; }
    engine::Handle<engine::Text> txtUsername, txtnumboost;
    engine::Handle<engine::Image> imgFrame, imgAvatar, helpProgress;
    engine::Handle<engine::Button> btnHelp, btnInfo;

    void UpdateUi() override;
    void AcceptBoost();
    void onClickInfo();

protected:
    void BindButtons() override;
};

// Whether a teammate may still help this request: under its target, not the player's own, not helped
// by the player yet, not expired.
bool CanHelp(MessageData& message, int target);

}  // namespace game
