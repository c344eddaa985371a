/*
 * Fills the detail view for one mail and runs its claim. ShowMailDetail copies the mail, resets
 * the view and lets ShowCells build the reward cells. Neither parses the gift: they use the lists
 * already cached in the mail, so ParseRewards and ParseResDatas must have run before the mail is
 * handed over. ClaimGift passes its checks, posts to the server and, on status "0", calls Reward,
 * which grants from _lstRewardItem and mapDatas as the last ShowMailDetail left them. idMail ties
 * a reply to the mail on view.
 */
#include "game/social/EmailDetail.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/RewardKinds.h"
#include "game/core/ShowObject.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/popups/effects/ItemReward.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr const char* kClaimCall = "APIUserClaimGift";

void Track(ConnectServerState state) {
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackConnectServer(kClaimCall, state);
}

void Warn(WarningController::WARNING_TYPE type) {
    if (UIController* ui = UIController::Instance()) ui->ShowWarning(type);
}

// Moves only the bottom edge; the left inset is read back and kept.
void Bottom(engine::RectTransform* rect, float bottom) {
    if (!rect) return;
    const engine::Vec2 min = rect->offsetMin();
    rect->SetOffsetMin({min.x, bottom});
}

}  // namespace

void EmailDetail::Awake() {
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Connect([this] { ClaimGift(); });
}

// A lower value reaches further down. Without rewards the viewport's bottom goes from -3 to -220,
// giving the text 217 more units where the reward group would stand.
void EmailDetail::SetRectTransform(bool withRewards) {
    Bottom(viewport.Get(), withRewards ? -3.f : -220.f);
    Bottom(scrollbarVertical.Get(), withRewards ? -340.f : -640.f);
}

// Works in whole minutes, dropping the rest. 1563 minutes give 1563 / 1440 = 1 day, 26 % 24 = 2
// hours and 1563 % 60 = 3 minutes, so "1d 2h 3m"; 125 minutes give "2h 5m" with no day part.
std::string EmailDetail::RemainingText(DateTime expiry, DateTime now) {
    const auto left = std::chrono::duration_cast<std::chrono::minutes>(expiry - now).count();
    const long long days = left / (24 * 60), hours = left / 60 % 24, minutes = left % 60;
    std::string hm = std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    return days < 1 ? hm : std::to_string(days) + "d " + hm;
}

// 1800 seconds read "30m", and 90 read "1m" because the division drops the rest. Other kinds show
// the plain quantity.
std::string EmailDetail::CellText(const GameRewardItem& reward) {
    const auto type = static_cast<REWARD_TYPE>(reward.type);
    if (type == REWARD_TYPE::INFINITY_HEART || IsTimedBoostReward(type))
        return std::to_string(reward.quantity / 60) + "m";
    return std::to_string(reward.quantity);
}

// Hides every optional part first and then shows what this mail has, so nothing of the previous
// mail stays visible.
void EmailDetail::ShowMailDetail(const EmailData& mail) {
    email = mail;
    Show(btnClaim, false);
    Show(txtNoMail, false);
    Show(objGroupgift, false);
    Show(txtContent, false);
    SetRectTransform(false);
    _timeExprireString = mail.expire_time;
    if (_timeExprireString.empty()) {
        if (engine::Text* t = txtExpireTime.Get()) t->SetText("");
        Show(objExPrice, false);
    } else {
        const std::string left = RemainingText(email.TryParseExpireTime(), TimeUtils::GetStableServerTime());
        if (engine::Text* t = txtExpireTime.Get()) t->SetText(I18nExtension::GetTextI18n(kExpireTerm) + left);
        Show(objExPrice, true);
    }
    // This is the view's busy mark, not the server's claim mark, which is email.isClaim. Clearing
    // it lets the new mail be claimed even while a reply for the former one is pending.
    isClaim = false;
    idMail = mail.id;
    if (!mail.content.empty()) {
        Show(txtContent, true);
        if (engine::Text* t = txtContent.Get()) t->SetText(mail.content);  // plain text, never markup
        // 1 is the top of the scroll, so a long text starts at its first line.
        if (engine::ScrollRect* scroll = _scroll.Get()) scroll->SetVerticalNormalizedPosition(1.f);
    }
    // A forced-progress mail without entries must not reuse the last one's level.
    mapDatas.clear();
    if (email.resDatas) mapDatas = *email.resDatas;
    ShowCells();
}

