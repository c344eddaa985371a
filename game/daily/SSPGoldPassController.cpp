/*
 * Fills the gold pass's purchase popup from two table rows and carries a purchase through to its
 * effects. Awake copies the rows, SetUI draws from those copies on each UI update, and both buy
 * buttons meet in Buy. When the purchase succeeds, the static OnPurchased fetches its row from the
 * table again, so it works with no popup alive; it grants, counts, saves and reports before it
 * opens the reward popup. The price handler is subscribed only while the popup is enabled.
 */
#include "game/daily/SSPGoldPassController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/DataSeasonPass.h"
#include "game/daily/SSPTracking.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/SeasonPassPurchase.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/store/TableSeasonPassIAP.h"

namespace game {
namespace {

SceneInstance<SSPGoldPassController> instance;

// Positions in lstQuantityRewards, so the order of the labels in the layout has to agree with
// these numbers.
constexpr int kGemEntry = 0, kCoinEntry = 1, kLivesEntry = 5;

// Relies on the wardrobe types lying together in REWARD_TYPE from HEAD to ACCESSORY, both ends
// included.
bool IsWardrobePart(int type) {
    return type >= static_cast<int>(REWARD_TYPE::HEAD) && type <= static_cast<int>(REWARD_TYPE::ACCESSORY);
}

// Until the store's prices are loaded the button reads the buy term; RefreshPriceButton writes the
// price over it when the price event fires.
std::string PriceOrBuy(const StoreItemData& row) {
    return GameSetting::isLoadIAPDone ? GameSetting::getIAPPriceText(row.Bundle)
                                      : I18nExtension::GetTextI18n(SSPGoldPassController::kBuyTerm);
}

}  // namespace

SSPGoldPassController* SSPGoldPassController::Instance() { return instance.Get(); }

// Also null for a negative number or while no configuration exists. With two rows in the table, 0
// and 1 give a row and 2 gives null. The pointer leads into the configuration's own table, so the
// callers here copy the row instead of keeping it.
const StoreItemData* SSPGoldPassController::Pack(int pack) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || pack < 0) return nullptr;
    const auto& packs = config->tableSeasonpassIAP.SeasonPass;
    return pack < static_cast<int>(packs.size()) ? &packs[static_cast<std::size_t>(pack)] : nullptr;
}

void SSPGoldPassController::Awake() {
    PopWindowsBase::Awake();
    // A popup that does not get the single instance slot stops here, before it loads rows or
    // changes its buttons.
    if (!instance.ClaimOrDestroy(this)) return;
    // A pack that is absent from the table leaves its copy as constructed, and SetUI still draws
    // from it.
    if (const StoreItemData* row = Pack(0)) data1 = *row;
    if (const StoreItemData* row = Pack(1)) data2 = *row;
    const GameConfigManager* config = GameConfigManager::Instance();
    // Only a setting of exactly 1 shows the second pack. SetUI reads this button's active flag
    // later, so the choice has to be made before the first drawing.
    game::Show(btnBuy2.Get(), config && config->tableGameConfig.ControlSeasonPassPack2 == 1);
    // The cell template only lends its look to the copies.
    game::Show(itemBoos, false);
}

void SSPGoldPassController::OnEnable() {
    SubscribePrices(true);
    PopWindowsBase::OnEnable();
}

void SSPGoldPassController::OnDisable() {
    SubscribePrices(false);
    PopWindowsBase::OnDisable();
}

void SSPGoldPassController::SubscribePrices(bool on) {
    // Keeps the handler subscribed once at most, however often enabling or disabling is repeated.
    if (on == subscribed_) return;
    subscribed_ = on;
    // Both branches build the delegate from the same object and method, since that pair is what
    // tells the event which handler to take off.
    const Delegate<> handler(this, &SSPGoldPassController::RefreshPriceButton);
    if (on)
        EventManager::onRefreshPriceIAP += handler;
    else
        EventManager::onRefreshPriceIAP -= handler;
}

void SSPGoldPassController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, true);
    MapButtonController::HideNaviOverMap();
}

void SSPGoldPassController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    // The lambdas hold a bare this, so they must not outlive the popup; RemoveButtonEvents is the
    // matching step that drops them.
    if (engine::Button* b = btnBuy1.Get()) b->onClick.Connect([this] { OnClickBtnBuy1(); });
    if (engine::Button* b = btnBuy2.Get()) b->onClick.Connect([this] { OnClickBtnBuy2(); });
}

void SSPGoldPassController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* b = btnBuy1.Get()) b->onClick.Clear();
    if (engine::Button* b = btnBuy2.Get()) b->onClick.Clear();
}

void SSPGoldPassController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void SSPGoldPassController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    SetUI();
}

