// The full store's cells: which catalogue rows become cells and in which order, the boost tab, the
// pop-in of the cells and the rows re-read after the first real-money purchase.
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/UIUtils.h"
#include "game/offers/CyberMondayManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/store/AnimItemStore.h"
#include "game/store/StoreBigItemController.h"
#include "game/store/StoreBoostItem.h"
#include "game/store/StoreController.h"
#include "game/store/StoreFreeGemItem.h"
#include "game/store/StoreHeartItemController.h"
#include "game/store/StoreSmallItemController.h"
#include "game/store/TableStore.h"

namespace game {

namespace {

using Kind = StoreItemBase::STORE_ITEM_TYPE;
constexpr const char* kCategory = "store";

// Null until the configuration manager exists; callers then leave out the catalogue cells.
TableStore* Catalogue() {
    GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableStore : nullptr;
}

// The pointer leads into the given list and is good only until that list is reloaded, so the
// caller copies the row at once. With duplicate ids the first one wins.
const StoreItemData* RowById(const std::vector<StoreItemData>& rows, int id) {
    for (const StoreItemData& row : rows)
        if (row.ID == id) return &row;
    return nullptr;
}

// The great-deals card: the tier's shop pack when its layout is not 0, else the offer's default pack.
StoreItemData GreatDealsData() {
    // Starts from the default and is replaced only when the catalogue, the tier row and a pack
    // with that id are all found, so a missing pack still yields a usable card.
    StoreItemData row = GreatDealsManager::data();
    const TableGreatDealsItem* ab = GreatDealsManager::TierRow();
    if (const TableStore* table = Catalogue(); table && ab && ab->TypeUI != 0)
        if (const StoreItemData* shop = RowById(table->GreatDeals, ab->IDPackShop)) row = *shop;
    return row;
}

}  // namespace

// Empties all three lists, so it must run before either view is built; otherwise old cells would
// remain beside the new ones.
void StoreController::ClearCells() {
    for (auto* list : {&listBigItem, &listSmallItem, &listHeartItem}) {
        // A handle whose object is already gone gives null and is skipped.
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (engine::GameObject* g = it->Get()) engine::Destroy(g);
        list->clear();
    }
}

engine::GameObject* StoreController::MakeCell(const std::string& prefab, engine::GameObject* parent,
                                              std::vector<engine::Handle<engine::GameObject>>& list) {
    // Without a section to hold it, the cell goes directly under the store.
    if (!parent) parent = gameObject();
    engine::GameObject* cell = engine::Templates::Instantiate(prefab, parent);
    if (!cell) {
        // A missing template costs one cell, not the whole store: callers test for null and carry
        // on with the next row.
        engine::Log::Error(kCategory, "store cell template missing: " + prefab);
        return nullptr;
    }
    cell->SetActive(true);
    UIUtils::Reset(cell->transform());
    // Recorded before the caller looks for its component, so ClearCells removes the cell even if
    // that lookup fails.
    list.emplace_back(cell);
    return cell;
}

void StoreController::AddBigCell(const StoreItemData& row) {
    engine::Log::Info(kCategory, "store card: " + row.Name);
    if (engine::GameObject* cell = MakeCell(prefabBigItem, groupPack.Get(), listBigItem))
        if (auto* card = cell->GetComponent<StoreBigItemController>()) card->Init(row, Kind::PACK);
}

void StoreController::AddSmallCell(const StoreItemData& row, int itemType, engine::GameObject* parent) {
    if (engine::GameObject* cell = MakeCell(prefabSmallItem, parent, listSmallItem))
        if (auto* small = cell->GetComponent<StoreSmallItemController>())
            small->Init(row, static_cast<Kind>(itemType));
}

// Rebuilds the full view from nothing. Creation order is display order within a section, and
// offers go in before packs, which also makes an offer the first big cell that ScrollToGem aims
// for. Highlighting a tab is left to the caller.
void StoreController::UpdateUIFull(bool ischeckAni) {
    isShowFull = true;
    ClearCells();
    numPack = 0;
    game::Show(groupBoost, false);
    InitOfferItems();
    if (TableStore* table = Catalogue()) {
        for (const StoreItemData& row : table->Pack) AddBigCell(row);
        game::Show(groupGem, true);
        for (const StoreItemData& row : table->Gem)
            AddSmallCell(row, static_cast<int>(Kind::GEM), groupGem.Get());
        game::Show(groupCoin, true);
        for (const StoreItemData& row : table->Coin)
            AddSmallCell(row, static_cast<int>(Kind::COIN), groupCoin.Get());
    }
    InitHeartItem();
    ScrollToStart();
    if (ischeckAni) PlayShowPopupAnimation();
}

void StoreController::InitOfferItems() {
    game::Show(groupPack, true);
    const GameConfigManager* config = GameConfigManager::Instance();
    // With no configuration this is an empty list, so the size test below fails and index 1 is not
    // read. Binding the result to a const reference keeps the temporary alive until the function
    // ends.
    const auto& holidays = config ? config->tableOfferHoliday.datas : std::vector<OfferHolidayItemData>{};
    if (CyberMondayManager::CanShowButton() && holidays.size() > 1 && holidays[1].ShowStoreShop == 1) {
        ++numPack;
        AddBigCell(CyberMondayManager::data);
    }
    if (GreatDealsManager::CanShowButton()) {
        ++numPack;
        AddBigCell(GreatDealsData());
    }
    if (NewBeginningManager::CanShowButton()) {
        ++numPack;
        // These two exclude each other: the starter pack is considered only while the
        // new-beginning offer cannot be shown. Together they add at most 1 to numPack.
        AddBigCell(NewBeginningManager::data);
    } else if (StarterPackManager::CanShowButton()) {
        ++numPack;
        AddBigCell(StarterPackManager::data);
    }
    // The special offer gives way only when all three places above are taken: two cards leave
    // numPack at 2 and it still appears, three make it 3 and it does not. The last offer has no
    // such limit.
    if (SpecialOfferManager::CanShowButton() && numPack <= 2) AddBigCell(SpecialOfferManager::data);
    if (PickOneOfferManager::CanShowButton()) AddBigCell(PickOneOfferManager::data);
}

void StoreController::InitHeartItem() {
    game::Show(groupHeart, true);
    TableStore* table = Catalogue();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!table || !config) return;
    // This switch picks between two layouts: ordinary heart cells followed by free-gem cells, or
    // larger heart cells alone in a single column.
    const bool freeGem = config->tableGameConfig.ShowFreeGem == 1;
    engine::GameObject* parent = groupHeart.Get();
    for (const StoreItemData& row : table->Heart) {
        if (!freeGem && parent)
            if (auto* grid = parent->GetComponent<engine::GridLayoutGroup>()) {
                // The settings are the same for each row, so repeating them changes nothing; with
                // no heart rows the grid keeps the template's values.
                grid->constraint = engine::GridConstraint::FixedColumnCount;
                grid->constraintCount = 1;
                grid->cellSize = {428, 1016};
                grid->padding.left = 40;
            }
        engine::GameObject* cell =
            MakeCell(freeGem ? prefabHearItem : prefabHearBigItem, parent, listHeartItem);
        if (auto* heart = cell ? cell->GetComponent<StoreHeartItemController>() : nullptr) heart->Init(row);
    }
    if (!freeGem) return;
    for (const StoreItemData& row : table->FreeGem) {
        engine::GameObject* cell = MakeCell(prefabFreeItem, parent, listHeartItem);
        if (auto* gem = cell ? cell->GetComponent<StoreFreeGemItem>() : nullptr) gem->Init(row);
    }
}

