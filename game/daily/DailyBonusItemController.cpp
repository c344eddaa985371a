/*
 * Draws one calendar day and carries out its claim. The popup calls Init first and then the two
 * SetUI methods, which rely on the id, row count and reward list that Init stored. A claim hands
 * over the rewards, redraws the cell as claimed and tells the popup, then either opens the reward
 * popup for several rewards or lets a single one fly to its place. The caller's callback runs when
 * that is finished, while the day itself is saved without waiting for it.
 */
#include "game/daily/DailyBonusItemController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Sound.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/daily/DailyBonusController.h"
#include "game/daily/DailyBonusManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {

void Style(engine::Text* text, const char* style) {
    if (!text) return;
    if (TextStyle* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

void Place(engine::GameObject* object, engine::Vec2 at) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
}

}  // namespace

void DailyBonusItemController::Awake() {
    engine::Handle<DailyBonusItemController> self(this);
    if (engine::Button* info = btnInfoReward.Get()) info->onClick.Connect([this] { OnClickBtnInfoReward(); });
    // The cell's own button passes no callback, so the popup stays open after this claim and the
    // next close tap closes it.
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Connect([this] { OnClickBtnClaim(nullptr); });
    if (engine::Button* ads = btnWatchAds.Get())
        ads->onClick.Connect([this] {
            // The popup is looked up on each tap, so it does not matter that Init sets controller
            // separately from this connection.
            if (DailyBonusController* popup = controller.Get()) popup->OnClickBtnWatchAds();
        });
}

void DailyBonusItemController::OnDestroy() {
    // The pulse loops without end and would go on driving the icon if it were not stopped here.
    pulse_.Kill();
    for (auto* button : {btnInfoReward.Get(), btnClaim.Get(), btnWatchAds.Get()})
        if (button) button->onClick.Clear();
}

void DailyBonusItemController::Init(const DailyBonusItemData& row, DailyBonusController* ctrl) {
    data = row;
    controller = engine::Handle<DailyBonusController>(ctrl);
    id = row.Day;
    rowCount_ = DailyBonusManager::Rows().size();
    // The first round uses Rewards and later rounds Rewards_2. The cell works on its own list, so
    // SetX2 leaves the table's row as it is.
    lstReward = DailyBonusManager::RoundLogin() < 1 ? row.Rewards : row.Rewards_2;
    engine::Image* icon = imgReward.Get();
    // Several rewards share one gift box without an amount. An empty list touches neither icon nor
    // text, which keep the prototype's look.
    if (lstReward.size() > 1) {
        if (icon) icon->SetSprite(sprGiftBox);
        game::Show(txtReward, false);
    } else if (lstReward.size() == 1) {
        const GameRewardItem& item = lstReward.front();
        const auto type = static_cast<REWARD_TYPE>(item.type);
        if (icon) icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE));
        game::Show(txtReward, true);
        if (engine::Text* amount = txtReward.Get())
            amount->SetText(GameUtils::GetRewardQuantityFormat(type, item.quantity));
    }
}

void DailyBonusItemController::SetUITodayOrNot(bool today) {
    // Days closing a page but not the calendar are marked as leading on.
    const bool more = id % DailyBonusManager::kDaysPerPage == 0 && static_cast<std::size_t>(id) < rowCount_;
    // With six days to a page and 12 rows, day 6 reads "6+" but day 12 reads "12", because no row
    // follows it.
    I18nExtension::SetTextI18n(txtDay.Get(), kDayTerm, {{"0", std::to_string(id) + (more ? "+" : "")}});
    Style(txtDay.Get(), today ? "ButtonGreen" : "ButtonBlue");
    Place(goReward.Get(), today ? posGoReward2 : posGoReward1);
    if (engine::Text* amount = txtReward.Get())
        Place(amount->gameObject(), today ? posTxtReward2 : posTxtReward1);
    // The image's raycastTarget serves as the info button's switch: only a gift box on a day other
    // than today can be tapped for its contents.
    if (engine::Button* info = btnInfoReward.Get())
        if (auto* graphic = info->gameObject()->GetComponent<engine::Image>())
            graphic->raycastTarget = !today && lstReward.size() > 1;
    game::Show(btnClaim, today);
    DailyBonusController* popup = controller.Get();
    ShowWatchAds(today && popup && popup->CanShowBtnWatchAds());
}

