/*
 * Draws the rows of the team chat. Init stores a message and calls UpdateUi, which the row types
 * override to fill their texts and images, while Start connects the buttons a single time.
 * Handlers must therefore read the row's current fields, not a message captured at binding, since
 * the row may show another message by then. The join-request row also sends the player's answer
 * and, when the server accepts it, has the chat remove the message.
 */
#include "game/social/MessageItemBase.h"

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/social/ChatController.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamReplies.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "social";

}  // namespace

// A null message is stored too: the row types below then return early from UpdateUi and keep what
// they drew before.
void MessageItemBase::Init(std::shared_ptr<MessageData> message) {
    data = std::move(message);
    UpdateUi();
}

// BindButtons connects without clearing, so a second run would add a second handler and one press
// would send two answers.
void MessageItemBase::Start() {
    if (bound_) return;
    bound_ = true;
    BindButtons();
}

// A row without a message counts as expired. The time left is cut to whole seconds, so 0.9 seconds
// left becomes 0 and is already expired, while 1.2 becomes 1 and is not.
bool MessageItemBase::IsExpiredMsg() const {
    if (!data) return true;
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(data->GetExpiredTime() -
                                                                       TimeUtils::GetStableServerTime());
    return left.count() <= 0;
}

bool MessageItemBase::IsMine() const { return data && data->user_id == DataLoginUtils::SyncUserId(); }

// Category 2 with id 5 loads Social/stickers/sticker_2/sticker_5. The image is tested after
// loading, so an unknown pair falls back to the first sticker.
engine::Sprite MessageItemBase::StickerSprite(int category, int id) {
    auto sprite = engine::Sprite::Named("Social/stickers/sticker_" + std::to_string(category) + "/sticker_" +
                                        std::to_string(id));
    return sprite.HasImage() ? sprite : engine::Sprite::Named("Social/stickers/sticker_1/sticker_1");
}

void MessageItemBase::DrawAvatar(engine::Image* avatar, engine::Image* frame, const MessageData& message) {
    if (avatar) {
        avatar->SetSprite(GameUtils::GetAvatarIcon(message.avatar_id));
        // The sprite has to be set first, as the native size is taken from it.
        avatar->SetNativeSize();
    }
    if (frame) {
        frame->SetSprite(GameUtils::GetFrameIcon(message.avatar_frame));
        frame->SetNativeSize();
    }
}

// What players type is never read as markup.
void MessageItemBase::SetPlain(engine::Text* text, const std::string& value) {
    if (!text) return;
    text->SetSupportRichText(false);
    text->SetText(value);
}

// The result must be strictly above 185: a text of 120 gives 220, while 85 gives exactly 185 and
// so none, which leaves the size alone.
std::optional<float> ItemChat::BubbleHeight(float textHeight) {
    const float h = textHeight + kPadding;
    if (h > kMinHeight) return h;
    return std::nullopt;
}

void ItemChat::UpdateUi() {
    if (!data) return;
    SetPlain(txtMsg.Get(), data->msg);
    SetPlain(txtName.Get(), data->fullname);
    if (engine::Text* time = txtTime.Get()) time->SetText(GameUtils::TimeAgo2(data->GetExpiredTimeRequest()));
    DrawAvatar(imgAvatar.Get(), imgFrame.Get(), *data);
}

// Has to follow UpdateUi, because the preferred height depends on the text set there. Bubble and
// row get the same height, so the list reserves as much room as the bubble takes.
void ItemChat::ResizeContent() {
    engine::Text* text = txtMsg.Get();
    if (!text) return;
    const std::optional<float> h = BubbleHeight(text->preferredHeight());
    if (!h) return;
    engine::RectTransform* bubble =
        imgMsg ? imgMsg->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!bubble) return;
    bubble->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, *h);
    if (engine::RectTransform* row = rect.Get())
        row->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, *h);
}

void ItemMsgSticker::UpdateUi() {
    if (!data) return;
    SetPlain(txtName.Get(), data->fullname);
    DrawAvatar(imgAvatar.Get(), imgFrame.Get(), *data);
    if (engine::Image* sticker = imgSticker.Get())
        sticker->SetSprite(StickerSprite(data->sticker_cate, data->sticker_id));
}

void ItemMsgJoinTeam::UpdateUi() {
    if (data) SetPlain(txtMsg.Get(), data->msg);
}

