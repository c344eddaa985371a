/*
 * Fills a popup for one shortage at a time and settles it in gems. SetUIAndData must come first:
 * it stores the request and gemPrice, shows one of the convert, store and OK buttons, and hands
 * the convert click to BindConvert. That click reaches Convert, which runs the stored action and
 * then takes the held money and the gems. The store and OK buttons are wired separately in
 * InitButtonEvents. Each click handler ends by hiding the popup.
 */
#include "game/store/ConvertController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/CoinConvert.h"
#include "game/store/IAPController.h"
#include "game/store/StoreController.h"
#include "game/store/StoreItemBase.h"
#include "game/store/StoreItemData.h"

namespace game {
namespace {}  // namespace

void ConvertController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void ConvertController::OnDestroy() { PopWindowsBase::OnDestroy(); }

// Thai counts here too. The names must match the localization manager's exactly, including case;
// SetUIAndData uses the result to pick one of its two dollar texts.
bool ConvertController::CheckLanguageCJK() {
    const std::string& language = engine::LocalizationManager::CurrentLanguage();
    return language == "Chinese" || language == "Korean" || language == "Japanese" || language == "Thai";
}

// Used when the gems fall short: hiding the convert button also puts a click bound by an earlier
// SetUIAndData out of reach.
void ConvertController::ShowStoreOnly() {
    game::Show(btnConvert, false);
    game::Show(btnOK, false);
    game::Show(btnStore, true);
}

void ConvertController::SetUIAndData(int type, int missing, std::function<void()> action, bool atShop) {
    insufficientType = type;
    insufficientCurrency = missing;
    onConvert = std::move(action);
    showAtShop = atShop;
    if (engine::Image* gem = imgGem.Get())
        gem->SetSprite(GameUtils::GetRewardIcon(REWARD_TYPE::GEM, REWARD_SIZE::SMALL));
    // The flag keeps a second SetUIAndData from showing the top bar again, because UpdateTopbar
    // restores it once.
    if (!pushedTopbar_ && type == static_cast<int>(INSUFFICIENT_TYPE::USD))
        TopbarManager::ShowTopbarUsdGem(true, true, true);
    else if (!pushedTopbar_)
        TopbarManager::ShowTopbarCoinGem(true, true, true);
    pushedTopbar_ = true;
    if (type == static_cast<int>(INSUFFICIENT_TYPE::USD)) {
        game::Show(objGroup1, false);
        game::Show(objGroup2, true);
        SetLabel(txtCurrency2, "<color=red>" + std::to_string(missing) + "</color>");
        const engine::TermParams amount{{"0", std::to_string(missing)}};
        I18nExtension::SetTextI18n(txtContent2.Get(), "Insufficient_content4", amount);
        I18nExtension::SetTextI18n(txtContent3.Get(), "Insufficient_content4", amount);
        // Both texts hold the same term and amount; exactly one is shown, by language.
        game::Show(txtContent3, CheckLanguageCJK());
        game::Show(txtContent2, !CheckLanguageCJK());
        gemPrice = missing;  // one gem per dollar
        if (!GameUtils::CheckEnoughGem(gemPrice)) return ShowStoreOnly();
        game::Show(btnStore, false);
        game::Show(btnOK, false);
        game::Show(btnConvert, true);
        SetLabel(txtGem, std::to_string(gemPrice));
        return BindConvert(true);
    }
    I18nExtension::SetTextI18n(txtHeader.Get(), "Out_of_coin");
    if (type == static_cast<int>(INSUFFICIENT_TYPE::COIN)) {
        SetLabel(txtCurrency, std::to_string(missing));
        gemPrice = CoinConvert::GemPrice(missing);
        if (!GameUtils::CheckEnoughGem(gemPrice)) return ShowStoreOnly();
        game::Show(txtContent, false);
        game::Show(btnStore, false);
        game::Show(btnOK, false);
        game::Show(btnConvert, true);
        game::Show(imgGem, true);
        SetLabel(txtGem, std::to_string(gemPrice));
        return BindConvert(false);
    }
    // Reached for a type that is neither USD nor COIN. Nothing can be converted, so the price is
    // zeroed and atShop picks the one button: OK, which scrolls an existing store to its gems, or
    // the store button, which opens the store.
    gemPrice = 0;
    game::Show(txtContent, false);
    game::Show(btnConvert, false);
    game::Show(btnOK, atShop);
    game::Show(btnStore, !atShop);
}

void ConvertController::BindConvert(bool dollars) {
    if (engine::Button* convert = btnConvert.Get()) {
        // Clearing first leaves one handler however often SetUIAndData runs; otherwise a single
        // click would run Convert, and take the gems, several times.
        convert->onClick.Clear();
        convert->onClick.Connect([this, dollars] { Convert(dollars); });
    }
}

void ConvertController::Convert(bool dollars) {
    ClickSound();
    if (onConvert) onConvert();
    DataManager* dm = DataManager::GetInstance();
    DataModel* model = DataManager::GetDataModel();
    if (dm && model) {
        // The balance is read after the action has run, so what goes is everything held at that
        // point, not the missing amount. With 300 coins left and a gemPrice of 4, the coins drop
        // by 300 and the gems by 4.
        if (dollars)
            model->currency.MinusUSD(model->currency.CurrentUSD(), true);
        else
            dm->MinusWorldmapCoin(GameSetting::IDWorldMap, dm->GetWorldmapCoin(GameSetting::IDWorldMap),
                                  "Convert", "ConvertGemToCoin", true);
        model->currency.MinusGem(gemPrice, "Convert", dollars ? "ConvertGemToUSD" : "ConvertGemToCoin", true);
    }
    OnHide(true);
}

void ConvertController::OnClickBtnStore() {
    ClickSound();
    // The callback captures nothing of this popup, so it does not depend on the popup outliving
    // OnHide below.
    if (UIController* ui = UIController::Instance())
        ui->InitUIStore([](PopWindowsBase* popup) {
            if (auto* store = dynamic_cast<StoreController*>(popup)) {
                store->locationShow = "Click_Convert";
                store->typeShow = TYPE_POPUP::CLICK_OPEN;
                store->OpenStoreGems();
            }
        });
    ByteBrewTracking::Instance()->TrackIAPPopupShow("STORE_FULL", static_cast<int>(TYPE_POPUP::CLICK_OPEN),
                                                    "Click_Convert");
    OnHide(true);
}

void ConvertController::OnClickBtnOK() {
    ClickSound();
    if (StoreController* store = StoreController::Instance()) store->ScrollToGem();
    OnHide(true);
}

void ConvertController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* store = btnStore.Get()) store->onClick.Connect([this] { OnClickBtnStore(); });
    if (engine::Button* ok = btnOK.Get()) ok->onClick.Connect([this] { OnClickBtnOK(); });
}

