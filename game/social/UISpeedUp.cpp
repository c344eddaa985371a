/*
 * Shows the price of cutting a wait short and sends the request that does it. TYPE_SHOW and
 * TimesUp must be set before SetUI, which picks the texts, the ad location and the first price
 * from them. For coins it also starts a timer whose ticks refresh `curentTime` and the price. Both
 * buttons end in SendSpeedUp, one after the ad's reward and the other after a balance check.
 * Callbacks that run later hold a handle, because the popup may be gone by then.
 */
#include "game/social/UISpeedUp.h"

#include <cmath>
#include <limits>

#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/MaxController.h"
#include "game/social/GameSocketManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TableSocial.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

SceneInstance<UISpeedUp> instance;

const TableSocial& Config() {
    // The fallback is static, so the returned reference stays valid without a configuration
    // manager.
    static const TableSocial defaults;
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableSocial : defaults;
}

}  // namespace

UISpeedUp* UISpeedUp::Instance() { return instance.Get(); }

void UISpeedUp::Awake() {
    PopWindowsBase::Awake();
    instance.Claim(this);
}

void UISpeedUp::OnDisable() {
    StopTimer();
    PopWindowsBase::OnDisable();
}

int UISpeedUp::CalculateSpeedUpCost(int totalSecs) {
    const TableSocial& table = Config();
    // Rounded up, so a started gem counts in full: with SpeedUpCoinTimes 600 and SpeedUpCoinRate
    // 5, a wait of 1000 s gives 8.33 and costs 9.
    const float x = std::ceil(static_cast<float>(totalSecs) / static_cast<float>(table.SpeedUpCoinTimes) *
                              static_cast<float>(table.SpeedUpCoinRate));
    // With SpeedUpCoinTimes at its default of 0 the division gives no finite number. That case,
    // and every result up to 1, costs 1 gem.
    if (!std::isfinite(x) || !(x > 1.f)) return 1;
    // A price too large for an int is still a price no player holds.
    return x >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                    : static_cast<int>(x);
}

bool UISpeedUp::CoinAdResets(int wholeSecondsLeft) {
    // The threshold itself still resets: at the default 14400, a wait of 14400 s gives true and
    // 14401 s gives false.
    return !(Config().speedUpRequestTimeCoin < wholeSecondsLeft);
}

void UISpeedUp::SetUI(DateTime waitEnd) {
    timeExpried = waitEnd;
    // Lives have no gem price and start no countdown here, so `curentTime` is not kept up to date
    // for them.
    if (TYPE_SHOW != 1) {
        location = kLocationHeart;
        game::Show(btnBuy, false);
        I18nExtension::SetTextI18n(txtWatch.Get(), "Social/SpeedUp_Ads1");
        I18nExtension::SetTextI18n(txtContent.Get(), "Social/SpeedUp_Content2");
        return;
    }
    location = kLocationCoin;
    game::Show(btnBuy, true);
    // A first price from TimesUp; the timer's ticks replace it with one worked out from
    // `timeExpried`.
    if (engine::Text* price = txtBuy.Get()) price->SetText(std::to_string(CalculateSpeedUpCost(TimesUp)));
    I18nExtension::SetTextI18n(txtWatch.Get(), "Social/SpeedUp_Ads2");
    I18nExtension::SetTextI18n(txtContent.Get(), "Social/SpeedUp_Content1");
    // A second SetUI would otherwise leave the earlier timer running with its id overwritten, out
    // of StopTimer's reach.
    StopTimer();
    timer_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { UpdateTimer(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

void UISpeedUp::StopTimer() {
    if (timer_ != engine::RoutineId{}) StopRoutine(timer_);
    // Clearing the id makes repeated calls harmless: SetUI, UpdateTimer and OnDisable may each
    // call this with no timer running.
    timer_ = {};
}

void UISpeedUp::UpdateTimer() {
    // Measured anew from the end time on each tick, so late or missed ticks do not add up to an
    // error.
    const double left = std::chrono::duration<double>(timeExpried - TimeUtils::GetStableServerTime()).count();
    curentTime = left;
    if (left > 0) {
        // The cast drops the fraction: 90.7 s left is priced as 90 s.
        geemNeedBuySpeedUp = CalculateSpeedUpCost(static_cast<int>(left));
        if (engine::Text* price = txtBuy.Get()) price->SetText(std::to_string(geemNeedBuySpeedUp));
        return;
    }
    // The wait is over and there is nothing left to buy. The timer stops before the close, so no
    // further tick closes the popup again.
    StopTimer();
    OnClickBtnClose();
}

void UISpeedUp::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* watch = btnWatch.Get()) watch->onClick.Connect([this] { onClickWatch(); });
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { onClickBuy(); });
}

