/*
 * Runs the popup that gives gems for watching an ad. Start fixes the gem amount and shows it, a
 * click goes through WatchAdOnce, and its callback starts GrantAd, which counts the ad, saves the
 * reward, opens the reward popup and closes this one when no further ad is available. The amount
 * in rewardGem is shared by the texts and the grant, so Start has to run before a click.
 */
#include "game/store/UIWantMoreGem.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"
#include "game/store/AdsFreeManager.h"
#include "game/store/IAPRewardController.h"
#include "game/store/StoreItemBase.h"
#include "game/store/WatchAdOnce.h"

namespace game {

void UIWantMoreGem::Awake() {
    PopWindowsBase::Awake();
    instance_.Claim(this);
}

void UIWantMoreGem::OnDestroy() { PopWindowsBase::OnDestroy(); }

// GrantAd reports this location with the finished ad.
void UIWantMoreGem::SetData() { location = kAdPlacement; }

void UIWantMoreGem::Start() {
    PopWindowsBase::Start();
    if (engine::Button* watch = btnWatch.Get()) {
        watch->onClick.Clear();
        watch->onClick.Connect([this] { OnClickBtnWatchAds(); });
    }
    rewardGem = AdsFreeManager::GemsPerAd(GameSetting::_typeUser);
    TopbarManager::ShowTopbarCoinGem(true, true, true);
    // The event is sent only while the map buttons exist and are active in the scene.
    if (MapButtonController* buttons = MapButtonController::Instance();
        buttons && buttons->gameObject()->activeInHierarchy())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    const engine::TermParams amount{{"0", std::to_string(rewardGem)}};
    I18nExtension::SetTextI18n(textRewardMesh.Get(), "Ad_Freegem_infor1", amount);
    I18nExtension::SetTextI18n(textReward.Get(), "Ad_Freegem_infor", amount);
    // Both labels are filled above and one is shown: textRewardMesh for English, textReward for
    // other languages.
    const bool english = engine::LocalizationManager::CurrentLanguage() == "English";
    game::Show(textRewardMesh, english);
    game::Show(textReward, !english);
}

void UIWantMoreGem::OnClickBtnWatchAds() {
    // The callback receives the popup as an argument instead of capturing it, and the isClickAds
    // flag is passed along as the click guard.
    WatchAdOnce(*this, &UIWantMoreGem::isClickAds, kAdPlacement,
                [](UIWantMoreGem& popup) { popup.StartRoutine(popup.GrantAd()); });
}

engine::Routine UIWantMoreGem::GrantAd() {
    // Waits in real time, so a paused or slowed game does not delay the reward.
    co_await engine::WaitForSecondsRealtime(0.1f);
    // Counted before CanshowAdsFreeGem is asked at the end. Without a data model the count is
    // skipped but the routine goes on.
    if (DataModel* model = DataManager::GetDataModel())
        model->common.SetInt(AdsFreeManager::kCountAdsFreeGem,
                             model->common.GetInt(AdsFreeManager::kCountAdsFreeGem, 0) + 1);
    // Replaces the list rather than adding to it, so a second ad does not grant the first one's
    // gems again.
    Rewards = {GameRewardItem::CreateNew(AdsFreeManager::typeGem, rewardGem, 0)};
    GameUtils::SaveListGameRewardItem(Rewards, kAdPlacement, TYPE_ECONOMY::EARN, kAdPlacement, false);
    // The callback holds its own copy, so it does not depend on this popup or its Rewards still
    // being there.
    const std::vector<GameRewardItem> granted = Rewards;
    if (UIController* ui = UIController::Instance())
        ui->InitUIIAPReward([granted](PopWindowsBase* popup) {
            if (auto* reward = dynamic_cast<IAPRewardController*>(popup)) reward->SetReward(granted, false);
        });
    // Lowered after the grant is saved, so the flag stays raised through the wait above.
    isClickAds = false;
    ByteBrewTracking::TrackAdsRewardComplete(nullptr, location);
    // Stays open for another ad as long as one is still allowed.
    if (!AdsFreeManager::CanshowAdsFreeGem()) OnHide(true);
}

void UIWantMoreGem::OnClickBtnClose() {
    Sound(&AudioManager::PlaySoundClickClose);
    OnHide(true);
}

void UIWantMoreGem::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UIWantMoreGem>("UIWantMoreGem")
        .Base<PopWindowsBase>()
        .Field("btnWatch", &UIWantMoreGem::btnWatch)
        .Field("textReward", &UIWantMoreGem::textReward)
        .Field("textRewardMesh", &UIWantMoreGem::textRewardMesh);
    return true;
}();
}  // namespace

}  // namespace game
