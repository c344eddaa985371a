/*
 * Drives one wardrobe cell, which stands for one item in one slot. SetData copies the table row,
 * picks the background from the item's state and then the buttons from ownership and the worn id;
 * SetItemFashion adds the icon and relies on the slot number set there. Buying spends gems and
 * records ownership, putting on saves the worn id, and both selecting and putting on end in
 * ClickSelItem, which previews the item on the model and moves the selection frame. Ownership and
 * worn ids live in DataFashion, while FashionController supplies the list of neighbouring cells.
 */
#include "game/profile/fashion/ItemFashion.h"

#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/render/SpriteAtlas.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/core/TableClock.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/profile/FashionController.h"
#include "game/profile/McFashions.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/StoreSmallStores.h"

namespace game {
namespace {

DataFashion* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->fashion : nullptr;
}

void Style(engine::Text* text, const char* style) {
    if (!text) return;
    if (auto* s = text->gameObject()->GetComponent<TextStyle>()) s->ChangeStyleText(style);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// The month's fashion-week item.
int MonthFashionWeekItem() {
    // Gives 0 when the month has no row; an item with a positive id then counts as neither current
    // nor past in SetData.
    const FashionWeek* row = DataFashionWeek::MonthRow();
    return row ? row->IDFashion : 0;
}

// Without a store nothing counts as owned.
bool Owned(int id, int slot) {
    DataFashion* store = Store();
    return store && store->GetFashionData(id, slot).Unlock == 1;
}

// Indexed by slot minus one, in the same order as the caches in AtlasCache. The two lists must
// stay in step, or an atlas would be loaded into another slot's cache.
const char* const kAtlases[] = {"AslatFolder/FashionHair", "AslatFolder/FashionBody",
                                "AslatFolder/FashionShoer", "AslatFolder/FashionAccessory"};
// Needs a slot from 1 to 4, as the index is not checked; SetItemFashion returns early on 0.
GameSetting::Atlas* AtlasCache(int slot) {
    GameSetting::Atlas* caches[] = {&GameSetting::FashionHair, &GameSetting::FashionDresses,
                                    &GameSetting::FashionShoe, &GameSetting::FashionAccessory};
    return caches[slot - 1];
}

}  // namespace

// An override date wins over the device clock. tm_year counts from 1900, so 100 stands for the
// year 2000.
std::pair<int, int> ItemFashion::DeviceDate() {
    if (dateOverride_) return *dateOverride_;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, TableClock::LocalMonth()};
}

std::string ItemFashion::GetTranslation(const std::string& key) {
    return engine::LocalizationManager::GetTranslation("Fashion/" + key);
}

// Values outside 1 to 4 become 0, which SetItemFashion takes as "no slot".
int ItemFashion::ConvertTypeEnumToInt(TYPE_FASHION slot) {
    const int value = static_cast<int>(slot);
    return value >= 1 && value <= 4 ? value : 0;
}

// The highlight has no flag of its own; it is read back from the background picture. Changing
// which sprite sits at index 1 therefore also changes when ClickSelItem offers the bubble.
bool ItemFashion::Highlighted() const {
    const engine::Image* bg = img_Bg.Get();
    return bg && sprBg.size() > 1 && bg->sprite() == sprBg[1];
}

bool ItemFashion::Shows(const engine::Handle<engine::Button>& button) const {
    const engine::Button* b = button.Get();
    return b && b->gameObject()->activeSelf();
}

// An index past the end of sprBg keeps the present background.
void ItemFashion::Background(int index) {
    if (engine::Image* bg = img_Bg.Get(); bg && index < static_cast<int>(sprBg.size()))
        bg->SetSprite(sprBg[static_cast<std::size_t>(index)]);
}

// Gives 0 when there is no store or the slot is unknown.
int ItemFashion::WornId() const {
    DataFashion* store = Store();
    if (!store) return 0;
    switch (_type) {
        case TYPE_FASHION::HEAD:
            return store->currentHead();
        case TYPE_FASHION::BODY:
            return store->currentBody();
        case TYPE_FASHION::SHOES:
            return store->currentShoes();
        case TYPE_FASHION::ACCESSORY:
            return store->currentAccessory();
        default:
            return 0;
    }
}