void UISpeedUp::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* watch = btnWatch.Get()) watch->onClick.Clear();
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
}

void UISpeedUp::onClickWatch() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!GameUtils::CheckHasInternet()) {
        SocialUi::Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    engine::Handle<UISpeedUp> self(this);
    const bool shown = MaxController::ShowRewardedAd(location, location, [self](bool earned) {
        UISpeedUp* popup = self.Get();
        // An ad that ended without its reward sends nothing.
        if (!earned || !popup) return;
        MonoExtensions::InvokeSafe(
            popup,
            [self] {
                // Looked up again, since the popup can go away during the delay.
                UISpeedUp* p = self.Get();
                if (!p) return;
                const bool coins = p->TYPE_SHOW == 1;
                // Lives ask for a reset every time, coins only when CoinAdResets allows it for the
                // last measured wait. The ad is the payment, so gems is 0.
                p->SendSpeedUp(coins ? 1 : 0, coins ? CoinAdResets(static_cast<int>(p->curentTime)) : true,
                               0);
            },
            kAdGrantDelay);
    });
    // The ad service shows nothing without an ad ready; the player is told instead of left waiting.
    if (!shown) SocialUi::Warn(WarningController::WARNING_TYPE::NO_ADS_READY);
}

void UISpeedUp::onClickBuy() {
    Sound(&AudioManager::PlaySoundClickBtn);
    int price = 0;
    // The price is the number on the label at the moment of the click; ticks that come while the
    // request is under way do not change what is charged.
    if (engine::Text* shown = txtBuy.Get()) price = std::atoi(shown->text().c_str());
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    if (model->currency.CurrentGem() < price) {
        SocialUi::OpenStore(false);
        return;
    }
    SendSpeedUp(1, true, price);
}

void UISpeedUp::SendSpeedUp(int type, bool reset, int gems) {
    engine::Handle<UISpeedUp> self(this);
    // Only the last step needs the popup: the chat request and the gem charge go ahead even if it
    // was closed before the reply.
    SpeedUpRequest(DataLoginUtils::SyncUserId(), type, reset, [self, gems](bool success, const std::string&) {
        if (!success) return;
        if (GameSocketManager* chat = GameSocketManager::Instance()) chat->EmitGetUserRequestTime();
        // 0 marks a speed-up paid with an ad, which takes no gems.
        if (gems > 0)
            if (DataModel* model = DataManager::GetDataModel())
                model->currency.MinusGem(gems, "SpeedUp", "SpeedUp_Coin", true);
        if (UISpeedUp* popup = self.Get()) popup->OnHide(true);
    });
}

void UISpeedUp::SpeedUpRequest(int userId, int type, bool reset,
                               std::function<void(bool success, const std::string& error)> callback) {
    APIServerManager* client = APIServerManager::Instance();
    if (!client) {
        // Here the callback runs before SpeedUpRequest returns, not later as with a reply.
        if (callback) callback(false, "no REST client");
        return;
    }
    auto request = APIBase::New<APITeamRequestSpeedUp>();
    request->AddField("user_id", userId);
    request->AddField("type", type);
    request->AddField("is_reset", reset ? "1" : "0");
    // The callback can be moved only once, so both handlers hold the same shared one.
    auto shared = std::make_shared<decltype(callback)>(std::move(callback));
    client->SendPostAPI(
        std::move(request),
        [shared](APIResultBase& reply) {
            // A refusal arrives as a reply too: it calls back with false and the server's message.
            if (*shared)
                (*shared)(reply.IsSucessRequest(), reply.IsSucessRequest() ? std::string() : reply.msg);
        },
        [shared](std::int64_t, const std::string& error) {
            if (*shared) (*shared)(false, error);
        });
}

namespace {
const bool kRegistered = [] {
    // The order in which source files initialise is not fixed, so the popup types are registered
    // here before UISpeedUp names its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UISpeedUp>("UISpeedUp")
        .Base<PopWindowsBase>()
        .Field("btnWatch", &UISpeedUp::btnWatch)
        .Field("btnBuy", &UISpeedUp::btnBuy)
        .Field("txtWatch", &UISpeedUp::txtWatch)
        .Field("txtBuy", &UISpeedUp::txtBuy)
        .Field("txtContent", &UISpeedUp::txtContent);
    return true;
}();
}  // namespace

}  // namespace game