// Rebuilds the cells and, with them, _lstRewardItem, the list that Reward grants. A null reward
// list leaves the reward group and claim button hidden, as ShowMailDetail set them.
void EmailDetail::ShowCells() {
    _lstRewardItem.clear();
    // Child 0 is kept. Going from the last child down keeps the remaining indexes right while
    // children are removed.
    if (engine::GameObject* parent = Parent.Get())
        for (int i = parent->childCount() - 1; i >= 1; --i) engine::Destroy(parent->GetChild(i));
    if (!email.gameRewardItems) return;
    const float from = scrollPosReward;
    // Slides the reward scroll from its stored position to 1 in 0.2 seconds; the real clock keeps
    // it moving while game time is paused.
    engine::Tweens::Float(from, 1.f, 0.2f,
                          [this](float v) {
                              scrollPosReward = v;
                              if (engine::ScrollRect* s = _scrollReward.Get())
                                  s->SetVerticalNormalizedPosition(v);
                          })
        .SetTarget(this)
        .SetClock(engine::Clock::Real);
    Show(btnClaim, !email.gameRewardItems->empty());
    Show(objGroupgift, true);
    SetRectTransform(true);
    engine::GameObject* cell = itemReward.Get();
    for (const GameRewardItem& reward : *email.gameRewardItems) {
        // A reward without a positive quantity gets no cell and is not granted either.
        if (reward.quantity <= 0) continue;
        _lstRewardItem.push_back(reward);
        // The reward is already listed by now, so a missing cell template costs only the picture,
        // not the grant.
        if (!cell || !Parent.Get()) continue;
        engine::GameObject* copy = engine::Instantiate(cell, Parent.Get());
        if (auto* item = copy->GetComponent<ItemReward>()) {
            item->typeBoost = static_cast<REWARD_TYPE>(reward.type);
            // Map id 0 stands for the world map the player is in, the same reading the forced
            // grant uses.
            item->idmap = reward.map_id == 0 ? GameSetting::IDWorldMap : reward.map_id;
            item->SetNumberBoost(CellText(reward));
        }
        copy->SetActive(true);
    }
    if (engine::HorizontalLayoutGroup* row = horizontal.Get()) {
        // From five rewards on, the row is aligned left, since a centred row that is too wide
        // would spill over on both sides.
        const bool many = _lstRewardItem.size() >= 5;
        row->childAlignment = many ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
        if (many) row->gameObject()->transform().SetLocalPosition({1000, 0, 0});
    }
    // Must come after the button was shown for a non-empty list above, or a claimed mail would
    // offer its button again.
    if (email.isClaim == 1) Show(btnClaim, false);
}

// True means the claim is refused. A mail with no expiry text does not expire. The time left is
// cut to whole seconds, so 0.9 seconds left counts as 0 and is already expired.
bool EmailDetail::CheckExpireMail() {
    if (_timeExprireString.empty()) return false;
    DateTime expiry;
    // An expiry in another format cannot be trusted: nothing is claimed on it.
    if (!DateTimeUtils::TryParseExactFormat(_timeExprireString, expiry)) return true;
    _dateTimeExpire = expiry;
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return std::chrono::duration_cast<std::chrono::seconds>(expiry - now).count() <= 0;
}

// isClaim is set before the checks so that a second click does nothing. Each early exit and a
// failed request clear it; after an answer it stays set until ShowMailDetail runs again.
void EmailDetail::ClaimGift() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (isClaim) return;
    isClaim = true;
    if (!GameUtils::CheckHasInternet()) {
        Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        isClaim = false;
        return;
    }
    if (CheckExpireMail()) {
        isClaim = false;
        return;
    }
    APIServerManager* server = APIServerManager::Instance();
    if (!server) {
        isClaim = false;
        return;
    }
    Track(ConnectServerState::StartConnect);
    auto request = APIBase::New<APIUserClaimGift>();
    request->AddField("email_id", std::to_string(idMail));
    // The view may be destroyed before the reply comes, so the callbacks hold a handle instead of
    // this, and the id is copied because idMail changes with the next mail shown.
    engine::Handle<EmailDetail> self(this);
    const int id = idMail;
    server->SendPostAPI(
        std::move(request),
        [self, id](APIResultBase& reply) {
            Track(ConnectServerState::Connected);
            EmailDetail* view = self.Get();
            // Reward reads the lists of the mail now on view, so a reply for mail 7 must stop here
            // when mail 8 is showing, or 8's gift would be granted.
            if (reply.status != "0" || !view || view->idMail != id) return;
            Show(view->btnClaim, false);
            // Listeners are told before Reward, which for a forced-progress mail may clear all
            // popup windows.
            EventDispatcher::Instance().Dispatch(EventName::ClaimMail, std::any(id));
            view->Reward();
        },
        [self](std::int64_t, const std::string&) {
            Warn(WarningController::WARNING_TYPE::SERVER_ERROR);
            Track(ConnectServerState::ConnectError);
            // The request never reached an answer: the claim may be tried again.
            if (EmailDetail* view = self.Get()) view->isClaim = false;
        });
}

namespace {
// The constant exists to run this registration during static initialisation. It lists the handles
// to scene objects; the mail and claim state are set at run time and left out.
const bool kRegistered = [] {
    using D = EmailDetail;
    engine::TypeRegistry::Register<D>("EmailDetail")
        .Field("txtExpireTime", &D::txtExpireTime)
        .Field("objExPrice", &D::objExPrice)
        .Field("txtContent", &D::txtContent)
        .Field("_scroll", &D::_scroll)
        .Field("objGroupgift", &D::objGroupgift)
        .Field("_scrollReward", &D::_scrollReward)
        .Field("itemReward", &D::itemReward)
        .Field("Parent", &D::Parent)
        .Field("horizontal", &D::horizontal)
        .Field("btnClaim", &D::btnClaim)
        .Field("txtNoMail", &D::txtNoMail)
        .Field("bgmail", &D::bgmail)
        .Field("viewport", &D::viewport)
        .Field("scrollbarVertical", &D::scrollbarVertical);
    return true;
}();
}  // namespace

}  // namespace game
