/*
 * Runs the two offer popups and the cells inside them. A cell copies its product, price and
 * rewards from the tables when it is enabled, writes them out in Start, and on a tap climbs its
 * parents to find its screen. A paid buy goes through OfferPurchase, whose callback hands the
 * cell's rewards to DataFashionWeek; the free pack is granted directly. The ladder value in the
 * store unlocks packs 2 and 3, and the grant raises it, so a pack cell redraws after the grant.
 * The screens share a countdown that closes them when the event's time is up.
 */
#include "game/events/fashionweek/IAPFashionWeek.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeekIAP.h"
#include "game/events/fashionweek/TableFashionWeekIAPEmerald.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/offers/OfferPurchase.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/store/IAPController.h"
#include "game/store/TableStore.h"

namespace game {
namespace {

SceneInstance<IAPFashionWeek> packInstance;
SceneInstance<IAPFashionWeekEmerald> emeraldInstance;

constexpr OfferNames kPackNames{"IAPFashionWeek", "IAPFashionWeek", "Buy_IAPFashionWeek", "IAPFashionWeek"};
constexpr OfferNames kEmeraldNames{"UIFashionWeekIAPEmerald", "FashionWeekIAPEmerald",
                                   "Buy_FashionWeekIAPEmerald", "UIFashionWeekIAPEmerald"};

// Looked up anew on each call and null while there is no data model, so callers must test it.
DataFashionWeek* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->fashionWeek : nullptr;
}

void Style(engine::Text* text, const char* style) {
    if (text)
        if (auto* s = text->gameObject()->GetComponent<TextStyle>()) s->ChangeStyleText(style);
}

// Until the store's prices are loaded the label is a plain buy text. The cells run this again on
// onRefreshPriceIAP, when the real price can replace it.
void WritePrice(engine::Text* text, const std::string& bundle) {
    if (!GameSetting::isLoadIAPDone) return I18nExtension::SetTextI18n(text, "IAP/Buy");
    if (text) text->SetText(GameSetting::getIAPPriceText(bundle));
}

// The number fills the term's placeholder named 0: a sale of 30 passes the pair "0" and "30".
void WriteSale(engine::Text* text, const char* term, int sale) {
    I18nExtension::SetTextI18n(text, term, {{"0", std::to_string(sale)}});
}

// Relies on the order of REWARD_TYPE: each value from HEAD to ACCESSORY counts, both ends
// included, so a type inserted between them becomes an outfit here.
bool IsOutfit(int type) {
    return type >= static_cast<int>(REWARD_TYPE::HEAD) && type <= static_cast<int>(REWARD_TYPE::ACCESSORY);
}

// The screen that holds a cell, found upwards from it.
template <class Screen>
Screen* ScreenOf(engine::GameObject* object) {
    // The object itself is tested before its parents; a cell placed outside its screen gets null.
    for (engine::GameObject* at = object; at; at = at->parent())
        if (auto* screen = at->GetComponent<Screen>()) return screen;
    return nullptr;
}

}  // namespace

// --- The screens ---

void FashionWeekOfferScreen::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, true);
    MapButtonController::HideNaviOverMap();
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

