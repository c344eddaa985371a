/*
 * Decides when to ask for a rating, pays a one-time free reward and then shows the rating
 * question. CanAutoShowPopup is the gate, and passing it uses up the win streak. ChoosePanel opens
 * on the reward panel until the reward has been claimed, and on the rating panel afterwards. A
 * claim leads from one to the other: ClickClaimReward pays and starts the reward flights, and the
 * second landing runs DelayShowrate, which brings in the rating panel. The kRewardRateFree and
 * kRate flags in the common data carry this progress between showings.
 */
#include "game/profile/RateController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/profile/TableRewardRate.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/UIUpdateVersion.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

DataCommon* Common() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->common : nullptr;
}

// A missing data model reads like an unset flag: both give 0.
int CommonInt(const char* key) {
    DataCommon* common = Common();
    return common ? common->GetInt(key, 0) : 0;
}

void SetText(const engine::Handle<engine::Text>& widget, const std::string& text) {
    if (engine::Text* t = widget.Get()) t->SetText(text);
}

// The free reward's two positions; a table short of them pays nothing for the missing one.
std::pair<int, int> RewardAt(std::size_t index) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return {0, 0};
    const TableRewardRate& table = config->tableRewardRate;
    // The two lists are parallel, so an index has to fit both: with two entries in ListID and one
    // in RewardID, index 1 gives {0, 0}.
    if (index >= table.ListID.size() || index >= table.RewardID.size()) return {0, 0};
    return {table.ListID[index], table.RewardID[index]};
}

}  // namespace

std::string RateController::Time() {
    DataCommon* common = Common();
    return common ? common->GetString(kRateTime, "") : std::string();
}

void RateController::Time(const std::string& value) {
    if (DataCommon* common = Common()) common->SetString(kRateTime, value);
}

// Starts the win streak again from 0; the next request has to be earned anew.
void RateController::SaveData() { GameSetting::streakWinRate(0); }

// A check with side effects: a true result resets the streak and may store the first-time mark, so
// call it only when the popup is really about to open. With an unlock level of 10 and a needed
// streak of 3, level 9 is refused, the first check at level 10 passes with any streak, and later
// checks pass from a streak of 3. Once kRate is 1 it refuses for good.
bool RateController::CanAutoShowPopup() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return false;
    const int level = GameData::OnGetLevel();
    const int unlock = config->tableLevelUnlockFeature.Level_unlock_RateInMap;
    if (level < unlock || CommonInt(kRate) == 1) return false;
    // The stored mark makes this exception to the streak rule a single one; a second check at the
    // same level falls through to the streak test.
    if (level == unlock && Time().empty()) {
        Time("OK");
    } else if (GameSetting::streakWinRate() < config->tableGameConfig.StreakWinLevelRate) {
        return false;
    }
    SaveData();
    return true;
}

void RateController::TrackingRate(const std::string& state) {
    ByteBrewTracking::CustomEventTracking("TrackingRate",
                                          {{"State", state},
                                           {"Level", std::to_string(GameData::OnGetLevel())},
                                           {"Hospital", std::to_string(GameSetting::IDHospital())},
                                           {"WorldMap", std::to_string(GameSetting::IDWorldMap)},
                                           {"User_id", std::to_string(DataLoginUtils::SyncUserId())}});
}

// --- lifecycle ---

void RateController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void RateController::OnShow() {
    PopWindowsBase::OnShow();
    instance_.Take(this);
}

void RateController::Start() {
    PopWindowsBase::Start();
    TrackingRate("OpenPopup");
    // The navigation is hidden only when the map is really on screen.
    if (MapButtonController* map = MapButtonController::Instance();
        map && map->gameObject()->activeInHierarchy())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    SetText(txtRate1, I18nExtension::GetTextI18n("Rate_Star1"));
    SetText(txtRate2, I18nExtension::GetTextI18n("Rate_Star2"));
    ChoosePanel();
    LoadMcFashions(false, 0, 0, "popup");
}

// Shows exactly one of the two panels, chosen by whether the free reward was claimed.
void RateController::ChoosePanel() {
    if (CommonInt(kRewardRateFree) == 1) {
        // The game:: prefix is needed: inside the class a plain Show would find the inherited
        // member first.
        game::Show(objRate, true);
        game::Show(objRewardRate, false);
        return;
    }
    game::Show(objRate, false);
    game::Show(objRewardRate, true);
    TopbarManager::ShowTopbarCoinGem(true, true, true);
    const engine::Handle<engine::GameObject> icons[] = {IconReward1, IconReward2};
    const engine::Handle<engine::Text> texts[] = {txtReward1, txtReward2};
    for (std::size_t k = 0; k < 2; ++k) {
        const auto [type, amount] = RewardAt(k);
        // A position missing from the table shows as 0 here, and the claim pays nothing for it.
        SetText(texts[k], std::to_string(amount));
        if (engine::GameObject* icon = icons[k].Get())
            if (auto* image = icon->GetComponent<engine::Image>())
                image->SetSprite(
                    GameUtils::GetRewardIcon(static_cast<REWARD_TYPE>(type), REWARD_SIZE::SMALL));
    }
}

void RateController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnYes.Get()) b->onClick.Connect([this] { OnClickBtnYes(); });
    if (auto* b = btnLater.Get()) b->onClick.Connect([this] { OnClickBtnLater(); });
    if (auto* b = btnClaim.Get()) b->onClick.Connect([this] { ClickClaimReward(); });
}

