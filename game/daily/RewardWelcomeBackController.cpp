/*
 * Shows the welcome-back reward with its three extra periods and percentages, and hands it out
 * once per showing. Start fills the texts from the configuration table and adds one entry per
 * reward. ClaimReward makes the claim first, then opens the reward popup with two callbacks: one
 * hides this popup and passes on the rewards, the other closes it and opens the welcome-back
 * popup. CheckshowButtonMap stands apart from this and reads just the stored timers.
 */
#include "game/daily/RewardWelcomeBackController.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/daily/TableRewardWCB.h"
#include "game/daily/WelcomeBackController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {

void SetText(engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Hours are not wrapped into days, while minutes and seconds stay below 60: 3725 gives "01:02:05"
// and 90000 gives "25:00:00".
std::string RewardWelcomeBackController::PeriodText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

bool RewardWelcomeBackController::CheckshowButtonMap() {
    DataWelcomeBack* store = WelcomeBackController::Store();
    if (!store) return false;
    // One running timer out of the three is enough. A timer whose stored text SecondsLeft does not
    // accept is passed over, and one with less than a full second left counts as finished.
    for (int n = 1; n <= 3; ++n) {
        long long left = 0;
        if (WelcomeBackController::SecondsLeft(store->GetString(DataWelcomeBack::TimeExtraKey(n), ""),
                                               left) &&
            left >= 1)
            return true;
    }
    return false;
}

void RewardWelcomeBackController::Start() {
    PopWindowsBase::Start();
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a configuration the texts keep what the layout gave them and no reward entries are
    // made.
    if (!config) return;
    const TableRewardWCB& table = config->tableRewardWCB;
    SetText(txtTime1, PeriodText(table.Time_1));
    SetText(txtTime2, PeriodText(table.Time_2));
    SetText(txtTime3, PeriodText(table.Time_3));
    SetText(txtReward1, std::to_string(table.Extra_1) + "%");
    SetText(txtReward2, std::to_string(table.Extra_2) + "%");
    SetText(txtReward3, std::to_string(table.Extra_3) + "%");
    for (const GameRewardItem& reward : table.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        // Gems and coins share the first template and row, and other rewards use the second. A
        // gem, a coin and one other reward give two entries in row 1 and one in row 2.
        const bool currency = type == REWARD_TYPE::GEM || type == REWARD_TYPE::COIN;
        engine::Image* icon = (currency ? imgItem1 : imgItem2).Get();
        if (icon) {
            // Gems and coins take the sprites set on this popup; other types ask GameUtils for a
            // large icon.
            icon->SetSprite(type == REWARD_TYPE::GEM    ? sprGem
                            : type == REWARD_TYPE::COIN ? sprCoin
                                                        : GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE));
            icon->SetNativeSize();
        }
        SetText(currency ? txtItem1 : txtItem2, GameUtils::GetRewardQuantityFormat(type, reward.quantity));
        engine::GameObject* group = (currency ? ItemGroup1 : ItemGroup2).Get();
        engine::GameObject* row = (currency ? groupReward1 : groupReward2).Get();
        // The copy is made after the template's icon and text are set, so each entry keeps its own
        // reward while the template is overwritten for the next one.
        if (group && row) engine::Instantiate(group, row)->SetActive(true);
    }
}

void RewardWelcomeBackController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* claim = btnClaim.Get()) {
        // Old handlers are cleared so that one click leads to one ClaimReward call even if the
        // events are set up again.
        claim->onClick.Clear();
        claim->onClick.Connect([this] { ClaimReward(); });
    }
}

void RewardWelcomeBackController::ClaimReward() {
    Sound(&AudioManager::PlaySoundClickBin);
    // One claim per showing: the reward popup that follows may take a moment to load.
    if (claimed_) return;
    claimed_ = true;
    // The claim is made before the popup is requested, so a missing UI controller or configuration
    // below skips only the display.
    WelcomeBackController::ClaimRewardWelcomeBack();
    UIController* ui = UIController::Instance();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!ui || !config) return;
    // The rewards are copied because the callback may run after this function has returned, and
    // the lambda then keeps its own list.
    const std::vector<GameRewardItem> rewards = config->tableRewardWCB.Rewards;
    // The callbacks hold a handle instead of this, so if the popup is destroyed before they run,
    // Get gives null and that step is skipped.
    engine::Handle<RewardWelcomeBackController> self(this);
    ui->InitUIIAPReward(
        [self, rewards](PopWindowsBase* popup) {
            // This popup is only deactivated here, not closed, so it still exists for the second
            // callback to close through OnHide.
            if (RewardWelcomeBackController* me = self.Get()) me->gameObject()->SetActive(false);
            // The cast leaves a popup of another type, or a null one, without rewards.
            if (auto* shown = dynamic_cast<IAPRewardController*>(popup)) shown->SetReward(rewards, false);
        },
        [self] {
            if (RewardWelcomeBackController* me = self.Get()) me->OnHide(true);
            // Opening the welcome-back popup does not depend on self, so it happens even when this
            // popup is already gone.
            if (UIController* opener = UIController::Instance()) opener->InitUIWelcomeBack();
        });
}

namespace {
const bool kRegistered = [] {
    // The popup types are registered first, since this initialiser may run before those of other
    // source files and Base refers to PopWindowsBase.
    RegisterPopupTypes();
    using R = RewardWelcomeBackController;
    engine::TypeRegistry::Register<R>("RewardWelcomeBackController")
        .Base<PopWindowsBase>()
        .Field("txtTime1", &R::txtTime1)
        .Field("txtTime2", &R::txtTime2)
        .Field("txtTime3", &R::txtTime3)
        .Field("txtReward1", &R::txtReward1)
        .Field("txtReward2", &R::txtReward2)
        .Field("txtReward3", &R::txtReward3)
        .Field("txtItem1", &R::txtItem1)
        .Field("txtItem2", &R::txtItem2)
        .Field("imgItem1", &R::imgItem1)
        .Field("imgItem2", &R::imgItem2)
        .Field("ItemGroup1", &R::ItemGroup1)
        .Field("ItemGroup2", &R::ItemGroup2)
        .Field("groupReward1", &R::groupReward1)
        .Field("groupReward2", &R::groupReward2)
        .Field("btnClaim", &R::btnClaim)
        .Field("sprCoin", &R::sprCoin)
        .Field("sprGem", &R::sprGem);
    return true;
}();
}  // namespace

}  // namespace game