// The event button only selects the cell, like the item button; btnGo is the one that leads to the
// event's popup.
void ItemFashion::BindButtons() {
    const std::pair<engine::Handle<engine::Button>*, void (ItemFashion::*)()> bindings[] = {
        {&btnBuy, &ItemFashion::ClickBuy},
        {&btnPuton, &ItemFashion::ClickSelect},
        {&btnSelItem, &ItemFashion::ClickSelItem},
        {&btnEvent, &ItemFashion::ClickSelItem},
        {&btnGo, &ItemFashion::LoadShowPopupSSP}};
    for (const auto& [handle, action] : bindings)
        if (engine::Button* b = handle->Get()) {
            // SetData binds on each call, so earlier handlers are removed to keep one action per
            // tap.
            b->onClick.Clear();
            b->onClick.Connect([this, action] { (this->*action)(); });
        }
}

void ItemFashion::SetData(const TableFashion& row, TYPE_FASHION slot) {
    BindButtons();
    iD = row.ID;
    name = row.Name;
    price = row.Price;
    collect = row.Collect;
    IDSeasonPass = row.IDSeasonPass;
    IDEvent = row.IDEvent;
    clan = row.Clan;
    state = row.State;
    monthSSP = row.MonthSSP;
    monthEvent = row.MonthEvent;
    yearEvent = row.Year;
    SetText(txtHeader, GetTranslation(row.KeyI2));
    Style(txtHeader.Get(), "TextBlueUpgrade");
    // The template's strLock serves as the key when the row has none. From here on the field holds
    // the translated text that the bubble shows.
    strLock = GetTranslation(row.KeyI2Lock.empty() ? strLock : row.KeyI2Lock);
    _type = slot;
    intType = ConvertTypeEnumToInt(slot);
    DataFashion* store = Store();
    const ModelFashionData record = store ? store->GetFashionData(iD, intType) : ModelFashionData{};
    // The look of an item whose season or event is running: pink title, remaining time, and
    // background 1, which also enables the bubble through Highlighted.
    auto highlight = [this](int seconds) {
        Background(1);
        Style(txtHeader.Get(), "TextPink");
        SetText(txtTimeCountdown, GameUtils::GetTimeStringUIMap(seconds));
    };
    switch (state) {
        // A free item is granted as soon as it is listed, before SetFashionType below looks at
        // ownership.
        case kFree:
            Background(0);
            if (store) store->AddFashion(iD, intType);
            break;
        case kGems:
            Background(0);
            break;
        // The item id is compared with the current season's id. If that is 12, item 11 gets the
        // plain background, item 12 is highlighted while the season runs, and item 13 keeps the
        // template's background. The current item is hidden altogether while the season pass
        // feature is locked.
        case kSeasonPass: {
            const int season = SeasonPassManager::IDFashion;
            if (iD == season) {
                if (!GameUtils::CheckUnlockFeature(GameSetting::LevelUnlock_SSP)) {
                    gameObject()->SetActive(false);
                } else if (SeasonPassManager::CanShowButton()) {
                    // Ownership alone does not end the highlight; BuyOption must be non-zero as
                    // well.
                    if (record.Unlock == 1 && record.BuyOption != 0)
                        Background(0);
                    else
                        highlight(SeasonPassManager::GetTimeCountDown());
                }
            } else if (iD < season) {
                Background(0);
            }
            break;
        }
        case kFashionWeek: {
            const int week = MonthFashionWeekItem();
            if (iD == week) {
                if (DataFashionWeek::CanShowButton()) {
                    if (record.Unlock == 1 && record.BuyOption != 0)
                        Background(0);
                    else
                        highlight(DataFashionWeek::GetTimeCountDown());
                } else {
                    // The month's item, with the event not running: the cell stays visible only if
                    // the row belongs to this very event and the intro flag is 1.
                    DataModel* model = DataManager::GetDataModel();
                    const bool seen = model && model->fashionWeek.IntroFashionweek() == 1;
                    gameObject()->SetActive(week == IDEvent && seen);
                }
            } else if (iD < week) {
                Background(0);
            }
            break;
        }
        case kNeverListed:
            gameObject()->SetActive(false);
            break;
        default:
            break;
    }
    // Comes last because it reads the id, the slot and any free grant made above.
    SetFashionType();
}

void ItemFashion::Start() { SetItemFashion(); }

