/*
 * Shows a store pack fitted to the current rescue and carries its purchase through to the rescue
 * itself. Start picks the pack from the popup's rescue kind and the level's goal type, and SetUI
 * copies its table entry into data, which the price, the purchase and the rewards all read later.
 * A successful purchase saves the rewards first, then updates totals and tracking, and finally
 * hides the rescue popup behind a reward popup. That popup's two callbacks switch the booster on
 * and apply the rescue, in that order.
 */
#include "game/levelend/ReviveNowController.h"

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/NeedMoreController.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/store/IAPController.h"
#include "game/store/IAPRewardController.h"
#include "game/store/TableStore.h"

namespace game {

// The goal type matters only for NMT and NMC: goal 1 gives index 1 with DoubleRevenue, goals 2 and
// 3 give index 2 with Rocket, and goal 4 would give the empty pack with index -1. PATIENCE and NSC
// ignore the goal.
ReviveNowController::Pack ReviveNowController::PackFor(DGU_TYPE type, int goalType) {
    // Each failure gets its own caption: the patience rescue follows a patient who left, the second
    // chance an item thrown away.
    switch (type) {
        case DGU_TYPE::PATIENCE:
            return {0, "IAP/Survival_Pack_NSC_Cusleave", BOOST_TYPE::SuperMachine};
        case DGU_TYPE::NSC:
            return {3, "IAP/Survival_Pack_NSC_Trash", BOOST_TYPE::DoctorSkill};
        case DGU_TYPE::NMT:
        case DGU_TYPE::NMC: {
            const char* caption = type == DGU_TYPE::NMT ? "IAP/Survival_Pack_NMT" : "IAP/Survival_Pack_NMC";
            if (goalType == 1) return {1, caption, BOOST_TYPE::DoubleRevenue};
            if (goalType == 2 || goalType == 3) return {2, caption, BOOST_TYPE::Rocket};
            return {};
        }
    }
    return {};
}

void ReviveNowController::SwitchOnBooster(BOOST_TYPE booster) {
    // Pairs a booster's flag with the event that announces it, so that the test and the switch
    // below are written once for all four.
    struct Switch {
        bool* flag;
        void (*raise)();
    };
    Switch s{nullptr, nullptr};
    switch (booster) {
        case BOOST_TYPE::SuperMachine:
            s = {&GameSetting::isUsingSuperMachine, &EventManager::RaiseOnUsingBoostSuperMachineEvent};
            break;
        case BOOST_TYPE::DoctorSkill:
            s = {&GameSetting::isUsingDoctorSkill, &EventManager::RaiseOnUsingBoostDoctorSkillEvent};
            break;
        case BOOST_TYPE::DoubleRevenue:
            s = {&GameSetting::isUsingDoubleRevenue, &EventManager::RaiseOnUsingBoostDoubleRevenueEvent};
            break;
        case BOOST_TYPE::Rocket:
            s = {&GameSetting::isUsingRocket, &EventManager::RaiseOnUsingBoostRocketEvent};
            break;
        default:
            return;
    }
    // The flag is set before the event is raised, so listeners already see the booster as on. If
    // SuperMachine is already on, no event is raised and one SuperMachine goes into the stock
    // instead; without a data model nothing is stocked.
    if (!*s.flag) {
        *s.flag = true;
        s.raise();
    } else if (DataModel* model = DataManager::GetDataModel()) {
        model->currency.AddBoost(booster, "BuyBoostNeedmore", "BuyBoost_" + EnumToString(booster),
                                 TYPE_ECONOMY::BOUGHTGEM, 1, true);
    }
    if (UIGameplay* hud = UIGameplay::Instance()) hud->AnimUseBoost();
}

void ReviveNowController::OnEnable() {
    EventManager::onRefreshPriceIAP += Delegate<>(this, &ReviveNowController::RefreshPriceButton);
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { OnClickBtnBuy(); });
}

void ReviveNowController::OnDisable() {
    // The delegate is built from the same object and method as in OnEnable, which is how the
    // subscription is found again. Leaving it in place would let a price event call a disabled
    // offer.
    EventManager::onRefreshPriceIAP -= Delegate<>(this, &ReviveNowController::RefreshPriceButton);
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
}

