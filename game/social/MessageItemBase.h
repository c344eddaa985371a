#pragma once
// The rows of the team chat, one component per row template, created and recycled by the chat's list
// view: a row draws everything from the message it is given each time (Init may run many times on one
// row), and binds its buttons once, when first shown. Texts and names are shown as plain text. Owned
// by its row object; the expiry tests read the server clock.
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/social/MessageData.h"

namespace game {

class MessageItemBase : public engine::Component {
public:
    const char* TypeName() const override { return "MessageItemBase"; }
    std::shared_ptr<MessageData> data;
    engine::Handle<engine::RectTransform> rect;

    virtual void Init(std::shared_ptr<MessageData> message);
    virtual void UpdateUi() {}
    virtual void PlayAnimation() {}
    virtual void ResizeContent() {}
    bool IsExpiredMsg() const;

    // Whether the message is the player's own.
    bool IsMine() const;
    // The message sticker's sprite, or the first sticker of the first set when ours has no such one.
    static engine::Sprite StickerSprite(int category, int id);

protected:
    void Start() override;
    virtual void BindButtons() {}
    // Avatar and frame at their native size; ids without a sprite show the first ones.
    static void DrawAvatar(engine::Image* avatar, engine::Image* frame, const MessageData& message);
    static void SetPlain(engine::Text* text, const std::string& value);

private:
    bool bound_ = false;
};

// Registers the base with the template factory before a row class names it (idempotent).
void RegisterMessageItemBase();

class ItemChat final : public engine::ComponentOf<ItemChat, MessageItemBase> {
public:
    const char* TypeName() const override { return "ItemChat"; }
    static constexpr float kPadding = 100;
    static constexpr float kMinHeight = 185;
    engine::Handle<engine::Text> txtMsg, txtName, txtTime;
    engine::Handle<engine::Image> imgAvatar, imgFrame, imgMsg;

    void UpdateUi() override;
    void ResizeContent() override;
    // The bubble's height for a text of that preferred height, or none when the template's fits.
    static std::optional<float> BubbleHeight(float textHeight);
};

class ItemMsgSticker final : public engine::ComponentOf<ItemMsgSticker, MessageItemBase> {
public:
    const char* TypeName() const override { return "ItemMsgSticker"; }
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Image> imgAvatar, imgSticker, imgFrame;
    void UpdateUi() override;
};

class ItemMsgJoinTeam final : public engine::ComponentOf<ItemMsgJoinTeam, MessageItemBase> {
public:
    const char* TypeName() const override { return "ItemMsgJoinTeam"; }
    engine::Handle<engine::Text> txtMsg;
    void UpdateUi() override;
};

class ItemMsgAcceptTeam final : public engine::ComponentOf<ItemMsgAcceptTeam, MessageItemBase> {
public:
    const char* TypeName() const override { return "ItemMsgAcceptTeam"; }
    int _request_id = 0;
    engine::Handle<engine::Text> txtMsg;
    engine::Handle<engine::Button> btnYes, btnNo;
    std::string str = "{0} wants to join the team. Accepts?";

    void UpdateUi() override;
    void ClickYes();
    void ClickNo();

protected:
    void BindButtons() override;

private:
    void Answer(bool accept);
};

}  // namespace game
