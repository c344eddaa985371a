/*
 * Drives a buy button that lets gems stand in for missing coins. SetUI picks one of three states:
 * enough coins, enough gems for the gap, or a way to the store. Each state sets its own labels and
 * binds its own click through Bind, which replaces the one before. GemPrice turns the gap into
 * gems, and GoToStore swaps the small out-of-coins store for the full one.
 */
#include "game/store/CoinConvert.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/store/StoreController.h"
#include "game/store/StoreItemBase.h"
#include "game/store/StoreSmallStores.h"
#include "game/upgrade/UpgradeController.h"

namespace game {
namespace {

// A missing controller and a hidden screen both count as closed; it only decides whether the
// upgrade events are sent.
bool UpgradeScreenOpen() {
    UIController* ui = UIController::Instance();
    UpgradeController* upgrade = ui ? ui->upgradeController.Get() : nullptr;
    return upgrade && upgrade->gameObject()->activeInHierarchy();
}

void CloseOutOfCoinsStore() {
    if (StoreAISmallController* store = StoreAISmallController::Instance()) store->OnHide(true);
}

}  // namespace

int CoinConvert::GemPrice(int missingCoins, int coinsPerGem) {
    if (missingCoins <= 0) return 0;
    if (coinsPerGem < 1) {
        engine::Log::Warning("store", "convert_GemToCoin is not a positive number: one gem per coin");
        return missingCoins;
    }
    // At 100 coins per gem, 30 missing coins give 0.3 and cost 1 gem, so a real gap is never free.
    // 250 gives 2.5 and costs 2, while 350 gives 3.5 and costs 4.
    const float q = static_cast<float>(missingCoins) / static_cast<float>(coinsPerGem);
    if (q < 1) return 1;
    return static_cast<int>(std::nearbyint(q));  // the default rounding mode: halves to even
}

int CoinConvert::GemPrice(int missingCoins) {
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a config the rate is 0, which the other overload turns into one gem per coin.
    return GemPrice(missingCoins, config ? config->tableGameConfig.convert_GemToCoin : 0);
}

void CoinConvert::GoToStore(bool gemTab) {
    ClickSound();
    StoreAISmallController* small = StoreAISmallController::Instance();
    std::function<void()> hide;
    // Takes the callback out before OnHide below, so the small store closes without it. The full
    // store receives it instead, wrapped as a std::function<void()> even when empty.
    if (small) hide = std::exchange(small->onHideCallBack, nullptr);
    if (UIController* ui = UIController::Instance())
        ui->InitUIStore(
            [gemTab](PopWindowsBase* popup) {
                auto* store = dynamic_cast<StoreController*>(popup);
                if (!store) return;
                store->locationShow = "Click_ShopGem";
                store->typeShow = TYPE_POPUP::CLICK_OPEN;
                store->UpdateUIFull(true);
                if (gemTab) {
                    // The tab is chosen after UpdateUIFull, so the refresh cannot undo it.
                    store->SetUITabs(1);
                    store->isShowFull = true;
                }
            },
            std::any(hide));
    if (small) small->OnHide(true);
}

void CoinConvert::Bind(std::function<void()> onClick) {
    if (engine::Button* button = btnConvert.Get()) {
        // Cleared first because SetUI may run many times on one button, and a leftover click would
        // charge twice.
        button->onClick.Clear();
        button->onClick.Connect(std::move(onClick));
    }
}

void CoinConvert::SetUI(int insufficientCurrency, std::function<void()> action, int currentPrice) {
    if (engine::Button* button = btnConvert.Get()) button->onClick.Clear();
    game::Show(btnConvert, true);
    // Nothing is missing, so the full price is paid in coins. The callback copies action and the
    // price, as it runs long after SetUI has returned.
    if (insufficientCurrency < 1) {
        game::Show(grUpgrade, true);
        game::Show(grPriceGem, false);
        game::Show(txtContent, false);
        SetLabel(txtCurrency, std::to_string(currentPrice));
        Bind([action, currentPrice] {
            ClickSound();
            if (action) action();
            if (DataManager* dm = DataManager::GetInstance())
                dm->MinusWorldmapCoin(GameSetting::IDWorldMap, currentPrice, "Convert", "ConvertGemToCoin",
                                      true);
            CloseOutOfCoinsStore();
            if (UpgradeScreenOpen()) MyFirebaseTracking::CustomEventTracking("ConvertGemUpgrade", {});
        });
        return;
    }
    game::Show(grUpgrade, false);
    game::Show(grPriceGem, true);
    game::Show(txtContent, true);
    // Needed when the button is reused, since the go-to-store state hides this icon.
    game::Show(imgGem, true);
    SetLabel(txtCurrency, std::to_string(insufficientCurrency));
    const int gems = GemPrice(insufficientCurrency);
    SetLabel(txtGemConvert, std::to_string(gems));
    // The state is chosen here and not on the click, so SetUI has to be called again when the gem
    // balance changes.
    if (GameUtils::CheckEnoughGem(gems)) {
        Bind([action, gems] {
            ClickSound();
            if (action) action();
            DataManager* dm = DataManager::GetInstance();
            if (dm) {
                // All held coins are taken, because the gems pay only for the gap. With a price of
                // 500 and 300 held, 200 are missing: the 300 coins go, and at 100 coins per gem 2
                // gems cover the rest.
                const int held = dm->GetWorldmapCoin(GameSetting::IDWorldMap);
                dm->MinusWorldmapCoin(GameSetting::IDWorldMap, held, "Convert", "ConvertGemToCoin", true);
            }
            if (DataModel* model = DataManager::GetDataModel())
                model->currency.MinusGem(gems, "Convert", "ConvertGemToCoin", true);
            CloseOutOfCoinsStore();
            if (UpgradeScreenOpen()) MyFirebaseTracking::CustomEventTracking("ConvertGemUpgrade", {});
        });
        return;
    }
    game::Show(txtContent, true);
    game::Show(imgGem, false);
    // Replaces the gem price written above with the store prompt.
    I18nExtension::SetTextI18n(txtGemConvert.Get(), "Go_to_store");
    Bind([] {
        // Read before GoToStore opens and closes popups, so the event reflects the screen the
        // player clicked on.
        const bool upgrade = UpgradeScreenOpen();
        GoToStore(true);
        if (upgrade) MyFirebaseTracking::CustomEventTracking("ClickGotoShop_Upgrade", {});
    });
}

namespace {
// Runs during static initialisation and ties each field name to its member.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<CoinConvert>("CoinConvert")
        .Field("txtCurrency", &CoinConvert::txtCurrency)
        .Field("txtContent", &CoinConvert::txtContent)
        .Field("txtGemConvert", &CoinConvert::txtGemConvert)
        .Field("btnConvert", &CoinConvert::btnConvert)
        .Field("imgGem", &CoinConvert::imgGem)
        .Field("grPriceGem", &CoinConvert::grPriceGem)
        .Field("grUpgrade", &CoinConvert::grUpgrade);
    return true;
}();
}  // namespace

}  // namespace game
