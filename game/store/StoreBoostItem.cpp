/*
 * Shows one booster row as a cell and sells it for gems. Init copies the row and derives the lock,
 * the price label and the reward from it, and it has to run first because the click handlers work
 * from those copies. A purchase grants the reward, takes the gems and refreshes the cell in place;
 * when gems are short, the open store is rebuilt on its gem tab instead. Two tutorial flags, read
 * afresh at each check, steer the rocket's extra lock and its free first purchase.
 */
#include "game/store/StoreBoostItem.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/RewardKinds.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/store/InforBoost.h"
#include "game/store/StoreController.h"
#include "game/store/StoreItemBase.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr int kRocketReward = static_cast<int>(REWARD_TYPE::ROCKET);

void SetSprite(const engine::Handle<engine::Image>& image, const engine::Sprite& sprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

// Works on a copy, one byte at a time: "Free" becomes "FREE". The unsigned char parameter matters,
// since std::toupper is undefined for the negative values a plain char can hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

// The level test is strict: with LevelUnlock 10, level 9 is locked and level 10 is open. The
// tutorial test applies to the rocket alone.
bool StoreBoostItem::Locked() const {
    if (GameData::OnGetLevel() < itemData.LevelUnlock) return true;
    return itemData.ID_Reward == kRocketReward && !TutorialManage::HasTutorial(kTutorialRocketMap);
}

bool StoreBoostItem::FreeRocket() const {
    return itemData.ID_Reward == kRocketReward && !TutorialManage::HasTutorial(kTutorialFreeRocket);
}

void StoreBoostItem::Init(const BoostItemData& data) {
    itemData = data;
    SetSprite(imgPrice, GameUtils::GetRewardIcon(REWARD_TYPE::GEM, REWARD_SIZE::SMALL));
    I18nExtension::SetTextI18n(txtUnlock.Get(), "Boost/Boost_detail_unlock1",
                               {{"0", std::to_string(data.LevelUnlock)}});
    SetLabel(txtRewardQuantity, " " + std::to_string(data.NumReward));
    SetLabel(txtRewardQuantityAnim, " " + std::to_string(data.NumReward));
    I18nExtension::SetTextI18n(txtNameBoost.Get(), "Boost/" + data.I2_name);
    SetLabel(txtPrice, std::to_string(data.Price));
    _rewardItem = GameRewardItem{data.ID_Reward, data.NumReward, 0, GameSetting::IDWorldMap};
    const auto type = static_cast<REWARD_TYPE>(data.ID_Reward);
    // The lock is worked out once here and drives both icon and visibility, so a level gained
    // later shows only after another Init.
    const bool locked = Locked();
    const engine::Sprite icon = locked ? GameUtils::GetRewardIconLock(type, REWARD_SIZE::LARGE)
                                       : GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE);
    SetSprite(imgItem, icon);
    SetSprite(imgRewardAnim, icon);
    game::Show(txtUnlock, locked);
    game::Show(btnBuy, !locked);
    game::Show(objNumboost, !locked);
    // Comes after the normal price has been written, because it replaces that label and hides the
    // gem icon; ShowGemPrice undoes both after the purchase.
    if (FreeRocket()) {
        SetLabel(txtPrice, Upper(I18nExtension::GetTextI18n("Free")));
        game::Show(imgPrice, false);
    }
    LoadNumBoost();
}

void StoreBoostItem::ShowGemPrice() {
    SetLabel(txtPrice, std::to_string(itemData.Price));
    game::Show(imgPrice, true);
}

void StoreBoostItem::LoadNumBoost() {
    DataModel* model = DataManager::GetDataModel();
    // Not every reward kind has a counted booster; without one the label keeps its previous text.
    const auto boost = CountedBoostOf(static_cast<REWARD_TYPE>(itemData.ID_Reward));
    if (model && boost) SetLabel(txtNumBoost, std::to_string(model->currency.GetBoost(*boost)));
}