// Without a slot there is no atlas to index, so it returns. An item whose id has no sprite in the
// atlas hides its whole cell.
void ItemFashion::SetItemFashion() {
    if (intType == 0) return;
    GameSetting::Atlas& cache = *AtlasCache(intType);
    if (!cache) cache = engine::SpriteAtlas::Load(kAtlases[intType - 1]);
    const std::string key = std::to_string(iD);
    if (!cache->Has(key)) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Image* icon = img_Icon.Get()) {
        icon->SetSprite(cache->GetSprite(key));
        icon->SetNativeSize();
    }
}

void ItemFashion::SetFashionType() { SetFashionItem(WornId()); }

// Ownership is settled first; the worn id matters only for an owned item.
void ItemFashion::SetFashionItem(int currentId) {
    if (Owned(iD, intType))
        ToggleUIState(currentId);
    else
        SetItemAvailable();
}

// Only switches the frame on for the worn item. Taking it off other cells is left to ClickSelItem.
void ItemFashion::ToggleUIState(int currentId) {
    const bool worn = currentId == iD;
    SetUI(worn ? UIState::Chosen : UIState::Puton);
    if (worn) Show(objLineSelect, true);
}

void ItemFashion::SetUI(UIState uiState) {
    Show(img_lock, false);
    SetButtonState(uiState);
}

void ItemFashion::SetButtonState(UIState uiState) {
    Show(btnBuy, false);
    Show(btnEvent, false);
    Show(btnChosen, uiState == UIState::Chosen);
    Show(btnPuton, uiState == UIState::Puton);
}

void ItemFashion::Buy() {
    Show(btnBuy, true);
    Show(btnEvent, false);
    Show(btnChosen, false);
    Show(btnPuton, false);
    SetText(txtPrice, std::to_string(price));
    Show(img_lock, false);
}

// The locked look. Without the button, the cell shows only how the item is obtained, from the
// translated collect key.
void ItemFashion::EventLook(bool withButton) {
    Show(btnBuy, false);
    Show(btnChosen, false);
    Show(btnPuton, false);
    Show(btnEvent, withButton);
    SetText(txtEvent, GetTranslation(collect));
    Show(img_lock, true);
}

// Chooses the look of an item that is not owned. Event items are on sale for gems once their time
// has passed, show the event look while it runs, and otherwise mostly keep the template's look.
void ItemFashion::SetItemAvailable() {
    const auto [year, month] = DeviceDate();
    Show(objLocked, false);
    switch (state) {
        case kFree:
            Show(btnBuy, false);
            Show(btnEvent, false);
            Show(btnChosen, false);
            Show(btnPuton, true);
            Show(img_lock, false);
            return;
        case kSeasonPass: {
            const int season = SeasonPassManager::IDFashion;
            const bool running = SeasonPassManager::CanShowButton();
            // The year is tested before the months because months alone mislead across a new year:
            // an item of month 12 last year would look later than month 1 of this year.
            if (year > yearEvent) return Buy();
            if (iD == season && running) return EventLook(true);
            // On sale when a later season is current, when its own season is no longer running, or
            // when its month has gone by: month 3 is past if the device shows month 5.
            if (season > IDSeasonPass || (IDSeasonPass == season && !running) || monthSSP < month)
                return Buy();
            return;  // a season still to come keeps the template's look
        }
        case kFashionWeek: {
            const int week = MonthFashionWeekItem();
            const bool running = DataFashionWeek::CanShowButton();
            if (year > yearEvent) return Buy();
            if (iD == week && running) return EventLook(true);
            // Nothing changes while the event is still ahead: with event id 20, current id 18,
            // event month 6 and device month 4, the template's look stays. A current id of 21 goes
            // on to the lines below.
            if (week <= IDEvent && (week != IDEvent || running) && monthEvent >= month) return;
            // Catches an event early next year: month 1 is below a device month of 12, which would
            // look past, so the later year keeps it locked instead of putting it on sale.
            if (year < yearEvent) return EventLook(false);
            return Buy();
        }
        default:
            return Buy();
    }
}