void FashionWeekOfferScreen::UpdateUI() {
    PopWindowsBase::UpdateUI();
    // If UpdateUI runs again on an open screen, the old routine must end first, or two would tick
    // side by side.
    StopCountdown();
    // The first wait is 0, so the time appears without a second's delay. Real-time waits go on
    // even while game time is paused.
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdown(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

void FashionWeekOfferScreen::OnCountdown() {
    const int seconds = DataFashionWeek::GetTimeCountDown();
    if (seconds > 0) {
        if (engine::Text* t = txtTimeCountdown.Get()) t->SetText(GameUtils::GetTimeStringUIMap(seconds));
        return;
    }
    // Stopped before hiding, so no further tick can hide the screen a second time.
    StopCountdown();
    OnHide();
}

// An empty RoutineId means that no countdown runs. Resetting it lets UpdateUI, the last tick and
// OnDestroy each call this without stopping the same routine twice.
void FashionWeekOfferScreen::StopCountdown() {
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
}

void FashionWeekOfferScreen::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void FashionWeekOfferScreen::OnHide() {
    // Cleared before the base hides, so the base has nothing to call. A caller that still needs
    // the callback must move it out first, as the pack cell's buy handler does.
    onHideCallBack = nullptr;
    PopWindowsBase::OnHide(false);
}

void FashionWeekOfferScreen::OnDestroy() {
    // The routine's lambda holds a raw this, so it is stopped before the base tears the screen
    // down.
    StopCountdown();
    PopWindowsBase::OnDestroy();
}

IAPFashionWeek* IAPFashionWeek::Instance() { return packInstance.Get(); }

void IAPFashionWeek::Awake() {
    PopWindowsBase::Awake();
    packInstance.ClaimOrDestroy(this);
}

IAPFashionWeekEmerald* IAPFashionWeekEmerald::Instance() { return emeraldInstance.Get(); }

void IAPFashionWeekEmerald::Awake() {
    PopWindowsBase::Awake();
    emeraldInstance.ClaimOrDestroy(this);
}

void IAPFashionWeekEmerald::Start() {
    FashionWeekOfferScreen::Start();
    LoadMcFashions(true, 8, orderInLayer + 2, "popup");
}

// --- The pack cell ---

void IAPItemFashionWeek::OnEnable() {
    SetButton();
    LoadPack();
    // Listeners last only while the cell is enabled: OnDisable unsubscribes with an equal delegate
    // and clears both buttons, so enabling the cell again does not make one tap count twice.
    EventManager::onRefreshPriceIAP.Subscribe(Delegate<>(this, &IAPItemFashionWeek::RefreshPrice));
    if (engine::Button* b = btnBuy.Get()) b->onClick.Connect([this] { OnClickBtnBuy(); });
    if (engine::Button* b = btnShowtxt.Get()) b->onClick.Connect([this] { OnClickShowText(); });
}

void IAPItemFashionWeek::OnDisable() {
    EventManager::onRefreshPriceIAP.Unsubscribe(Delegate<>(this, &IAPItemFashionWeek::RefreshPrice));
    // Clear drops all listeners of the button, so one attached elsewhere would go with it.
    if (engine::Button* b = btnBuy.Get()) b->onClick.Clear();
    if (engine::Button* b = btnShowtxt.Get()) b->onClick.Clear();
}

// Copies the week's row into the cell, so a finished buy grants the copied values without reading
// the tables again. With no tables, or an index past the last row, the fields keep their earlier
// values.
void IAPItemFashionWeek::LoadPack() {
    const GameConfigManager* tables = GameConfigManager::Instance();
    if (!tables) return;
    const auto& rows = tables->tableFashionWeekIAP.datas;
    // A negative index falls back to row 0. It has to be raised before the cast, which would turn
    // -1 into a huge number.
    const std::size_t at = static_cast<std::size_t>(std::max(0, DataFashionWeek::IDFashionWeek()));
    if (at >= rows.size()) return;
    const ItemDataFashionWeek& row = rows[at];
    if (idPack == 1)
        sale = row.Sale1, price = row.Price1, Rewards = row.RewardsPack1, bundlePack = row.BundlePack1;
    if (idPack == 2)
        sale = row.Sale2, price = row.Price2, Rewards = row.RewardsPack2, bundlePack = row.BundlePack2;
    // The free pack has no product and no price. Its empty bundle does not reach the store,
    // because the buy handler branches off first.
    if (idPack == kFreePack) sale = 0, price = 0, Rewards = row.RewardsPack3, bundlePack.clear();
}

// Pack 1 is open at any ladder value, pack 2 from 1 upwards, and the free pack only at exactly 2.
// So ladder 0 opens pack 1, ladder 1 opens packs 1 and 2, ladder 2 opens all three, and ladder 3
// closes the free pack while the paid ones stay open. Without a store the ladder counts as 0.
void IAPItemFashionWeek::SetButton() {
    DataFashionWeek* store = Store();
    const int ladder = store ? store->SetFashionweekIAP() : 0;
    active_ = idPack == 1 || (idPack == 2 && ladder >= 1) || (idPack == kFreePack && ladder == 2);
    if (engine::Button* b = btnBuy.Get()) {
        b->SetInteractable(active_);
        // The button sprites belong to the screen, not to the cell. With no screen found, or fewer
        // than two sprites, the button keeps its picture.
        if (IAPFashionWeek* screen = ScreenOf<IAPFashionWeek>(gameObject()))
            if (auto* image = b->gameObject()->GetComponent<engine::Image>();
                image && screen->lstbtn.size() >= 2)
                image->SetSprite(screen->lstbtn[active_ ? 1 : 0]);
    }
    game::Show(grSale, active_);
    game::Show(btnShowtxt, !active_);
    game::Show(grLock, !active_);
    Style(txtPrice.Get(), active_ ? "ButtonGreen" : "ButtonGrey");
    if (idPack != kFreePack) return;
    // A claimed free pack is inactive but not locked, so the lock and the hint button that were
    // just shown for it are hidden again.
    if (ladder == kFreePack) {
        game::Show(btnShowtxt, false);
        game::Show(grLock, false);
        I18nExtension::SetTextI18n(txtPrice.Get(), "Event Fashion week/btn_claimed");
    }
    // Overrides the earlier tie to active_: the free pack keeps this tag while it is locked and
    // after it is claimed.
    game::Show(grSale, true);
}

void IAPItemFashionWeek::Start() {
    FillRewards();
    if (idPack == kFreePack) {
        DataFashionWeek* store = Store();
        // SetButton may already have written the claimed text in OnEnable; testing the ladder
        // again here keeps "Free" from replacing it.
        const bool claimed = store && store->SetFashionweekIAP() == kFreePack;
        I18nExtension::SetTextI18n(txtPrice.Get(), claimed ? "Event Fashion week/btn_claimed" : "Free");
        WriteSale(txtSale.Get(), "IAP/name_clothes", sale);
        return;
    }
    WritePrice(txtPrice.Get(), bundlePack);
    WriteSale(txtSale.Get(), "IAP/Sale_off", sale);
}

void IAPItemFashionWeek::RefreshPrice() {
    // The free pack's label is not a price and must survive a price refresh.
    if (idPack != kFreePack) WritePrice(txtPrice.Get(), bundlePack);
}

void IAPItemFashionWeek::FillRewards() {
    // Lines of an earlier fill go first, or the rewards would be listed twice. A handle whose line
    // is already gone is skipped.
    for (auto& line : lines_)
        if (engine::GameObject* o = line.Get()) engine::Destroy(o);
    lines_.clear();
    for (const GameRewardItem& reward : Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        // Coins and gems use one template and holder, the other types the second pair. A reward
        // whose template or holder is missing gets no line but is still granted, since the grant
        // takes the whole Rewards list.
        const bool coinGem = type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM;
        engine::GameObject* prototype = (coinGem ? groupCoinGem : groupBoost).Get();
        engine::GameObject* holder = (coinGem ? groupReward1 : groupReward2).Get();
        if (!prototype || !holder) continue;
        engine::GameObject* line = engine::Instantiate(prototype, holder);
        line->SetActive(true);
        lines_.emplace_back(line);
        if (auto* icon = line->GetComponentInChildren<engine::Image>()) {
            // For an outfit the icon lookup also takes the quantity; for the other types the
            // quantity only appears in the amount text.
            icon->SetSprite(
                IsOutfit(reward.type)
                    ? GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE, 0, reward.quantity)
                    : GameUtils::GetRewardIcon(type, coinGem ? REWARD_SIZE::LARGE : REWARD_SIZE::SMALL));
        }
        if (auto* amount = line->GetComponentInChildren<engine::Text>())
            amount->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
    }
}

void IAPItemFashionWeek::OnClickShowText() {
    Sound(&AudioManager::PlaySoundClickBtn);
    engine::Button* hint = btnShowtxt.Get();
    UIController* ui = UIController::Instance();
    engine::GameObject* lock = grLock.Get();
    // Checked before the button is disabled: only the bubble's callback enables it again, so
    // leaving any later would keep the hint dead.
    if (!hint || !ui || !lock) return;
    hint->SetInteractable(false);
    // The callback holds a handle, because the button may be destroyed before the bubble closes.
    engine::Handle<engine::Button> self(hint);
    ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::TEXT, lock, lock->transform().position(),
                         {0, 30}, {},
                         I18nExtension::GetTextI18n(idPack == kFreePack ? "IAP/Lock2" : "IAP/Lock1"), [self] {
                             if (engine::Button* b = self.Get()) b->SetInteractable(true);
                         });
}

