/*
 * Draws the two kinds of help-request row and carries out the taps on them. A refresh goes through
 * UpdateUi, which fills the count, the bar and the player's lines from the row's message and lets
 * CanHelp decide whether the help button is seen. A tap on help is passed to the chat socket; for
 * coins the amount is also noted and taken from the player's map data in the same step. The
 * mailbox buttons of both rows end in OpenMailbox.
 */
#include "game/social/HelpItems.h"

#include <algorithm>

#include "engine/fields/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/MapController.h"
#include "game/social/GameSocketManager.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TableSocial.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

// Falls back to one default-built table while there is no config manager, so callers can use the
// reference without a null check.
const TableSocial& Config() {
    static const TableSocial defaults;
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableSocial : defaults;
}

// A target of zero or less gives an empty bar instead of a division by zero; 2 of 3 fills about
// 0.67.
void Fill(engine::Image* bar, int done, int target) {
    if (bar) bar->SetFillAmount(target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 0.f);
}

void OpenMailbox(WarningController::WARNING_TYPE warning) {
    SocialUi::Click();
    MapController::GetListMail();
    SocialUi::Warn(warning);
}

}  // namespace

// The caller passes the target because the rows count differently: kTarget for hearts, the
// message's own request_number for coins. With a target of 3, a third accepted help already closes
// the request.
bool CanHelp(MessageData& message, int target) {
    if (message.accepted_number >= target) return false;
    const int me = DataLoginUtils::SyncUserId();
    if (message.user_id == me) return false;
    const auto users = message.ParseAcceptedUsers();
    // The accepted users are compared as text, so the player's number is turned into a string
    // first.
    if (std::find(users.begin(), users.end(), std::to_string(me)) != users.end()) return false;
    return !message.IsExpiredMsg();
}

void ItemMsgHeart::UpdateUi() {
    if (!data) return;
    if (engine::Text* count = txtnumHeart.Get())
        count->SetText(std::to_string(data->accepted_number) + "/" + std::to_string(kTarget));
    Fill(helpProgress.Get(), data->accepted_number, kTarget);
    Show(btnHelp, CanHelp(*data, kTarget));
    if (data->accepted_number != numberAccept && btnGo) {
        EventManager::onChatUpdateMailDot.Raise();
        Show(btnGo, true);
    }
    DrawAvatar(imgAvatar.Get(), imgFrame.Get(), *data);
    SetPlain(txtUsername.Get(), data->fullname);
}

void ItemMsgHeart::BindButtons() {
    if (engine::Button* help = btnHelp.Get()) help->onClick.Connect([this] { AcceptHeart(); });
    if (engine::Button* go = btnGo.Get()) go->onClick.Connect([this] { btnGoClick(); });
}

// Nothing on the row changes here; its count and button follow the message at the next UpdateUi.
void ItemMsgHeart::AcceptHeart() {
    SocialUi::Click();
    if (!data) return;
    if (GameSocketManager* chat = GameSocketManager::Instance()) chat->AcceptRequestHeart(data->request_id);
}

void ItemMsgHeart::btnGoClick() { OpenMailbox(WarningController::WARNING_TYPE::WARNING_MAILBOX_HEART); }

void ItemMsgCoin::UpdateUi() {
    if (!data) return;
    const TableSocial& config = Config();
    // The text counts coins while the bar counts helps: with 50 coins a help and a total of 250,
    // two helps read "100/250".
    if (engine::Text* count = txtnumboost.Get())
        count->SetText(std::to_string(data->accepted_number * config.helpCoinAmount) + "/" +
                       std::to_string(config.helpCoinAmountTotal));
    Fill(helpProgress.Get(), data->accepted_number, config.helpCoinTimes);
    Show(btnHelp, CanHelp(*data, data->request_number));
    if (btnInfo) {
        const bool helped = data->accepted_number >= 1;
        Show(btnInfo, helped);
        if (helped) EventManager::onChatUpdateMailDot.Raise();
    }
    DrawAvatar(imgAvatar.Get(), imgFrame.Get(), *data);
    SetPlain(txtUsername.Get(), data->fullname);
}

void ItemMsgCoin::BindButtons() {
    if (engine::Button* help = btnHelp.Get()) help->onClick.Connect([this] { AcceptBoost(); });
    if (engine::Button* info = btnInfo.Get()) info->onClick.Connect([this] { onClickInfo(); });
}

void ItemMsgCoin::AcceptBoost() {
    SocialUi::Click();
    if (!GameUtils::CheckHasInternet()) {
        SocialUi::Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    if (!data) return;
    // The button was shown by an earlier refresh and the request may have run out since, so expiry
    // is tested again at the tap.
    if (IsExpiredMsg()) {
        // Beside the button, not on it: the button hides at once and would take the tip with it.
        SocialUi::TipUpBeside(btnHelp ? btnHelp->gameObject() : nullptr, "Social/request_is_expried");
        Show(btnHelp, false);
        return;
    }
    const int amount = Config().helpCoinAmount;
    DataManager* store = DataManager::Instance();
    if (!store) return;
    DataWorldmap& map = store->GetDataWorldmap(GameSetting::IDWorldMap);
    // A balance equal to the amount is enough; below it the store opens and nothing is sent or
    // charged.
    if (map.CurrentCoin() < amount) {
        SocialUi::OpenStore(true);
        return;
    }
    GameSocketManager* chat = GameSocketManager::Instance();
    // Tested before any coin moves, so the balance stays as it was when there is no chat manager.
    if (!chat) return;
    chat->AcceptRequestBoost(data->request_id);
    // The amount is noted under the request id because a refusal by the chat server comes later
    // and has to give these coins back.
    SocialDataManager::NoteCoinHelpSent(data->request_id, amount);
    map.MinusCoin(amount, true);
    // Hidden at once, so a second tap cannot pay again before the next refresh runs CanHelp.
    Show(btnHelp, false);
}

void ItemMsgCoin::onClickInfo() { OpenMailbox(WarningController::WARNING_TYPE::WARNING_MAILBOX_COIN); }

namespace {
const bool kRegistered = [] {
    using engine::TypeRegistry;
    // Called explicitly because C++ does not fix the order in which the static initialisers of
    // different source files run, and both rows name this base.
    RegisterMessageItemBase();
    TypeRegistry::Register<ItemMsgHeart>("ItemMsgHeart")
        .Base<MessageItemBase>()
        .Field("txtUsername", &ItemMsgHeart::txtUsername)
        .Field("txtnumHeart", &ItemMsgHeart::txtnumHeart)
        .Field("imgAvatar", &ItemMsgHeart::imgAvatar)
        .Field("helpProgress", &ItemMsgHeart::helpProgress)
        .Field("imgFrame", &ItemMsgHeart::imgFrame)
        .Field("btnHelp", &ItemMsgHeart::btnHelp)
        .Field("btnGo", &ItemMsgHeart::btnGo)
        .Field("numberAccept", &ItemMsgHeart::numberAccept);
    TypeRegistry::Register<ItemMsgCoin>("ItemMsgCoin")
        .Base<MessageItemBase>()
        .Field("txtUsername", &ItemMsgCoin::txtUsername)
        .Field("txtnumboost", &ItemMsgCoin::txtnumboost)
        .Field("imgFrame", &ItemMsgCoin::imgFrame)
        .Field("imgAvatar", &ItemMsgCoin::imgAvatar)
        .Field("helpProgress", &ItemMsgCoin::helpProgress)
        .Field("btnHelp", &ItemMsgCoin::btnHelp)
        .Field("btnInfo", &ItemMsgCoin::btnInfo);
    return true;
}();
}  // namespace

}  // namespace game