// The balance is checked before anything is changed. If it falls short, the missing amount goes to
// the small store popup and the item stays unowned.
void ItemFashion::ClickBuy() {
    Sound(&AudioManager::PlaySoundClickBtn);
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    int shortfall = 0;
    if (!GameUtils::CheckEnoughGem(price, shortfall)) {
        if (UIController* ui = UIController::Instance())
            ui->InitUIStoreSmall([shortfall](PopWindowsBase* shown) {
                if (auto* store = dynamic_cast<StoreSmallController*>(shown)) store->SetData(shortfall);
            });
        if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
            tracking->TrackIAPPopupShow("STORE_Small", static_cast<int>(TYPE_POPUP::CLICK_OPEN), "Fashion");
        return;
    }
    // Sent before the gems are taken, so the reported money is the balance before the purchase.
    ByteBrewTracking::TrackFashion({{"Type", "Click Buy"},
                                    {"ID", std::to_string(iD)},
                                    {"Price", std::to_string(price)},
                                    {"Money", std::to_string(model->currency.CurrentGem())}});
    model->fashion.AddFashion(iD, intType);
    // A bought item is offered for wearing, not put on; that takes a separate tap, handled by
    // ClickSelect.
    SetUI(UIState::Puton);
    model->fashion.CoutItem(iD, intType);
    model->currency.MinusGem(price, "BuyFashion", "BuyFashion", true);
    if (FashionController* wardrobe = FashionController::Instance()) {
        const engine::Image* icon = img_Icon.Get();
        const engine::Text* title = txtHeader.Get();
        // The table name stands in only when the cell has no title text.
        wardrobe->ShowItemBuyDone(icon ? icon->sprite() : engine::Sprite{}, title ? title->text() : name);
    }
}

// The worn id doubles as an index into the list, so the cell of item n has to sit at position n.
// An id outside the list skips the step that returns the old cell to its "put on" look.
void ItemFashion::ChangeFashion(int currentId, int unlock, std::vector<engine::Handle<ItemFashion>>& list) {
    if (unlock != 1) return;
    if (currentId >= 0 && currentId < static_cast<int>(list.size()))
        if (ItemFashion* worn = list[static_cast<std::size_t>(currentId)].Get()) worn->SetUI(UIState::Puton);
    if (currentId == iD) return;
    SetUI(UIState::Chosen);
    GameUtils::SendProfile();
}

void ItemFashion::ClickSelect() {
    Sound(&AudioManager::PlaySoundClickBtn);
    DataFashion* store = Store();
    FashionController* wardrobe = FashionController::Instance();
    if (!store) return;
    const ModelFashionData record = store->GetFashionData(iD, intType);
    // Only an owned item is worn: a stored id without its record would dress the nurse for nothing.
    if (record.Unlock != 1) return;
    // Gives the reference parameter something to bind to when there is no wardrobe; being empty,
    // it fails every index test in ChangeFashion.
    static std::vector<engine::Handle<ItemFashion>> none;
    // Must run before the switch below, while WornId still returns the item being taken off.
    ChangeFashion(WornId(), record.Unlock, wardrobe ? wardrobe->List(_type) : none);
    switch (_type) {
        case TYPE_FASHION::HEAD:
            store->currentHead(iD);
            break;
        case TYPE_FASHION::BODY:
            store->currentBody(iD);
            break;
        case TYPE_FASHION::SHOES:
            store->currentShoes(iD);
            break;
        case TYPE_FASHION::ACCESSORY:
            store->currentAccessory(iD);
            break;
        default:
            break;
    }
    // Shoes use their own pose; the other slots share one.
    if (wardrobe) wardrobe->PlayPose(_type == TYPE_FASHION::SHOES ? "pose2" : "pose1");
    ClickSelItem();
    ByteBrewTracking::TrackFashion({{"Type", "Click Puton"}, {"ID", std::to_string(iD)}});
}