// The free pack is granted at once, a paid pack only from the callback given to
// OfferPurchase::Buy. Both paths take the hide callback out of the screen before the grant,
// because OnHide drops it, and SetPurchasedIAP runs it when the reward popup closes. The exception
// is pack 2 with the ladder at 2: there the callback is dropped and the offer opens again for the
// free pack.
void IAPItemFashionWeek::OnClickBtnBuy() {
    IAPFashionWeek* screen = ScreenOf<IAPFashionWeek>(gameObject());
    if (!active_ || !screen) return;
    engine::Handle<IAPItemFashionWeek> self(this);
    engine::Handle<IAPFashionWeek> owner(screen);
    if (idPack == kFreePack) {
        Sound(&AudioManager::PlaySoundClickBtn);
        std::function<void()> hide = std::move(screen->onHideCallBack);
        // Set to null as well, since a moved-from std::function is left in an unspecified state.
        screen->onHideCallBack = nullptr;
        DataFashionWeek::SetPurchasedIAP(kFreePack, kPackNames.tracking, screen->locationInit, Rewards, 0, "",
                                         std::move(hide));
        // Must follow the grant, which raises the ladder to 3: the redraw then shows the pack as
        // claimed and turns active_ off, so another tap does nothing.
        SetButton();
        screen->OnHide();
        return;
    }
    StoreItemData row;
    row.Bundle = bundlePack;
    const auto typeShow = static_cast<TYPE_POPUP>(screen->typeShow);
    OfferPurchase::Buy(kPackNames, row, typeShow, [self, owner, typeShow] {
        IAPItemFashionWeek* cell = self.Get();
        IAPFashionWeek* shown = owner.Get();
        if (!cell) return;
        std::function<void()> hide;
        // If only the screen is gone by now, the pack is still granted, with an empty location and
        // no hide callback.
        if (shown) hide = std::move(shown->onHideCallBack);
        if (shown) shown->onHideCallBack = nullptr;
        DataFashionWeek::SetPurchasedIAP(cell->idPack, kPackNames.tracking, shown ? shown->locationInit : "",
                                         cell->Rewards, cell->price, cell->bundlePack, std::move(hide));
        OfferPurchase::ReportSuccess(kPackNames, typeShow, cell->bundlePack);
        cell->SetButton();
        if (shown) shown->OnHide();
    });
}