void StoreController::OpenTabBoost() {
    // Nothing to rebuild, but the tap that led here has already raised isPlayAnim, so it must be
    // lowered before leaving.
    if (idCurrentTab == 2) {
        isPlayAnim = false;
        return;
    }
    game::Show(objFP, false);
    if (engine::GameObject* content = objcontent.Get())
        engine::RectTransform::Of(content)->SetAnchoredPosition({0, 0});
    // Tells the next coin or gem tap that the full view is gone and must be built instead of
    // scrolled.
    isShowFull = false;
    SetUITabs(2);
    for (auto* group : {&groupCoin, &groupGem, &groupPack, &groupHeart}) game::Show(*group, false);
    game::Show(groupBoost, true);
    // Raised here as well, because openers can call this method without going through a tab tap.
    isPlayAnim = true;
    InitBoostItems();
    ScrollToStart();
    if (isPlayAnim) PlayShowPopupAnimation();
}

void StoreController::InitBoostItems() {
    ClearCells();
    const int count = ConnectDB::dictBooster.Count();
    // The dictionary is not relied on for order, so it is searched once per position. With three
    // boosters, positions 1, 2 and 3 are looked up in turn. A row outside 1 to count gets no cell,
    // and rows sharing a position each get one.
    for (int pos = 1; pos <= count; ++pos)
        for (const auto& [key, row] : ConnectDB::dictBooster) {
            if (row.Pos != pos) continue;
            // Kept with the small cells, so clearing and the pop-in cover boosters with no list of
            // their own.
            engine::GameObject* cell = MakeCell(prefabBoostItem, groupBoost.Get(), listSmallItem);
            if (auto* boost = cell ? cell->GetComponent<StoreBoostItem>() : nullptr) boost->Init(row);
        }
}