// Previews the item on the model without saving it as worn, so an item that is not owned can be
// tried on too.
void ItemFashion::ClickSelItem() {
    Sound(&AudioManager::PlaySoundClickBtn);
    UIController* ui = UIController::Instance();
    if (McFashions* model = ui ? ui->_McFashions.Get() : nullptr) {
        switch (_type) {
            case TYPE_FASHION::HEAD:
                model->HeadSkin(iD);
                break;
            case TYPE_FASHION::BODY:
                model->BodySkin(iD);
                break;
            case TYPE_FASHION::SHOES:
                model->ShoesSkin(iD);
                break;
            case TYPE_FASHION::ACCESSORY:
                model->AccessorySkin(iD);
                break;
            default:
                break;
        }
    }
    FashionController* wardrobe = FashionController::Instance();
    if (!wardrobe) return;
    auto& list = wardrobe->List(_type);
    // Frames visible on screen are cleared, this cell's own included. A second tap on a visible
    // cell therefore switches its frame on again and replays the effect.
    for (auto& cell : list)
        if (ItemFashion* c = cell.Get(); c && c->objLineSelect && c->objLineSelect->activeInHierarchy())
            c->objLineSelect->SetActive(false);
    engine::GameObject* frame = objLineSelect.Get();
    // A frame switched on under a hidden parent stays as it is.
    if (frame && frame->activeSelf()) return;
    if (frame) frame->SetActive(true);
    Sound(&AudioManager::Sound_BlingSound);
    // The cell's previous effect is removed before the next appears, so quick taps do not stack
    // them.
    if (engine::GameObject* running = _insEffect.Get()) engine::Destroy(running);
    _insEffect = wardrobe->SpawnSelectEffect();
    if (_insEffect) StartRoutine(DestroyEffectLater(_insEffect));
    // Items outside the season pass and fashion week have no lock hint, so selecting one closes
    // the bubbles of the whole list.
    if (state != kSeasonPass && state != kFashionWeek) {
        for (auto& cell : list)
            if (ItemFashion* c = cell.Get()) c->ResetBubble();
        return;
    }
    // The hint belongs to a highlighted item with lock text; each further tap toggles it.
    if (!Highlighted() || strLock.empty()) return;
    if (objBubble && objBubble->activeSelf())
        PLayAniHidebbfs();
    else
        PlayAniShowbbfs(strLock);
}

// The effect may already be gone after the four seconds, because a new tap destroys it early, so
// the handle is tested again after the wait.
engine::Routine ItemFashion::DestroyEffectLater(engine::Handle<engine::GameObject> effect) {
    co_await engine::WaitForSeconds(4);
    if (engine::GameObject* e = effect.Get()) engine::Destroy(e);
}

void ItemFashion::PlayAniShowbbfs(const std::string& text) {
    SetText(txtBubble, text);
    Show(objBubble, true);
}

// Without the cell animation the bubble is hidden at once, as the animation's end would.
void ItemFashion::PLayAniHidebbfs() { EventAniHidebbfs(); }

void ItemFashion::EventAniHidebbfs() { Show(objBubble, false); }

void ItemFashion::ResetBubble() { Show(objBubble, false); }

// Closes the wardrobe, then opens the popup where the item is obtained. For fashion week, the body
// slot leads to the purchase popup and the other slots to the event popup; an item in any other
// state only closes the wardrobe.
void ItemFashion::LoadShowPopupSSP() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (FashionController* wardrobe = FashionController::Instance()) wardrobe->Close();
    UIController* ui = UIController::Instance();
    if (!ui) return;
    if (state == kFashionWeek) {
        if (_type == TYPE_FASHION::BODY)
            ui->InitUIFashionWeekIAP();
        else
            ui->InitUIFashionWeek();
    } else if (state == kSeasonPass) {
        ui->InitUISeasonPass();
    }
}

namespace {
// Registers the cell's template fields when this constant is initialised. strLock is among them,
// which is how SetData can find a fallback key in it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ItemFashion>("ItemFashion")
        .Field("txtPrice", &ItemFashion::txtPrice)
        .Field("txtEvent", &ItemFashion::txtEvent)
        .Field("txtHeader", &ItemFashion::txtHeader)
        .Field("txtTimeCountdown", &ItemFashion::txtTimeCountdown)
        .Field("txtBubble", &ItemFashion::txtBubble)
        .Field("img_Icon", &ItemFashion::img_Icon)
        .Field("img_lock", &ItemFashion::img_lock)
        .Field("img_Bg", &ItemFashion::img_Bg)
        .Field("btnBuy", &ItemFashion::btnBuy)
        .Field("btnEvent", &ItemFashion::btnEvent)
        .Field("btnChosen", &ItemFashion::btnChosen)
        .Field("btnPuton", &ItemFashion::btnPuton)
        .Field("btnSelItem", &ItemFashion::btnSelItem)
        .Field("btnGo", &ItemFashion::btnGo)
        .Field("objLocked", &ItemFashion::objLocked)
        .Field("objLineSelect", &ItemFashion::objLineSelect)
        .Field("objBubble", &ItemFashion::objBubble)
        .Field("sprBg", &ItemFashion::sprBg)
        .Field("strLock", &ItemFashion::strLock);
    return true;
}();
}  // namespace

}  // namespace game
