/*
 * Draws one pack's price button, lock and reward cells, and passes a tap on the button to the live
 * popup. Each enabling reads the row again, listens for price changes and the click, then draws;
 * disabling undoes both connections. What the cell shows follows from its idPack and the two
 * purchase records, so the second cell depends on the first pack's state as well as its own.
 */
#include "game/daily/SummerKickoffPackItem.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/daily/SummerKickoffPackController.h"
#include "game/daily/SummerKickoffPackManager.h"
#include "game/popups/TextStyle.h"

namespace game {
namespace {

// Chooses the cell a reward gets: coins, gems and timed lives copy groupCoinGem into groupReward1,
// and other types copy groupBoost into groupReward2.
bool IsCoinGemOrLives(int type) {
    return type == static_cast<int>(REWARD_TYPE::COIN) || type == static_cast<int>(REWARD_TYPE::GEM) ||
           type == static_cast<int>(REWARD_TYPE::INFINITY_HEART);
}

}  // namespace

void SummerKickoffPackItem::Awake() {
    // The two templates only lend their look to the copies.
    Show(groupCoinGem, false);
    Show(groupBoost, false);
}

void SummerKickoffPackItem::OnEnable() {
    data = idPack == 1 ? SummerKickoffPackManager::dataPack1() : SummerKickoffPackManager::dataPack2();
    // The flag keeps the subscription single and tells OnDisable whether there is one to remove.
    if (!subscribed_)
        EventManager::onRefreshPriceIAP += Delegate<>(this, &SummerKickoffPackItem::RefreshPriceButton);
    subscribed_ = true;
    if (engine::Button* b = btnBuy.Get()) b->onClick.Connect([this] { OnClickBtnBuy(); });
    SetUI();
}

void SummerKickoffPackItem::OnDisable() {
    if (subscribed_)
        EventManager::onRefreshPriceIAP -= Delegate<>(this, &SummerKickoffPackItem::RefreshPriceButton);
    subscribed_ = false;
    // OnEnable connects a new handler each time. Without this clear, a cell enabled twice would
    // answer one tap with two purchase calls.
    if (engine::Button* b = btnBuy.Get()) b->onClick.Clear();
}

void SummerKickoffPackItem::SetUI() {
    const bool first = idPack == 1;
    const bool bought1 = SummerKickoffPackManager::IsPurchased(1);
    const bool bought2 = SummerKickoffPackManager::IsPurchased(2);
    Show(goLock, !first && !bought1);
    // The second pack needs the first one bought and itself unbought. With only pack 1 bought,
    // cell 1 is off and grey, while cell 2 is on and green with its lock hidden.
    const bool buyable = first ? !bought1 : bought1 && !bought2;
    // Grey means bought, not merely unavailable: before any purchase the second cell's button
    // takes no taps yet stays green under its lock.
    const bool grey = first ? bought1 : bought2;
    if (engine::Button* button = btnBuy.Get()) {
        button->SetInteractable(buyable);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) {
            image->raycastTarget = buyable;
            image->SetSprite(grey ? sprBtnGray : sprBtnGreen);
        }
    }
    if (engine::Text* price = txtPrice.Get()) {
        // Until the store's prices have loaded the button shows the general buy text;
        // RefreshPriceButton replaces it when onRefreshPriceIAP fires.
        price->SetText(GameSetting::isLoadIAPDone ? GameSetting::getIAPPriceText(data.Bundle)
                                                  : I18nExtension::GetTextI18n("IAP/Buy"));
        if (auto* style = price->gameObject()->GetComponent<TextStyle>())
            style->ChangeStyleText(grey ? "ButtonGrey" : "ButtonGreen");
    }
    DrawRewards();
}

void SummerKickoffPackItem::DrawRewards() {
    // Each enabling draws the cells afresh rather than adding to the last ones.
    for (const auto& cell : cells_)
        if (engine::GameObject* object = cell.Get()) {
            // Switching the old cell off first hides it at once, whenever the engine actually
            // removes the object.
            object->SetActive(false);
            engine::Destroy(object);
        }
    cells_.clear();
    for (const GameRewardItem& reward : data.Rewards) {
        const bool main = IsCoinGemOrLives(reward.type);
        engine::GameObject* prototype = main ? groupCoinGem.Get() : groupBoost.Get();
        engine::GameObject* parent = main ? groupReward1.Get() : groupReward2.Get();
        // A reward whose template or parent is not set gets no cell; the others are still drawn,
        // and the purchase itself is unaffected.
        if (!prototype || !parent) continue;
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        // The icon and text are written into the template, and the copy is taken afterwards. This
        // order matters: copying first would give each cell the look of the reward before it.
        if (engine::Image* icon = (main ? imgCoinGem : imgBoost).Get())
            icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE));
        if (engine::Text* text = (main ? txtCoinGem : txtBoost).Get())
            text->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
        engine::GameObject* copy = engine::Instantiate(prototype, parent);
        copy->SetActive(true);
        // Cells are kept as handles, so one destroyed along with its parent reads as null and is
        // skipped by the next clearing loop.
        cells_.emplace_back(copy);
    }
}

void SummerKickoffPackItem::RefreshPriceButton() {
    // Only the text changes here; the button's colour and style depend on purchases and are left
    // to SetUI.
    if (engine::Text* price = txtPrice.Get()) price->SetText(GameSetting::getIAPPriceText(data.Bundle));
}

void SummerKickoffPackItem::OnClickBtnBuy() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // The popup runs the purchase because it owns the hide callback and must close afterwards.
    // With no live popup the tap only plays its sound.
    if (SummerKickoffPackController* popup = SummerKickoffPackController::Instance())
        popup->OnClickBuyPack(idPack, data);
}

namespace {
// Registers the fields under their own names when the program loads. The row, the made cells and
// the subscription flag are left out, as they are filled in while the cell runs.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<SummerKickoffPackItem>("SummerKickoffPackItem")
        .Field("idPack", &SummerKickoffPackItem::idPack)
        .Field("btnBuy", &SummerKickoffPackItem::btnBuy)
        .Field("goLock", &SummerKickoffPackItem::goLock)
        .Field("sprBtnGreen", &SummerKickoffPackItem::sprBtnGreen)
        .Field("sprBtnGray", &SummerKickoffPackItem::sprBtnGray)
        .Field("txtPrice", &SummerKickoffPackItem::txtPrice)
        .Field("imgCoinGem", &SummerKickoffPackItem::imgCoinGem)
        .Field("imgBoost", &SummerKickoffPackItem::imgBoost)
        .Field("txtCoinGem", &SummerKickoffPackItem::txtCoinGem)
        .Field("txtBoost", &SummerKickoffPackItem::txtBoost)
        .Field("groupCoinGem", &SummerKickoffPackItem::groupCoinGem)
        .Field("groupReward1", &SummerKickoffPackItem::groupReward1)
        .Field("groupBoost", &SummerKickoffPackItem::groupBoost)
        .Field("groupReward2", &SummerKickoffPackItem::groupReward2);
    return true;
}();
}  // namespace

}  // namespace game