// Runs the choice once and keeps it in pack_, because OnBought needs the booster long after the
// popup was read. If the kind has no pack, filled_ stays false as well and the buy button does
// nothing beyond its click sound and the internet check.
void ReviveNowController::Start() {
    NeedMoreController* popup = controller.Get();
    if (!popup) popup = NeedMoreController::Instance();
    if (!popup) return;
    pack_ = PackFor(popup->dguType, GameSetting::Type);
    if (pack_.index < 0) return;  // this rescue has no pack: the offer stays empty
    SetUI(pack_.index, popup);
    // The bonus marks share the index of the survival list, but their list is filled separately
    // and may be shorter.
    if (static_cast<std::size_t>(pack_.index) < lstBonus.size())
        if (engine::GameObject* mark = lstBonus[pack_.index].Get()) mark->SetActive(true);
    if (engine::Text* caption = txtNum.Get()) {
        // SetUI has just hidden this text, so the caption has to be shown after that call, not
        // before.
        caption->gameObject()->SetActive(true);
        I18nExtension::SetTextI18n(caption, pack_.caption);
    }
}

void ReviveNowController::RefreshPriceButton() {
    if (engine::Text* price = txtPrice.Get()) price->SetText(GameSetting::getIAPPriceText(data.Bundle));
}

void ReviveNowController::SetUI(int index, NeedMoreController* popup) {
    locationInit = "NeedMore";
    const GameConfigManager* config = GameConfigManager::Instance();
    // The conditional yields a temporary list, which the reference keeps alive to the end of the
    // method; data then takes its own copy of the entry. Without a config the list is empty, so
    // every index ends in the error below. Index 3 needs at least four entries.
    const auto& packs = config ? config->tableStore.Survival : std::vector<StoreItemData>{};
    if (index < 0 || static_cast<std::size_t>(index) >= packs.size()) {
        engine::Log::Error("levelend",
                           "survival pack " + std::to_string(index) + " is not in the store table");
        return;
    }
    data = packs[index];
    // Set only once data holds a real entry; HasPack relies on it before a purchase.
    filled_ = true;
    controller = popup;
    I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Sale_off", {{"0", std::to_string(data.Sale)}});
    // Until the store has loaded there is no price to show, so the button carries a general
    // caption that onRefreshPriceIAP later replaces.
    if (GameSetting::isLoadIAPDone)
        RefreshPriceButton();
    else
        I18nExtension::SetTextI18n(txtPrice.Get(), "IAP/Buy");
    if (engine::Image* main = imgMainBoost.Get(); main && popup) {
        // NSC has its own picture; the other kinds borrow the icon the rescue popup is showing,
        // and without one the image stays as it is.
        if (popup->dguType == DGU_TYPE::NSC)
            main->SetSprite(popup->sprPatience2);
        else if (const engine::Image* icon = popup->imgIcon2.Get())
            main->SetSprite(icon->sprite());
    }
    if (engine::Text* caption = txtNum.Get()) caption->gameObject()->SetActive(false);
    // Coins and gems use the small icon and go to the first row, everything else uses the large
    // icon and goes to the second. Icon and amount are written before Instantiate, so that the
    // copied cell carries this reward's values. Earlier rows are not removed, so a second SetUI
    // would add to them.
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        const bool currency = type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM;
        engine::Image* icon = currency ? imgCoinGem.Get() : imgBoost.Get();
        engine::Text* amount = currency ? txtCoinGem.Get() : txtBoost.Get();
        engine::GameObject* cell = currency ? groupCoinGem.Get() : groupBoost.Get();
        engine::GameObject* row = currency ? groupReward1.Get() : groupReward2.Get();
        if (icon)
            icon->SetSprite(
                GameUtils::GetRewardIcon(type, currency ? REWARD_SIZE::SMALL : REWARD_SIZE::LARGE));
        if (amount) amount->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
        if (cell && row) engine::Instantiate(cell, row)->SetActive(true);
    }
}

// The name goes to the store call, the reward record and the tracking. If the rescue popup is
// gone, it falls back to PATIENCE.
std::string ReviveNowController::PopupName() const {
    const NeedMoreController* popup = controller.Get();
    return "Survival_" + EnumToString(popup ? popup->dguType : DGU_TYPE::PATIENCE);
}