void RateController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnYes.Get(), btnLater.Get(), btnClaim.Get()})
        if (b) b->onClick.Clear();
}

void RateController::OnHide(bool close) {
    instance_.Release(this);
    PopWindowsBase::OnHide(close);
}

// --- the free reward ---

void RateController::ClickClaimReward() {
    // Stops a repeated claim even if the press gets past the disabled button.
    if (CommonInt(kRewardRateFree) == 1) return;
    if (auto* b = btnClaim.Get()) b->SetInteractable(false);
    game::Show(IconReward1, false);
    game::Show(IconReward2, false);
    // Set before the payment, so another call during it already returns at the check above.
    if (DataCommon* common = Common()) common->SetInt(kRewardRateFree, 1);
    // Read once, so the payment and the flights below use the same types and amounts.
    const std::pair<int, int> rewards[] = {RewardAt(0), RewardAt(1)};
    for (const auto& [type, amount] : rewards)
        if (amount > 0)
            GameUtils::SaveGameRewardType(static_cast<REWARD_TYPE>(type), amount, "Reward_Rate",
                                          TYPE_ECONOMY::EARN, "Reward_Rate_Free", false);
    game::Show(objRewardRate, false);
    EffectController* effects = EffectController::Instance();
    if (!effects) {
        // With no effects there is no landing to wait for, so the next step starts directly.
        StartRoutine(DelayShowrate());
        return;
    }
    // Only the second flight's landing leads on.
    engine::Handle<RateController> self(this);
    const engine::Handle<engine::Text> from[] = {txtReward1, txtReward2};
    // A flight starts for an amount of 0 as well; the second one must run, since its landing opens
    // the rating panel.
    for (int k = 0; k < 2; ++k) {
        const auto type = static_cast<REWARD_TYPE>(rewards[k].first);
        engine::Text* text = from[k].Get();
        // Without its text widget, a flight starts from the popup's own position.
        const engine::Vec3 start = text ? text->gameObject()->transform().position() : transform().position();
        const engine::Vec3 end = effects->GetEndPosition(type);
        effects->CollectRewards(type, start, {end.x, end.y},
                                k == 0 ? UIController::Callback{} : UIController::Callback{[self] {
                                    if (RateController* popup = self.Get())
                                        popup->StartRoutine(popup->DelayShowrate());
                                }},
                                true, 5, true);
    }
}

// Waits a second, refreshes the top bar and brings in the rating panel with a small bounce.
engine::Routine RateController::DelayShowrate() {
    co_await engine::WaitForSeconds(1.f);
    TopbarManager::UpdateTopBarState();
    // Looked up after the wait, so the pointer is current.
    engine::GameObject* panel = objRate.Get();
    if (!panel) co_return;
    panel->SetActive(true);
    // Taken before the panel is shrunk, so the sequence can end on the original size. From a scale
    // of 1 it jumps to 0.85, grows to 1.01 in 0.15 s, dips to 0.995 in 0.1 s and settles at 1 in
    // another 0.1 s.
    const engine::Vec3 scale = panel->transform().localScale();
    panel->transform().SetLocalScale({scale.x * 0.85f, scale.y * 0.85f, 0});
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(panel, scale * 1.01f, 0.15f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(panel, scale * 0.995f, 0.1f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(panel, scale, 0.1f).SetEase(engine::Ease::Linear));
    game::Show(btnOutside, true);
    PopupBase::Show();
}

// --- rate and later ---

void RateController::Close() { OnHide(true); }

void RateController::OnClickBtnYes() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Tracked before the connection check, so presses made offline count too.
    TrackingRate("ClickBtnYes");
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* ui = UIController::Instance())
            ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        // Leaves before kRate is set, so the player can still be asked again.
        return;
    }
    GameSetting::OpenUrlWithIntent(UIUpdateVersion::StorePageUrl);
    // Records that the store page was opened, not that a rating was given; it ends the automatic
    // requests.
    if (DataCommon* common = Common()) common->SetInt(kRate, 1);
    Close();
}

void RateController::OnClickBtnLater() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* ui = UIController::Instance())
            ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // The support service's rating message; its own entry point comes with that service.
    AIHelpServiceManager::ShowConversationWithConfig();
    // Tracked after the connection check, unlike Yes, so an offline press on Later sends no event.
    // kRate stays unset and the request can return after a new streak.
    TrackingRate("ClickBtnLater");
    Close();
}

namespace {
const bool kRegistered = [] {
    // The popup types are registered first, because the registration below names PopWindowsBase as
    // its base.
    RegisterPopupTypes();
    using R = RateController;
    engine::TypeRegistry::Register<R>("RateController")
        .Base<PopWindowsBase>()
        .Field("btnLater", &R::btnLater)
        .Field("btnYes", &R::btnYes)
        .Field("btnClaim", &R::btnClaim)
        .Field("objRate", &R::objRate)
        .Field("objRewardRate", &R::objRewardRate)
        .Field("txtReward1", &R::txtReward1)
        .Field("txtReward2", &R::txtReward2)
        .Field("txtRate1", &R::txtRate1)
        .Field("txtRate2", &R::txtRate2)
        .Field("IconReward1", &R::IconReward1)
        .Field("IconReward2", &R::IconReward2);
    return true;
}();
}  // namespace

}  // namespace game