// Can run many times for one popup: labels are simply overwritten, and the boost cells of the
// previous run are removed before new ones are made.
void SSPGoldPassController::SetUI() {
    // An IDFashion of 0 means a season without a skin, so of the two reward groups one is shown
    // and the other hidden.
    const bool skin = SeasonPassManager::IDFashion != 0;
    if (!objReward.empty()) game::Show(objReward[0], !skin);
    if (objReward.size() > 1) game::Show(objReward[1], skin);
    I18nExtension::SetTextI18n(txtSale.Get(), kSaleTerm, {{"0", std::to_string(data1.Sale)}});
    if (const GameConfigManager* config = GameConfigManager::Instance())
        I18nExtension::SetTextI18n(txtHeart.Get(), kHeartTerm,
                                   {{"0", std::to_string(config->tableGameConfig.MaxHeart)},
                                    {"1", std::to_string(config->tableGameConfig.MaxHeartSSP)}});
    const engine::Button* second = btnBuy2.Get();
    // The first POINT_SSP reward fills the label and ends the search. A quantity of 50 reads "+50"
    // with "Points" on the line below.
    if (second && second->gameObject()->activeSelf())
        for (const GameRewardItem& reward : data2.Rewards)
            if (reward.type == static_cast<int>(REWARD_TYPE::POINT_SSP)) {
                if (engine::Text* text = txtLevel.Get())
                    text->SetText("+" + std::to_string(reward.quantity) + "\nPoints");
                break;
            }
    if (engine::Text* price = txtPrice1.Get()) price->SetText(PriceOrBuy(data1));
    if (engine::Text* price = txtPrice2.Get()) price->SetText(PriceOrBuy(data2));

    // Each showing draws the extra cells afresh rather than adding to the last showing's.
    for (const auto& cell : boostCells_)
        if (engine::GameObject* object = cell.Get()) {
            // Hiding the cell first takes it out of view at once, whenever the destruction itself
            // takes effect.
            object->SetActive(false);
            engine::Destroy(object);
        }
    boostCells_.clear();
    engine::GameObject* prototype = itemBoos.Get();
    // Sorts the first pack's rewards three ways: gems, coins and unlimited lives go to their fixed
    // labels with an "x" in front, wardrobe parts are passed over, and the rest each become a
    // copied cell.
    for (const GameRewardItem& reward : data1.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        const std::string amount = "x" + GameUtils::GetRewardQuantityFormat(type, reward.quantity);
        const int entry = type == REWARD_TYPE::GEM              ? kGemEntry
                          : type == REWARD_TYPE::COIN           ? kCoinEntry
                          : type == REWARD_TYPE::INFINITY_HEART ? kLivesEntry
                                                                : -1;
        if (entry >= 0) {
            if (entry < static_cast<int>(lstQuantityRewards.size()))
                if (engine::Text* text = lstQuantityRewards[static_cast<std::size_t>(entry)].Get())
                    text->SetText(amount);
            // A reward with a fixed label never becomes a cell, even when the label list is too
            // short to hold it.
            continue;
        }
        if (IsWardrobePart(reward.type) || !prototype || !groupBoost) continue;
        // The icon and amount are written on the template before it is copied, so that the copy is
        // made with them. Copying first would give each cell the look of the reward before it.
        if (engine::Image* icon = imgBoost.Get())
            icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL));
        if (engine::Text* text = txtBoost.Get())
            text->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
        engine::GameObject* copy = engine::Instantiate(prototype, groupBoost.Get());
        // The template was hidden in Awake, so the copy has to be switched on itself.
        copy->SetActive(true);
        boostCells_.emplace_back(copy);
    }
}

// Has no fallback to the buy term: it asks for the store's price text whenever the event fires.
void SSPGoldPassController::RefreshPriceButton() {
    if (engine::Text* price = txtPrice1.Get()) price->SetText(GameSetting::getIAPPriceText(data1.Bundle));
    if (engine::Text* price = txtPrice2.Get()) price->SetText(GameSetting::getIAPPriceText(data2.Bundle));
}

void SSPGoldPassController::OnClickBtnBuy1() { Buy(0); }

void SSPGoldPassController::OnClickBtnBuy2() { Buy(1); }