// --- The emerald cell ---

void IAPItemFashionWeekEmerald::OnEnable() {
    const GameConfigManager* tables = GameConfigManager::Instance();
    if (tables && !tables->tableFashionWeekIAPEmerald.datas.empty()) {
        const auto& rows = tables->tableFashionWeekIAPEmerald.datas;
        // The tier follows the sum of prices paid, which each counted purchase raises, so a later
        // enable can pick another row. Tiers count from 1: with three rows, tier 2 gives row 1,
        // tier 5 is held at the last row, 2, and tier 0 at row 0.
        const int tier = TableStore::SpendTier(GameSetting::TotalBuyIAP(), tables->tableStoreType);
        const auto& row =
            rows[static_cast<std::size_t>(std::clamp(tier - 1, 0, static_cast<int>(rows.size()) - 1))];
        if (idPack == 1)
            sale = row.Sale1, price = row.Price1, Rewards = row.RewardPack1, bundlePack = row.BundlePack1;
        if (idPack == 2)
            sale = row.Sale2, price = row.Price2, Rewards = row.RewardPack2, bundlePack = row.BundlePack2;
    }
    EventManager::onRefreshPriceIAP.Subscribe(Delegate<>(this, &IAPItemFashionWeekEmerald::RefreshPrice));
    if (engine::Button* b = btnBuy.Get()) b->onClick.Connect([this] { OnClickBtnBuy(); });
}

void IAPItemFashionWeekEmerald::OnDisable() {
    EventManager::onRefreshPriceIAP.Unsubscribe(Delegate<>(this, &IAPItemFashionWeekEmerald::RefreshPrice));
    if (engine::Button* b = btnBuy.Get()) b->onClick.Clear();
}

void IAPItemFashionWeekEmerald::Start() {
    WritePrice(txtPrice.Get(), bundlePack);
    WriteSale(txtSale.Get(), "IAP/Sale_off", sale);
    // Rewards is a plain emerald count here, not a list as in the pack cell.
    if (engine::Text* t = txtCoinGem.Get()) t->SetText(std::to_string(Rewards));
}

