/*
 * Prepares the state that the store screen tests start from and gives them short ways to act on it
 * and read it back. Setup clears the global offers, ads and clock, loads the tables and then calls
 * Init; teardown clears the same globals again. A test then adjusts the tables or currencies,
 * opens a popup through the opener, lets a frame run and looks at the cells. Currencies and level
 * are read and written through the shared model, with coins and level taken from the current world
 * map.
 */
#pragma once
// The store-screen test world: the purchasing fixture with the real catalogue and booster table, and
// helpers to open the full store and the shortage stores and read the player's currencies.
#include <functional>
#include <string>
#include <vector>

#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/offers/CyberMondayManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/services/MaxController.h"
#include "game/startup/TimeUtils.h"
#include "game/store/StoreController.h"
#include "game/store/StoreItemBase.h"
#include "game/store/StoreSmallStores.h"
#include "game/store/TableStore.h"
#include "game/upgrade/GameData.h"
#include "tests/game/offers/OfferStates.h"
#include "tests/game/store/StoreTestKit.h"

namespace storescreens {

// A catalogue row with one reward.
inline game::StoreItemData Row(int id, const std::string& name, int type, int quantity, int priceGem = 0) {
    game::StoreItemData row;
    // The single reward goes in twice, as one-entry type and quantity lists and as a reward item,
    // so both must be built from the same values.
    row.Data(id, name, 0, priceGem, "", {type}, {quantity}, 0.99f, 0,
             {game::GameRewardItem::CreateNew(type, quantity, 0)});
    return row;
}

// Base fixture for the store screen tests. A derived SetUp calls this one first and changes table
// rows afterwards.
class StoreScreensTest : public storetest::StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        ResetOffers();
        game::MaxController::Reset();
        game::TimeUtils::ResetSync();
        game::ConnectDB::LoadBoostData();
        // Replaces the whole store table, so a row changed before this point is lost.
        config().tableStore = game::TableStore::LoadLocalCfg(1);
        Init();
    }
    void TearDown() override {
        // The globals are cleared after the base teardown too, so their state does not reach tests
        // that use another fixture.
        StoreTest::TearDown();
        ResetOffers();
        game::MaxController::Reset();
        game::TimeUtils::ResetSync();
    }
    static void ResetOffers() {
        game::GameSetting::Open_Holiday = 0;
        offertest::GreatDealsClosed();
        offertest::PickOneClosed();
    }

    game::GameConfigManager& config() { return *game::GameConfigManager::Instance(); }
    // Opens the full store and runs `fill` on it, as an opener's callback does.
    game::StoreController* OpenStore(const std::function<void(game::StoreController&)>& fill = nullptr) {
        // `fill` is copied into the callback. An empty one is skipped, so calling without an
        // argument just opens the store.
        opener().InitUIStore([fill](game::PopWindowsBase* popup) {
            auto* store = dynamic_cast<game::StoreController*>(popup);
            if (store && fill) fill(*store);
        });
        Frame();
        return game::StoreController::Instance();
    }
    // Dead handles and objects without a store item are left out, so the result can be shorter
    // than the input.
    static std::vector<std::string> Names(const std::vector<engine::Handle<engine::GameObject>>& cells) {
        std::vector<std::string> names;
        for (const auto& cell : cells) {
            engine::GameObject* g = cell.Get();
            if (!g) continue;
            if (auto* item = g->GetComponent<game::StoreItemBase>()) names.push_back(item->data.Name);
        }
        return names;
    }
    int Gems() { return model().currency.CurrentGem(); }
    void Gems(int value) { model().currency.CurrentGem(value); }
    // Coins belong to a world map, so this reads those of the map currently set in IDWorldMap.
    int Coins() { return model().GetDataWorldmap(game::GameSetting::IDWorldMap).CurrentCoin(); }
    void Coins(int value) { model().GetDataWorldmap(game::GameSetting::IDWorldMap).CurrentCoin(value); }
    void Level(int level) { model().GetDataWorldmap(game::GameSetting::IDWorldMap).Level(level); }
    // An object under an inactive parent counts as hidden, and so does a null one. A check that
    // something is not shown therefore also passes when it does not exist.
    static bool Shown(const engine::GameObject* g) { return g && g->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& h) {
        // A game object is asked directly, while a component is asked through the object it sits
        // on. The choice is made at compile time because each type has just one of the two calls.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return h && h->activeInHierarchy();
        else
            return h && h->gameObject()->activeInHierarchy();
    }
    // The marker tells a missing text apart from an empty one.
    static std::string Text(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<none>"; }
};

}  // namespace storescreens