void DailyBonusItemController::ShowWatchAds(bool show) {
    game::Show(btnWatchAds, show);
    Pulse(show);
}

void DailyBonusItemController::Pulse(bool on) {
    pulse_.Kill();
    engine::GameObject* icon = imgReward.Get() ? imgReward->gameObject() : nullptr;
    if (!icon) return;
    // A pulse killed halfway leaves the icon enlarged, perhaps at 1.05. Going back to 1 first
    // makes the next pulse swing between 1 and 1.1 again.
    icon->transform().SetLocalScale(engine::Vec3::One());
    if (on)
        pulse_ = engine::Tweens::Scale(icon, 1.1f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(icon);
}

void DailyBonusItemController::SetUIClaimedOrNot(bool claimed, const engine::Sprite& sprBg) {
    if (engine::Image* bg = imgBg.Get()) {
        // The sprite has to be set before SetNativeSize, which takes its size from the current
        // one.
        bg->SetSprite(sprBg);
        bg->SetNativeSize();
    }
    game::Show(goCheck, claimed);
    game::Show(goBlur, claimed);
}

void DailyBonusItemController::SetUIToday() {
    SetUITodayOrNot(true);
    SetUIClaimedOrNot(false, sprBgToday);
}

// Drawing the cell as not today also hides the claim and ad buttons, stops the pulse and moves the
// reward back to its ordinary place.
void DailyBonusItemController::SetUIClaimed() {
    SetUITodayOrNot(false);
    SetUIClaimedOrNot(true, sprBgClaimed);
}

void DailyBonusItemController::SetUIUnclaim() {
    SetUITodayOrNot(false);
    SetUIClaimedOrNot(false, sprBgUnclaim);
}

void DailyBonusItemController::OnClickBtnInfoReward() {
    Sound(&AudioManager::PlaySoundClickBtn);
    engine::Button* info = btnInfoReward.Get();
    auto* graphic = info ? info->gameObject()->GetComponent<engine::Image>() : nullptr;
    // Switched off so that more taps do not open a second bubble. The lambda below turns it on
    // again and is called directly when no bubble can be shown, or the button would stay dead.
    if (graphic) graphic->raycastTarget = false;
    UIController* ui = UIController::Instance();
    engine::GameObject* at = goReward.Get();
    engine::Handle<DailyBonusItemController> self(this);
    auto again = [self] {
        if (DailyBonusItemController* cell = self.Get())
            if (engine::Button* b = cell->btnInfoReward.Get())
                if (auto* g = b->gameObject()->GetComponent<engine::Image>()) g->raycastTarget = true;
    };
    if (!ui || !at) {
        again();
        return;
    }
    ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::REWARD, at, at->transform().position(),
                         {0, 70}, lstReward, "", again);
}

// Does not ask whether the day was claimed already: the popup's methods check claimedReward before
// they come here, and the cell's own button is hidden by SetUIClaimed.
void DailyBonusItemController::OnClickBtnClaim(std::function<void()> onClaimFinish) {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Hands over the list as it stands, doubled if SetX2 ran, and does so before any animation, so
    // the reward does not depend on the flight being finished.
    GameUtils::SaveListGameRewardItem(lstReward, kSource, TYPE_ECONOMY::EARN, kSource, true);
    SetUIClaimed();
    DailyBonusController* popup = controller.Get();
    if (popup) popup->SetClaimedReward();
    if (lstReward.size() > 1) {
        // Copied for the callback, which gets the popup once it is shown and must not depend on
        // this cell still being there.
        const std::vector<GameRewardItem> rewards = lstReward;
        if (UIController* ui = UIController::Instance())
            ui->InitUIIAPReward(
                [rewards](PopWindowsBase* shown) {
                    if (auto* reward = dynamic_cast<IAPRewardController*>(shown))
                        reward->SetReward(rewards, false);
                },
                [onClaimFinish] {
                    if (onClaimFinish) onClaimFinish();
                });
        else if (onClaimFinish)
            onClaimFinish();
    } else {
        Fly(onClaimFinish);
    }
    // Outside the callbacks on purpose of order: the day is saved even if the popup goes away
    // before the reward has landed.
    ByteBrewTracking::TrackClaimDailyBonus({{"Day", std::to_string(id)}});
    DailyBonusManager::SaveDailyBonusState();
}