void ConvertController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // btnConvert is cleared as well although InitButtonEvents does not connect it, so SetUIAndData
    // has to run again before it responds to clicks.
    for (auto* button : {&btnConvert, &btnStore, &btnOK})
        if (engine::Button* b = button->Get()) b->onClick.Clear();
}

void ConvertController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    // Only a popup that changed the top bar restores it; dropping the flag lets the next
    // SetUIAndData show its bar again.
    if (pushedTopbar_) TopbarManager::UpdateTopBarState();
    pushedTopbar_ = false;
}

namespace {
// Runs during static initialization. Source files are initialized in no fixed order, so the popup
// types are registered here first instead of relying on another file having done it. The field
// names are plain strings: renaming a member does not rename its entry.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<ConvertController>("ConvertController")
        .Base<PopWindowsBase>()
        .Field("objGroup1", &ConvertController::objGroup1)
        .Field("objGroup2", &ConvertController::objGroup2)
        .Field("imgCurrency", &ConvertController::imgCurrency)
        .Field("imgGem", &ConvertController::imgGem)
        .Field("txtHeader", &ConvertController::txtHeader)
        .Field("txtCurrency", &ConvertController::txtCurrency)
        .Field("txtGem", &ConvertController::txtGem)
        .Field("txtContent", &ConvertController::txtContent)
        .Field("txtCurrency2", &ConvertController::txtCurrency2)
        .Field("txtContent3", &ConvertController::txtContent3)
        .Field("txtTitle", &ConvertController::txtTitle)
        .Field("btnConvert", &ConvertController::btnConvert)
        .Field("btnStore", &ConvertController::btnStore)
        .Field("btnOK", &ConvertController::btnOK)
        .Field("txtContent2", &ConvertController::txtContent2);
    return true;
}();
}  // namespace

}  // namespace game