void SSPGoldPassController::Buy(int pack) {
    const StoreItemData& row = pack == 0 ? data1 : data2;
    // The purchase may finish after the popup is gone. The handle then yields null, while pack and
    // type travel by value, so the success path still runs.
    engine::Handle<SSPGoldPassController> self(this);
    const TYPE_POPUP type = typeShow;
    SeasonPassPurchase::Buy(kPopupName, row, type, [self, pack, type] {
        SSPGoldPassController* popup = self.Get();
        std::function<void()> hide;
        if (popup) {
            hide = std::move(popup->onHideCallBack);
            // A moved-from std::function is left in an unspecified state, so it is emptied
            // explicitly. The callback now belongs to the reward popup and must not run when this
            // one hides.
            popup->onHideCallBack = nullptr;
        }
        OnPurchased(pack, type, std::move(hide));
        // Asked again because opening the reward popup may have released this one in the meantime.
        if ((popup = self.Get())) popup->OnHide(false);
    });
}

GameRewardItem SSPGoldPassController::Pack2Reward(const StoreItemData& row) {
    // Walks from the back, testing the index before lowering it, so an empty list ends at once
    // without wrapping below zero. In a row of gems, POINT_SSP, coins, entry 2 is skipped and
    // entry 1 is taken.
    for (std::size_t i = row.ListRewardID.size(); i-- > 0;) {
        const int type = row.ListRewardID[i];
        if (type != static_cast<int>(REWARD_TYPE::RANK_SSP) &&
            type != static_cast<int>(REWARD_TYPE::POINT_SSP))
            continue;
        // The two lists are paired by position; a type with no matching quantity counts as 0.
        const int quantity = i < row.ListReward.size() ? row.ListReward[i] : 0;
        return GameRewardItem::CreateNew(type, quantity, 0);
    }
    return GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::NONE), 0, 0);
}

void SSPGoldPassController::OnPurchased(int pack, TYPE_POPUP typeShow, std::function<void()> onHideCallBack) {
    const StoreItemData* found = Pack(pack);
    // An unknown pack ends here, before anything is granted, counted or saved.
    if (!found) return;
    const StoreItemData row = *found;
    // Only the second pack grants goods of its own; the steps after this are shared by both.
    if (pack == 1)
        GameUtils::SaveGameRewardItem(Pack2Reward(row), kPopupName, TYPE_ECONOMY::BOUGHT, kPopupName, false);
    SeasonPassPurchase::CountPurchase(row.Price);
    SaveData();
    SeasonPassPurchase::ReportSuccess(kPopupName, typeShow, row.Bundle);
    SSPTracking::TrackSSP({{"Type", pack == 0 ? "BuyGoldPassPack1" : "BuyGoldPassPack2"}});
    // Asked after SaveData so that the answer can take in the gold marks just written.
    if (!SeasonPassManager::HasGoldPass()) return;
    if (UIController* ui = UIController::Instance())
        ui->InitUIRewardSSP(nullptr, {}, nullptr, pack, std::move(onHideCallBack));
}

// Writes the purchase in two places under one season id: a flag in the purchase store and the gold
// type in the season store. For season 7 the flag's key is "7" followed by the suffix.
void SSPGoldPassController::SaveData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    const int id = SeasonPassManager::ID();
    model->iap.SetInt(std::to_string(id) + SeasonPassManager::kGoldPassSuffix, 1);
    model->seasonPass.SetType(id, DataSeasonPass::SSPTypeGold);
    // Raised after both writes, so that listeners find the season already gold.
    EventManager::RaiseOnCheckShowNotiEvent();
}

namespace {
// The lambda runs during static initialisation, which registers the type without anyone calling
// for it. The quoted names are what the fields are registered under; data1 and data2 are left out
// because Awake fills them.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<SSPGoldPassController>("SSPGoldPassController")
        .Base<PopWindowsBase>()
        .Field("locationInit", &SSPGoldPassController::locationInit)
        .Field("txtHeader", &SSPGoldPassController::txtHeader)
        .Field("txtHeart", &SSPGoldPassController::txtHeart)
        .Field("txtPrice1", &SSPGoldPassController::txtPrice1)
        .Field("txtPrice2", &SSPGoldPassController::txtPrice2)
        .Field("txtLevel", &SSPGoldPassController::txtLevel)
        .Field("txtBoost", &SSPGoldPassController::txtBoost)
        .Field("txtSale", &SSPGoldPassController::txtSale)
        .Field("btnBuy1", &SSPGoldPassController::btnBuy1)
        .Field("btnBuy2", &SSPGoldPassController::btnBuy2)
        .Field("lstQuantityRewards", &SSPGoldPassController::lstQuantityRewards)
        .Field("lstImgRewards", &SSPGoldPassController::lstImgRewards)
        .Field("itemBoos", &SSPGoldPassController::itemBoos)
        .Field("groupBoost", &SSPGoldPassController::groupBoost)
        .Field("imgBoost", &SSPGoldPassController::imgBoost)
        .Field("objReward", &SSPGoldPassController::objReward);
    return true;
}();
}  // namespace

}  // namespace game