void IAPItemFashionWeekEmerald::RefreshPrice() { WritePrice(txtPrice.Get(), bundlePack); }

// No ladder is checked, so both packs stay open after a buy. Unlike the pack cell, this one leaves
// the hide callback on the screen and passes null to the grant, because the normal close has to
// run it.
void IAPItemFashionWeekEmerald::OnClickBtnBuy() {
    IAPFashionWeekEmerald* screen = ScreenOf<IAPFashionWeekEmerald>(gameObject());
    if (!screen) return;
    engine::Handle<IAPItemFashionWeekEmerald> self(this);
    engine::Handle<IAPFashionWeekEmerald> owner(screen);
    StoreItemData row;
    row.Bundle = bundlePack;
    const auto typeShow = static_cast<TYPE_POPUP>(screen->typeShow);
    OfferPurchase::Buy(kEmeraldNames, row, typeShow, [self, owner, typeShow] {
        IAPItemFashionWeekEmerald* cell = self.Get();
        if (!cell) return;
        IAPFashionWeekEmerald* shown = owner.Get();
        DataFashionWeek::SetPurchasedIAPEmerald(cell->idPack, kEmeraldNames.source,
                                                shown ? shown->locationInit : "", cell->Rewards, cell->price,
                                                cell->bundlePack, nullptr);
        OfferPurchase::ReportSuccess(kEmeraldNames, typeShow, cell->bundlePack);
        // Its close runs the hide callback: back to the event screen, where the emeralds climb the track.
        if (shown) shown->OnClickBtnClose();
    });
}

namespace {
// Static initialisers of different source files run in no fixed order, so the popup types are
// registered explicitly before types that name PopWindowsBase as their base. For the same reason
// FashionWeekOfferScreen comes ahead of the two screens built on it.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::RegisterAbstract<FashionWeekOfferScreen>("FashionWeekOfferScreen")
        .Base<PopWindowsBase>()
        .Field("txtTimeCountdown", &FashionWeekOfferScreen::txtTimeCountdown)
        .Field("txtHeader", &FashionWeekOfferScreen::txtHeader)
        .Field("imgHeader", &FashionWeekOfferScreen::imgHeader)
        .Field("lstText", &FashionWeekOfferScreen::lstText);
    engine::TypeRegistry::Register<IAPFashionWeek>("IAPFashionWeek")
        .Base<FashionWeekOfferScreen>()
        .Field("lstbtn", &IAPFashionWeek::lstbtn);
    engine::TypeRegistry::Register<IAPFashionWeekEmerald>("IAPFashionWeekEmerald")
        .Base<FashionWeekOfferScreen>()
        .Field("imggift", &IAPFashionWeekEmerald::imggift);
    engine::TypeRegistry::Register<IAPItemFashionWeek>("IAPItemFashionWeek")
        .Field("idPack", &IAPItemFashionWeek::idPack)
        .Field("txtSale", &IAPItemFashionWeek::txtSale)
        .Field("txtPrice", &IAPItemFashionWeek::txtPrice)
        .Field("groupCoinGem", &IAPItemFashionWeek::groupCoinGem)
        .Field("groupBoost", &IAPItemFashionWeek::groupBoost)
        .Field("groupReward1", &IAPItemFashionWeek::groupReward1)
        .Field("groupReward2", &IAPItemFashionWeek::groupReward2)
        .Field("grLock", &IAPItemFashionWeek::grLock)
        .Field("grSale", &IAPItemFashionWeek::grSale)
        .Field("btnBuy", &IAPItemFashionWeek::btnBuy)
        .Field("btnShowtxt", &IAPItemFashionWeek::btnShowtxt)
        .Field("sptGift", &IAPItemFashionWeek::sptGift);
    engine::TypeRegistry::Register<IAPItemFashionWeekEmerald>("IAPItemFashionWeekEmerald")
        .Field("idPack", &IAPItemFashionWeekEmerald::idPack)
        .Field("txtSale", &IAPItemFashionWeekEmerald::txtSale)
        .Field("txtCoinGem", &IAPItemFashionWeekEmerald::txtCoinGem)
        .Field("txtPrice", &IAPItemFashionWeekEmerald::txtPrice)
        .Field("btnBuy", &IAPItemFashionWeekEmerald::btnBuy);
    return true;
}();
}  // namespace

}  // namespace game
