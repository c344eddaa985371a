/*
 * Turns the first Facebook row of the reward table into a gem item and a coin item, shows a cell
 * for each, and passes a login press on to the server client. The press itself neither pays nor
 * closes: the outcome comes back through RewardFB, which pays, marks the reward in the social data
 * and closes, or through CloseWhenLoginDone, which closes without paying. lstReward, filled in
 * Awake, feeds both the cells and the payment in Clam, so Awake has to run before either.
 */
#include "game/profile/LoginFBController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/ItemReward.h"
#include "game/startup/APIServerManager.h"
#include "game/store/IAPRewardController.h"

namespace game {

void LoginFBController::Awake() {
    PopWindowsBase::Awake();
    // A second copy stops here, before it builds any cells.
    if (!instance_.ClaimOrDestroy(this)) return;
    const GameConfigManager* config = GameConfigManager::Instance();
    ConfigRewardData row;
    // Without a configuration or a Facebook row, the default-constructed row supplies the amounts.
    if (config && !config->tableRewardConfig.FaceBook.empty()) row = config->tableRewardConfig.FaceBook[0];
    lstReward = {GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::GEM), row.Gem, 0),
                 GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::COIN), row.Coin, 0)};
    engine::GameObject* original = itemReward.Get();
    if (!original) return;
    // The template itself stays hidden; the loop shows its copies once their type and amount are
    // set.
    original->SetActive(false);
    for (const GameRewardItem& reward : lstReward) {  // amounts of 0 still get their cell
        engine::GameObject* object = engine::Instantiate(original, parentReward.Get());
        if (auto* cell = object->GetComponent<ItemReward>()) {
            cell->typeBoost = static_cast<REWARD_TYPE>(reward.type);
            cell->SetNumberBoost(std::to_string(reward.quantity));
        }
        object->SetActive(true);
    }
}

void LoginFBController::Start() {
    LoadMcFashions(false, 0, 0, "popup");
    PopWindowsBase::Start();
}

void LoginFBController::OnShow() {
    PopWindowsBase::OnShow();
    instance_.Take(this);
}

void LoginFBController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnLater.Get()) b->onClick.Connect([this] { OnClickBtnLater(); });
    if (auto* b = btnLogin.Get()) {
        // Dropping earlier handlers first leaves one, so a press starts one sign-in.
        b->onClick.Clear();
        b->onClick.Connect([this] { OnClickBtnLogin(); });
    }
}

void LoginFBController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnLater.Get(), btnLogin.Get()})
        if (b) b->onClick.Clear();
}

void LoginFBController::OnHide(bool close) {
    instance_.Release(this);
    PopWindowsBase::OnHide(close);
}

void LoginFBController::OnClickBtnLater() { OnClickBtnClose(); }

void LoginFBController::OnClickBtnLogin() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* ui = UIController::Instance())
            ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        // Offline, the popup stays open behind the warning and the player can press again.
        return;
    }
    if (APIServerManager* server = APIServerManager::Instance()) server->LoginByFacebook();
}

void LoginFBController::RewardFB() {
    // Pays before closing, while lstReward still belongs to a shown popup.
    Clam();
    if (DataModel* model = DataManager::GetDataModel()) model->social.RewardLoginFB(1);
    OnClickBtnClose();
}

void LoginFBController::Clam() {
    GameUtils::SaveListGameRewardItem(lstReward, "Reward_LoginFaceBook", TYPE_ECONOMY::EARN,
                                      "Reward_LoginFaceBook", false);
    UIController* ui = UIController::Instance();
    // The items are saved by now, so a missing UI controller costs the player the reward display,
    // not the reward.
    if (!ui) return;
    // The callback captures this copy instead of the popup, since RewardFB closes the popup right
    // after Clam returns.
    const std::vector<GameRewardItem> rewards = lstReward;
    ui->InitUIIAPReward(
        [rewards](PopWindowsBase* popup) {
            if (auto* reward = dynamic_cast<IAPRewardController*>(popup)) reward->SetReward(rewards, false);
        },
        nullptr);
}

// Without the close sound: the sign-in ended it, not the player.
void LoginFBController::CloseWhenLoginDone() { OnHide(true); }

namespace {
const bool kRegistered = [] {
    // The order of static initialisers across source files is not fixed, hence this explicit call
    // before the popup base is named.
    RegisterPopupTypes();
    using L = LoginFBController;
    engine::TypeRegistry::Register<L>("LoginFBController")
        .Base<PopWindowsBase>()
        .Field("btnLater", &L::btnLater)
        .Field("btnLogin", &L::btnLogin)
        .Field("itemReward", &L::itemReward)
        .Field("parentReward", &L::parentReward);
    return true;
}();
}  // namespace

}  // namespace game