void StoreController::ScrollToStart() {
    if (engine::ScrollRect* view = scrollRect.Get()) {
        view->StopMovement();
        view->SetHorizontalNormalizedPosition(0);
    }
}

// Big cells start one by one, 0.05 seconds apart, and the others in pairs. With two big and four
// small cells the delays are 0.05 and 0.10, then 0.15 twice and 0.20 twice. Cells without the
// animation component still use up their step, so the rhythm holds.
void StoreController::PlayShowPopupAnimation() {
    twen1.Kill();
    twen2.Kill();
    float delay = 0.05f;
    for (const auto& cell : listBigItem) {
        if (AnimItemStore* anim = AnimItemStore::On(cell.Get())) anim->Animation(delay, 0.1f, 0.4f, 1.05f, 1);
        delay += 0.05f;
    }
    // Counts across both lists, so an odd number of small cells pairs the last one with the first
    // heart cell.
    int paired = 0;
    for (const auto* list : {&listSmallItem, &listHeartItem})
        for (const auto& cell : *list) {
            if (AnimItemStore* anim = AnimItemStore::On(cell.Get()))
                anim->Animation(delay, 0.1f, 0.4f, 1.05f, 1);
            if (++paired % 2 == 0) delay += 0.05f;
        }
    if (IsRoutineRunning(popIn_)) StopRoutine(popIn_);
    // Half a second past the final delay: in the example above delay ends at 0.25, so isPlayAnim
    // falls after 0.75 seconds. An earlier wait is stopped first, or it would lower the flag in
    // the middle of this pop-in.
    popIn_ = StartRoutine(EndPopIn(delay + 0.5f));
}

engine::Routine StoreController::EndPopIn(float wait) {
    co_await engine::WaitForSeconds(wait);
    isPlayAnim = false;
}

// Refreshes the existing cells in place instead of rebuilding them, so the scroll position and the
// set of cells stay as they are. Each cell finds its new row by name.
void StoreController::ReloadFirstPurchase(EventName, std::any) {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return;
    config->tableStore = TableStore::LoadLocalCfg();
    const TableStore& table = config->tableStore;
    for (const auto& handle : listBigItem) {
        engine::GameObject* cell = handle.Get();
        auto* card = cell ? cell->GetComponent<StoreBigItemController>() : nullptr;
        if (!card) continue;
        // A copy, so Init is not handed a reference to the very data held by the card.
        StoreItemData row = card->data;
        // Refers into row and changes with it; that is harmless here because a row is replaced
        // only by one chosen for this card, and in the pack search the names are equal.
        const std::string& name = row.Name;
        if (name == "GreatDeals") {
            row = GreatDealsData();
        } else if (name == "CyberMonday") {
            row = CyberMondayManager::data;
        } else if (name == "StartingPack") {
            row = StarterPackManager::data;
        } else if (name == "SpecialOffer") {
            row = SpecialOfferManager::data;
        } else if (name == "PickOne") {
            row = PickOneOfferManager::data;
        } else if (name == "NewBeginning") {
            row = NewBeginningManager::data;
        } else {
            // Without a match the card is initialised again with its old row; with several, the
            // last one wins.
            for (const StoreItemData& pack : table.Pack)
                if (pack.Name == name) row = pack;
        }
        card->Init(row, card->itemType);
    }
    for (const auto& handle : listSmallItem) {
        engine::GameObject* cell = handle.Get();
        // Booster cells share this list while the boost tab is open; a cell without this component
        // is passed over.
        auto* small = cell ? cell->GetComponent<StoreSmallItemController>() : nullptr;
        if (!small) continue;
        StoreItemData row = small->data;
        for (const auto* list : {&table.Coin, &table.Gem})
            for (const StoreItemData& candidate : *list)
                if (candidate.Name == small->data.Name) row = candidate;
        small->Init(row, small->itemType);
    }
}

}  // namespace game