void StoreBoostItem::ClickBuy() {
    ClickSound();
    int price = itemData.Price;
    if (FreeRocket()) {
        // Setting the flag ends the offer, so FreeRocket is false from here on and the next tap
        // costs the full price. Only the local price drops to 0; itemData.Price stays intact for
        // ShowGemPrice.
        if (DataManager* dm = DataManager::GetInstance()) dm->SetTutorial(kTutorialFreeRocket, 1);
        price = 0;
    }
    if (GameUtils::CheckEnoughGem(price)) {
        GameUtils::SaveGameRewardItem(_rewardItem, "Buy_Boost_Store", TYPE_ECONOMY::BOUGHT, "Buy_Boost_Store",
                                      true);
        if (DataModel* model = DataManager::GetDataModel())
            model->currency.MinusGem(price, "BuyBoostShop", "Buy_" + itemData.Boost, true);
        ShowGemPrice();
        PlayAnimBuy();
        // Must follow SaveGameRewardItem, so that the label shows the count with the new boosters
        // included.
        LoadNumBoost();
        EventManager::RaiseOnUpdateUIBoostEvent();
        return;
    }
    if (StoreController* store = StoreController::Instance()) {
        // The rebuild clears the store's cells, this one among them, so the remaining steps go
        // through the local store pointer and touch no member.
        store->UpdateUIFull(true);
        store->SetUITabs(1);
        store->isShowFull = true;
        // Opening the boost tab by a tap disabled its button; it is enabled again so the player
        // can come back.
        store->SetTabInteractable(2, true);
    }
}

void StoreBoostItem::ClickInfor() {
    ClickSound();
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // The callback captures a copy of the row rather than this cell, so it does not depend on the
    // cell still existing when it runs.
    const BoostItemData row = itemData;
    ui->InitUIInforBoost([row](PopWindowsBase* popup) {
        if (auto* info = dynamic_cast<InforBoost*>(popup)) info->SetData(row);
    });
}

void StoreBoostItem::PlayAnimBuy() {
    engine::GameObject* tmpl = objAnimBuy.Get();
    engine::Image* item = imgItem.Get();
    if (!tmpl || !item) return;
    // Each purchase plays its own copy under the item icon, so quick repeated purchases do not
    // share one effect.
    engine::Instantiate(tmpl, item->gameObject())->SetActive(true);
}

// Bound while enabled, so a cell shown again still answers.
void StoreBoostItem::OnEnable() {
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { ClickBuy(); });
    if (engine::Button* info = btninforBoost.Get()) info->onClick.Connect([this] { ClickInfor(); });
}

// Undoes OnEnable. Without it, hiding and showing the cell would connect a second handler and one
// tap would buy twice.
void StoreBoostItem::OnDisable() {
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
    if (engine::Button* info = btninforBoost.Get()) info->onClick.Clear();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<StoreBoostItem>("StoreBoostItem")
        .Field("imgItem", &StoreBoostItem::imgItem)
        .Field("imgPrice", &StoreBoostItem::imgPrice)
        .Field("imgRewardAnim", &StoreBoostItem::imgRewardAnim)
        .Field("txtPrice", &StoreBoostItem::txtPrice)
        .Field("txtRewardQuantityAnim", &StoreBoostItem::txtRewardQuantityAnim)
        .Field("txtRewardQuantity", &StoreBoostItem::txtRewardQuantity)
        .Field("txtNameBoost", &StoreBoostItem::txtNameBoost)
        .Field("txtNumBoost", &StoreBoostItem::txtNumBoost)
        .Field("txtUnlock", &StoreBoostItem::txtUnlock)
        .Field("objAnimBuy", &StoreBoostItem::objAnimBuy)
        .Field("objNumboost", &StoreBoostItem::objNumboost)
        .Field("btnBuy", &StoreBoostItem::btnBuy)
        .Field("btninforBoost", &StoreBoostItem::btninforBoost);
    return true;
}();
}  // namespace

}  // namespace game
