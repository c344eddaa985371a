/*
 * Pays coins for watching a rewarded ad. SetUI puts the amount for the player's segment into
 * index, shows it and connects the button; a tap then checks the connection and asks for the ad. A
 * completed ad starts a routine that adds the coins, counts the view, announces the amount and
 * disables the button once the limit is reached. The grant reads index again, so SetUI must have
 * run before a tap can pay the amount shown.
 */
#include "game/upgrade/WatchToUpgrade.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"
#include "game/store/AdsFreeManager.h"

namespace game {

void WatchToUpgrade::SetUI() {
    I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Sale_off_1",
                               {{"0", std::to_string(AdsFreeManager::ConditionCoin)}});
    index = static_cast<float>(AdsFreeManager::CoinsPerAd(GameSetting::_typeUser));
    if (engine::Text* coins = txtCoin.Get()) coins->SetText(std::to_string(static_cast<int>(index)));
    engine::Button* convert = btnConvert.Get();
    if (!convert) return;
    convert->gameObject()->SetActive(true);
    // SetUI may run more than once; without clearing, each run would add a handler and one tap
    // would ask for several ads.
    convert->onClick.Clear();
    convert->onClick.Connect([this] { OnClickConvert(); });
}

void WatchToUpgrade::OnClickConvert() {
    ClickSound();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // The ad ends long after this call, when the store may already be destroyed. The handle then
    // tests false and the callback does nothing, where a bare this would dangle.
    const engine::Handle<WatchToUpgrade> self(this);
    MaxController::ShowRewardedAd("Upgrade", kLocation, [self](bool completed) {
        if (completed && self) self->StartRoutine(self->GrantAtEndOfFrame());
    });
}

engine::Routine WatchToUpgrade::GrantAtEndOfFrame() {
    co_await engine::EndOfFrame();
    const int coins = static_cast<int>(std::trunc(index));
    if (DataManager* data = DataManager::GetInstance())
        data->AddWorldmapCoin(GameSetting::IDWorldMap, coins, "Upgrade", kLocation, TYPE_ECONOMY::BOUGHT,
                              true);
    ByteBrewTracking::TrackAdsRewardComplete(nullptr, kLocation);
    // Stays 0 without a data model, so a limit above 0 is not reached and the button is left as it
    // is.
    int count = 0;
    if (DataModel* model = DataManager::GetDataModel()) {
        count = model->common.GetInt(kCountKey, 0) + 1;
        model->common.SetInt(kCountKey, count);
    }
    // Listeners must take the amount out of the std::any as an int. It is sent before the limit
    // check, so the last allowed ad is announced too.
    EventDispatcher::Instance().Dispatch(EventName::ResetUIConvert, std::any{coins});
    // With a limit of 5, the fourth view returns here and the fifth goes on to grey the button.
    if (count < AdsFreeManager::limitAdsCoin) co_return;
    engine::Button* convert = btnConvert.Get();
    if (!convert) co_return;
    if (auto* image = convert->gameObject()->GetComponent<engine::Image>()) image->SetSprite(btnDeActive);
    if (TextStyle* label = txtWatchAds.Get()) label->ChangeStyleText(UIConstants::ButtonGrey);
    // The sprite and label change only the look; this is what stops further taps.
    convert->SetInteractable(false);
}

namespace {
// Runs during static initialization. The strings are the names the fields are looked up by, so
// they must stay as they are even if a member is renamed.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<WatchToUpgrade>("WatchToUpgrade")
        .Field("txtSale", &WatchToUpgrade::txtSale)
        .Field("txtCoin", &WatchToUpgrade::txtCoin)
        .Field("btnConvert", &WatchToUpgrade::btnConvert)
        .Field("btnDeActive", &WatchToUpgrade::btnDeActive)
        .Field("txtWatchAds", &WatchToUpgrade::txtWatchAds)
        .Field("index", &WatchToUpgrade::index);
    return true;
}();
}  // namespace

}  // namespace game