void ReviveNowController::OnClickBtnBuy() {
    ClickSound();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET_PURCHASE);
        return;
    }
    if (!HasPack()) return;  // no product to buy for this rescue
    ByteBrewTracking::Instance()->TrackIAPClickBuy(PopupName(), typeShow, data.Bundle);
    // The purchase is answered later, when this offer may be gone; a handle then gives null, where
    // a captured this would dangle.
    engine::Handle<ReviveNowController> self(this);
    IAPController* iap = IAPController::Instance();
    if (!iap) return;
    iap->BuyProductID(data.Bundle, PopupName(), static_cast<TYPE_POPUP>(typeShow), [self] {
        if (ReviveNowController* offer = self.Get()) offer->OnBought();
    });
}

// The rewards are saved before any popup opens, so they do not depend on the player getting
// through the screens that follow.
void ReviveNowController::OnBought() {
    const std::string name = PopupName();
    GameUtils::SaveListGameRewardItem(data.Rewards, name, TYPE_ECONOMY::BOUGHT, "Buy_ReviveNow", true);
    const BOOST_TYPE booster = pack_.booster;
    // The callbacks below get copies of the popup handle, the booster and the rewards, so they can
    // run without this component.
    engine::Handle<NeedMoreController> popup = controller;
    const std::vector<GameRewardItem> rewards = data.Rewards;
    // Also called with null when there is no opener: the cast then gives null, the display is
    // skipped and the booster is still switched on.
    auto loaded = [booster, rewards](PopWindowsBase* popup) {
        if (auto* reward = dynamic_cast<IAPRewardController*>(popup)) reward->SetReward(rewards, false);
        SwitchOnBooster(booster);
    };
    auto hidden = [popup] {
        // The rescue waits for the first purchase reward when an opener can show it, and otherwise
        // runs at once.
        auto rescue = [popup] {
            if (NeedMoreController* p = popup.Get()) p->UseBoost();
        };
        if (UIController* opener = UIController::Instance())
            opener->RewardFirstPurchare("Survival", rescue);
        else
            rescue();
    };
    // Called with no argument these read, with one they write. The model's TotalBuyIAP counts
    // purchases while GameSetting's adds up prices: at a price of 5, the first goes from 2 to 3,
    // the second from 10 to 15, as does TotalPurchases.
    if (DataModel* model = DataManager::GetDataModel()) {
        model->currency.TotalBuyIAP(model->currency.TotalBuyIAP() + 1);
        model->currency.TotalPurchases(model->currency.TotalPurchases() + data.Price);
    }
    GameSetting::TotalBuyIAP(GameSetting::TotalBuyIAP() + data.Price);
    engine::Log::Error("levelend", name);
    ByteBrewTracking::Instance()->TrackIAPClickBuySuccess(name, typeShow, data.Bundle);
    MyFirebaseTracking::TrackIAPClickBuySuccess(name, typeShow, data.Bundle);
    if (NeedMoreController* p = popup.Get()) p->gameObject()->SetActive(false);
    if (UIController* opener = UIController::Instance()) {
        opener->InitUIIAPReward(loaded, hidden);
    } else {
        // Without an opener both callbacks run directly in the same order, so the booster and the
        // rescue still take effect.
        loaded(nullptr);
        hidden();
    }
}

namespace {
// data, pack_ and filled_ are not registered as fields, since Start and SetUI fill them while the
// game runs.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ReviveNowController>("ReviveNowController")
        .Field("controller", &ReviveNowController::controller)
        .Field("typeShow", &ReviveNowController::typeShow)
        .Field("lstBonus", &ReviveNowController::lstBonus)
        .Field("imgMainBoost", &ReviveNowController::imgMainBoost)
        .Field("imgCoinGem", &ReviveNowController::imgCoinGem)
        .Field("imgBoost", &ReviveNowController::imgBoost)
        .Field("txtNum", &ReviveNowController::txtNum)
        .Field("txtPrice", &ReviveNowController::txtPrice)
        .Field("txtSale", &ReviveNowController::txtSale)
        .Field("txtCoinGem", &ReviveNowController::txtCoinGem)
        .Field("txtBoost", &ReviveNowController::txtBoost)
        .Field("btnBuy", &ReviveNowController::btnBuy)
        .Field("groupCoinGem", &ReviveNowController::groupCoinGem)
        .Field("groupBoost", &ReviveNowController::groupBoost)
        .Field("groupReward1", &ReviveNowController::groupReward1)
        .Field("groupReward2", &ReviveNowController::groupReward2);
    return true;
}();
}  // namespace

}  // namespace game