void DailyBonusItemController::Fly(std::function<void()> onClaimFinish) {
    DailyBonusController* popup = controller.Get();
    // Blocks the close button until landed clears it, so each way out of this method has to go
    // through landed.
    if (popup) popup->SetClaimingReward(true);
    const auto type =
        lstReward.empty() ? REWARD_TYPE::NONE : static_cast<REWARD_TYPE>(lstReward.front().type);
    Sound(type == REWARD_TYPE::COIN ? &AudioManager::PlaySoundCoinRiseUp : &AudioManager::PlaySoundGemRiseUp);
    engine::Handle<DailyBonusController> live = controller;
    auto landed = [live, onClaimFinish] {
        DailyBonusController* p = live.Get();
        // With the popup gone there is no flag to clear and nothing to close, so the callback is
        // dropped too.
        if (!p) return;
        p->SetClaimingReward(false);
        if (onClaimFinish) onClaimFinish();
    };
    EffectController* effects = EffectController::Instance();
    engine::GameObject* from = goReward.Get();
    // Without an effect controller, a starting point or a reward nothing can fly, so the landing
    // is reported at once and the popup can close.
    if (!effects || !from || lstReward.empty()) {
        landed();
        return;
    }
    effects->CollectRewards(type, from->transform().position(), effects->GetEndPosition(type).xy(), landed,
                            true, 5, true);
}

void DailyBonusItemController::SetX2() {
    // Must run before the claim, which hands over these quantities: 50 becomes 100 in both the
    // list and the label. Each further call doubles again.
    for (GameRewardItem& item : lstReward) item.quantity *= 2;
    if (engine::Text* amount = txtReward.Get(); amount && !lstReward.empty())
        amount->SetText(GameUtils::GetRewardQuantityFormat(static_cast<REWARD_TYPE>(lstReward.front().type),
                                                           lstReward.front().quantity));
}

namespace {
// Ties the registered names to the members during static initialization; a member not listed here,
// such as lstReward, is not registered.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<DailyBonusItemController>("DailyBonusItemController")
        .Field("imgBg", &DailyBonusItemController::imgBg)
        .Field("imgReward", &DailyBonusItemController::imgReward)
        .Field("txtDay", &DailyBonusItemController::txtDay)
        .Field("txtReward", &DailyBonusItemController::txtReward)
        .Field("btnClaim", &DailyBonusItemController::btnClaim)
        .Field("btnWatchAds", &DailyBonusItemController::btnWatchAds)
        .Field("btnInfoReward", &DailyBonusItemController::btnInfoReward)
        .Field("goCheck", &DailyBonusItemController::goCheck)
        .Field("goBlur", &DailyBonusItemController::goBlur)
        .Field("goReward", &DailyBonusItemController::goReward)
        .Field("sprBgUnclaim", &DailyBonusItemController::sprBgUnclaim)
        .Field("sprBgToday", &DailyBonusItemController::sprBgToday)
        .Field("sprBgClaimed", &DailyBonusItemController::sprBgClaimed)
        .Field("sprGiftBox", &DailyBonusItemController::sprGiftBox)
        .Field("posGoReward1", &DailyBonusItemController::posGoReward1)
        .Field("posGoReward2", &DailyBonusItemController::posGoReward2)
        .Field("posTxtReward1", &DailyBonusItemController::posTxtReward1)
        .Field("posTxtReward2", &DailyBonusItemController::posTxtReward2);
    return true;
}();
}  // namespace

}  // namespace game