void ItemMsgAcceptTeam::UpdateUi() {
    if (!data) return;
    // Holds the applicant's user id, not the message's request_id; Answer sends it as
    // user_id_request.
    _request_id = data->user_id;
    // The name fills the sentence as plain text: it is never read as a format or as markup.
    std::string line = str;
    // Replaces the first {0} alone, and a sentence without it is shown unchanged. A name that
    // itself contains {0} is not expanded again.
    if (auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, data->fullname);
    SetPlain(txtMsg.Get(), line);
}

void ItemMsgAcceptTeam::BindButtons() {
    if (engine::Button* yes = btnYes.Get()) yes->onClick.Connect([this] { ClickYes(); });
    if (engine::Button* no = btnNo.Get()) no->onClick.Connect([this] { ClickNo(); });
}

void ItemMsgAcceptTeam::ClickYes() { Answer(true); }
void ItemMsgAcceptTeam::ClickNo() { Answer(false); }

// Shared by both buttons, which differ just in the request type. Without internet the player gets
// a warning and the message stays, so it can be answered later.
void ItemMsgAcceptTeam::Answer(bool accept) {
    SocialUi::Click();
    if (!GameUtils::CheckHasInternet()) {
        SocialUi::Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    APIServerManager* client = APIServerManager::Instance();
    if (!client) return;
    std::unique_ptr<APIBase> request;
    if (accept)
        request = APIBase::New<APITeamRequestAccept>();
    else
        request = APIBase::New<APITeamRequestReject>();
    request->AddField("user_id_request", _request_id);
    request->AddField("team_id", DataLoginUtils::SyncTeamId());
    // Captures the message rather than the row, because the row may be showing another message
    // when the reply comes. The weak pointer does not keep a message alive that the chat has
    // dropped meanwhile.
    const std::weak_ptr<MessageData> shown = data;
    client->SendPostAPI(
        std::move(request),
        [shown](APIResultBase& reply) {
            // A refused answer leaves the message in the chat.
            if (!reply.IsSucessRequest()) return;
            // The message leaves the chat's list with its row, so recycled rows stay in step.
            if (auto message = shown.lock())
                if (ChatController* chat = ChatController::instance()) chat->RemoveMessage(message);
        },
        [](std::int64_t, const std::string& error) { ENGINE_LOG_INFO(kCategory, "fail {}", error); });
}

// The function-local static registers the base on the first call, whichever caller comes first,
// and later calls do nothing.
void RegisterMessageItemBase() {
    static const bool once = [] {
        engine::TypeRegistry::Register<MessageItemBase>("MessageItemBase")
            .Field("rect", &MessageItemBase::rect);
        return true;
    }();
    (void)once;
}

namespace {
const bool kRegistered = [] {
    using engine::TypeRegistry;
    // Must come first, since the row types below name MessageItemBase as their base.
    RegisterMessageItemBase();
    TypeRegistry::Register<ItemChat>("ItemChat")
        .Base<MessageItemBase>()
        .Field("txtMsg", &ItemChat::txtMsg)
        .Field("txtName", &ItemChat::txtName)
        .Field("txtTime", &ItemChat::txtTime)
        .Field("imgAvatar", &ItemChat::imgAvatar)
        .Field("imgFrame", &ItemChat::imgFrame)
        .Field("imgMsg", &ItemChat::imgMsg);
    TypeRegistry::Register<ItemMsgSticker>("ItemMsgSticker")
        .Base<MessageItemBase>()
        .Field("txtName", &ItemMsgSticker::txtName)
        .Field("imgAvatar", &ItemMsgSticker::imgAvatar)
        .Field("imgSticker", &ItemMsgSticker::imgSticker)
        .Field("imgFrame", &ItemMsgSticker::imgFrame);
    TypeRegistry::Register<ItemMsgJoinTeam>("ItemMsgJoinTeam")
        .Base<MessageItemBase>()
        .Field("txtMsg", &ItemMsgJoinTeam::txtMsg);
    TypeRegistry::Register<ItemMsgAcceptTeam>("ItemMsgAcceptTeam")
        .Base<MessageItemBase>()
        .Field("txtMsg", &ItemMsgAcceptTeam::txtMsg)
        .Field("btnYes", &ItemMsgAcceptTeam::btnYes)
        .Field("btnNo", &ItemMsgAcceptTeam::btnNo)
        .Field("str", &ItemMsgAcceptTeam::str);
    return true;
}();
}  // namespace

}  // namespace game
