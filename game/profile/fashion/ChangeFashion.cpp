/*
 * Runs a popup that offers one outfit, whose id comes from the saved fashion data, through two
 * routes: a store purchase or a counted series of rewarded ads. Both routes end in SaveReward,
 * which grants the id in four slots, saves it as worn and opens the reward panel; closing that
 * panel closes the popup. Refresh redraws the offer from saved data, first from Start and then on
 * each later enable. The ad counters live in DataFashion, not in the popup, so progress carries
 * over from one showing to the next. A second, small component draws the entry button and opens
 * the popup.
 */
#include "game/profile/fashion/ChangeFashion.h"

#include <algorithm>
#include <chrono>

#include "engine/fields/TypeRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/events/fashionweek/TableFashionWeekIAPEmerald.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/IAPController.h"
#include "game/upgrade/UpgradeController.h"

namespace game {
namespace {

SceneInstance<ChangeFahionController> instance;
constexpr std::size_t kPriceRow = 3;  // the emerald pack table's fourth row prices the outfit
// Stores the server day on which the daily ad count was last restarted; RollAdsDay both reads and
// writes it.
constexpr const char* kAdsDayKey = "CountAdsFSDay";

// Gives null when there is no data model, so callers test the result before touching a counter.
DataFashion* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->fashion : nullptr;
}

// Null without a config manager; callers then use their own fallbacks: goals of 5 and 10 ads, and
// a daily cap of 9999.
const TableGameConfig* Config() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableGameConfig : nullptr;
}

// Null when the table has fewer than four rows. The pointer refers into the table itself, so copy
// what a delayed callback will need, as OnClickBtnBuy does with the product id.
const ItemDataFashionWeekEmerald* PriceRow() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || config->tableFashionWeekIAPEmerald.datas.size() <= kPriceRow) return nullptr;
    return &config->tableFashionWeekIAPEmerald.datas[kPriceRow];
}

void Style(engine::Text* text, const char* style) {
    if (!text) return;
    if (auto* s = text->gameObject()->GetComponent<TextStyle>()) s->ChangeStyleText(style);
}

// The sprite is set first because the native size is taken from the sprite the image holds at that
// moment.
void Picture(engine::Image* image, const engine::Sprite& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

// Null for an index past the end, so a list filled with fewer than two pictures leaves the image
// as it is.
const engine::Sprite* At(const std::vector<engine::Sprite>& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

// The server clock's day as yyyymmdd.
int ServerDay() {
    // Year 2000, month 3, day 14 gives 20000000 + 300 + 14 = 20000314. The month and day need the
    // double cast because chrono converts them explicitly to unsigned only.
    const auto day = std::chrono::floor<std::chrono::days>(TimeUtils::GetStableServerTime());
    const std::chrono::year_month_day ymd{day};
    return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(ymd.day()));
}

}  // namespace

ChangeFahionController* ChangeFahionController::Instance() { return instance.Get(); }

void ChangeFahionController::Awake() {
    PopWindowsBase::Awake();
    instance.ClaimOrDestroy(this);
}

// First-showing setup. started_ is raised just before Refresh, so from then on OnEnable does the
// redrawing itself.
void ChangeFahionController::Start() {
    PopWindowsBase::Start();
    CheckTypeUser();
    if (engine::GameObject* reward = objReward.Get())
        if (auto* canvas = reward->GetComponent<engine::Canvas>()) {
            // A nested canvas obeys its own order only with override sorting on. The offset of 7
            // puts the reward panel over the figure that SetUI places at 6: with a popup order of
            // 100 they are drawn at 107 and 106.
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(UIController::popupOrderInLayer() + 7);
        }
    if (const ItemDataFashionWeekEmerald* row = PriceRow()) {
        // price keeps the table's number, while the label shows the text looked up for the product
        // id.
        price = row->Price1;
        if (engine::Text* t = txtPrice.Get()) t->SetText(GameSetting::getIAPPriceText(row->BundlePack1));
    }
    TopbarManager::ShowTopbarCoinGem(true, true, true);
    started_ = true;
    Refresh();
}

// SetUI has to come first: it works out indexGoal, which UpdateAdsWatch divides by, and through
// AdLook sets noAdsReward, which picks the counter's style.
void ChangeFahionController::Refresh() {
    SetUI();
    UpdateAdsWatch();
}

void ChangeFahionController::OnEnable() {
    PopWindowsBase::OnEnable();
    // The first showing is set up when the popup starts, once the opener has placed it.
    if (started_) Refresh();
    if (engine::Button* b = btnBuy.Get()) {
        // OnEnable runs on every showing, so old handlers are dropped first; otherwise they would
        // pile up and one tap would act several times.
        b->onClick.Clear();
        b->onClick.Connect([this] { OnClickBtnBuy(); });
    }
    if (engine::Button* b = btnWatchAds.Get()) {
        b->onClick.Clear();
        b->onClick.Connect([this] { ClickWatchAds(); });
    }
    if (engine::Button* b = btnReward.Get()) {
        b->onClick.Clear();
        b->onClick.Connect([this] { Closereward(); });
    }
}

// The country result is static and starts at -1 for "not asked yet", so a result of 0 or more is
// reused by later popups. Ads are offered from 2 upward: a result of 1 leaves the purchase as the
// only route.
void ChangeFahionController::CheckTypeUser() {
    if (isCheckCountry < 0) isCheckCountry = GameSetting::CheckCountry(DataLoginUtils::PlayerCountryCode());
    game::Show(objWatchAds, isCheckCountry >= 2);
    game::Show(objBuy, true);
}

// Fills the shared atlas cache on first use, then looks up the offered id as a sprite name: id 7
// becomes "7" in whichever atlas is passed. A missing name gives an empty sprite, which SetUI
// reads as "this outfit has no such piece".
engine::Sprite ChangeFahionController::SetSprite(GameSetting::Atlas& atlasCache, const char* path, int slot) {
    DataFashion* store = Store();
    if (!atlasCache) atlasCache = engine::SpriteAtlas::Load(path);
    const std::string name = std::to_string(store ? store->IdFashionRadom() : 0);
    (void)slot;
    return atlasCache->Has(name) ? atlasCache->GetSprite(name) : engine::Sprite{};
}

void ChangeFahionController::SetUI() {
    DataFashion* store = Store();
    const TableGameConfig* config = Config();
    const int goal1 = config ? config->GoalAdsFahion1 : 5, goal2 = config ? config->GoalAdsFahion2 : 10;
    // TotalFashionAds counts finished ad series, so the first outfit uses goal1 and later ones
    // goal2: with the fallbacks, 5 ads and then 10. It is kept as a float so that the fill in
    // UpdateAdsWatch is not an integer division.
    indexGoal = static_cast<float>(store && store->TotalFashionAds() == 0 ? goal1 : goal2);
    const engine::Sprite head = SetSprite(GameSetting::FashionHair, "AslatFolder/FashionHair", 1);
    const engine::Sprite body = SetSprite(GameSetting::FashionDresses, "AslatFolder/FashionBody", 2);
    const engine::Sprite shoes = SetSprite(GameSetting::FashionShoe, "AslatFolder/FashionShoer", 3);
    const engine::Sprite accessory =
        SetSprite(GameSetting::FashionAccessory, "AslatFolder/FashionAccessory", 4);
    Picture(imgItem1.Get(), head);
    Picture(imgItem2.Get(), body);
    // Two layouts: with all four pictures present, cells 3 and 4 show shoes and accessory. If any
    // picture is missing, cell 5 alone takes the shoes and cells 3 and 4 are hidden.
    const bool all = head && body && shoes && accessory;
    if (all) {
        Picture(imgItem3.Get(), shoes);
        Picture(imgItem4.Get(), accessory);
    } else {
        Picture(imgItem5.Get(), shoes);
    }
    game::Show(item3, all);
    game::Show(item4, all);
    game::Show(item5, !all);
    I18nExtension::SetTextI18n(txtAdsDetail.Get(), "Fashion/Ads_Fashion",
                               {{"0", std::to_string(static_cast<int>(indexGoal))}});
    I18nExtension::SetTextI18n(txtName.Get(), "Fashion/Fashion_Name");
    I18nExtension::SetTextI18n(txtDetail.Get(), "Fashion/Detail_Fashion");
    // Once the outfit is granted, isClose is set and the offered id is back to 0, so the preview
    // figure is not placed again.
    if (!isClose) {
        engine::GameObject* stand = pos.Get();
        InitMCFashions(false, UIController::popupOrderInLayer() + 6, "popup", parent.Get(),
                       stand ? stand->transform().position() : engine::Vec3{});
    }
    AdLook(MaxController::IsRewardedAdReady());
}

// Switches the whole ad section between its ready and unavailable looks. It also runs from
// ClickWatchAds when no ad is ready at the tap. It only records noAdsReward; the counter text
// takes its matching style at the next UpdateAdsWatch.
void ChangeFahionController::AdLook(bool ready) {
    const std::size_t k = ready ? 1 : 0;
    if (const engine::Sprite* s = At(sprIconAds, k)) Picture(imgIconAds.Get(), *s);
    if (engine::Image* i = imgBgProcess.Get(); i && At(bgProcess, k)) i->SetSprite(bgProcess[k]);
    if (engine::Image* i = imgProcess.Get(); i && At(Process, k)) i->SetSprite(Process[k]);
    noAdsReward = !ready;
    Style(txtBtnAds.Get(), ready ? "ButtonGreen" : "ButtonGrey");
    if (engine::Button* b = btnWatchAds.Get()) {
        if (!ready && sprGrey)
            if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprGrey);
        b->SetInteractable(ready);
    }
}

void ChangeFahionController::UpdateAdsWatch() {
    DataFashion* store = Store();
    // A goal of 0 must stop here: it would divide by zero below, and a count of 0 would equal it
    // and grant the outfit.
    if (!store || indexGoal <= 0) return;
    const int watched = store->CountAdsFS();
    if (engine::Text* t = txtWatched.Get())
        t->SetText(std::to_string(watched) + "/" + std::to_string(static_cast<int>(indexGoal)));
    // With a goal of 5, two ads fill 0.4, which is not above the threshold and stays green; three
    // fill 0.6 and turn pink. The grey style wins over both while no ad is ready.
    const float fill = static_cast<float>(watched) / indexGoal;
    if (engine::Image* i = imgProcess.Get()) i->SetFillAmount(fill);
    Style(txtWatched.Get(), noAdsReward   ? "ButtonGreyUpgrade"
                            : fill > 0.4f ? "ButtonPinkUpgrade"
                                          : "ButtonGreenUpgrade");
    // The series is closed before the grant: the count returns to 0, so the next redraw cannot
    // grant again, and the raised total makes the next SetUI choose goal2. For a goal of 5, the
    // fifth ad gets here.
    if (watched == static_cast<int>(indexGoal)) {
        store->CountAdsFS(0);
        store->TotalFashionAds(store->TotalFashionAds() + 1);
        SaveReward();
    }
}

void ChangeFahionController::RollAdsDay() {
    DataFashion* store = Store();
    if (!store) return;
    const int today = ServerDay();
    // The default of 0 equals no real day number, so the very first call also stores the day and
    // clears the count. Only the daily count restarts; CountAdsFS, the progress towards the
    // outfit, carries across days.
    if (store->GetInt(kAdsDayKey, 0) == today) return;
    store->SetInt(kAdsDayKey, today);
    store->CountAdsFSToday(0);
}

// The type is captured by value because the callback receives the popup and may run after this
// method has returned. The cast leaves a popup of another type untouched.
void ChangeFahionController::Warn(int type) {
    if (UIController* ui = UIController::Instance())
        ui->InitUIWarning([type](PopWindowsBase* shown) {
            if (auto* warning = dynamic_cast<WarningController*>(shown))
                warning->SetTextContent(static_cast<WarningController::WARNING_TYPE>(type), 0, {});
        });
}

// Checks run in order: ad ready, daily cap, internet. A failed check shows its own warning and
// returns before an ad starts. No count goes up here; that waits for DelayShowReward.
void ChangeFahionController::ClickWatchAds() {
    Sound(&AudioManager::PlaySoundClickBtn);
    DataFashion* store = Store();
    const TableGameConfig* config = Config();
    if (!store) return;
    if (!MaxController::IsRewardedAdReady()) {
        AdLook(false);
        return Warn(static_cast<int>(WarningController::WARNING_TYPE::NO_ADS_READY));
    }
    // The daily cap counts one server day; the original count never restarted, so the cap lasted for ever.
    RollAdsDay();
    // With a limit of 3, a count of 2 still passes and a count of 3 is refused.
    if (store->CountAdsFSToday() >= (config ? config->LimitAdsFashion : 9999))
        return Warn(static_cast<int>(WarningController::WARNING_TYPE::FULL_ADS_TODAY));
    if (!GameUtils::CheckHasInternet())
        return Warn(static_cast<int>(WarningController::WARNING_TYPE::NO_INTERNET));
    // The ad outlives this call and the popup may be destroyed meanwhile, so the callback holds a
    // handle and tests it instead of keeping a raw this.
    engine::Handle<ChangeFahionController> self(this);
    MaxController::ShowRewardedAd("AdsChangeFahion", "Click_AdsChangeFahion", [self](bool earned) {
        if (ChangeFahionController* popup = self.Get(); popup && earned)
            popup->StartRoutine(popup->DelayShowReward());
    });
}

// Waits in real time, so a paused time scale does not hold it up, then counts the earned ad three
// ways: towards the outfit, in total and for today. The counts must rise before UpdateAdsWatch,
// which compares the new value with the goal.
engine::Routine ChangeFahionController::DelayShowReward() {
    co_await engine::WaitForSecondsRealtime(0.1f);
    if (DataFashion* store = Store()) {
        store->CountAdsFS(store->CountAdsFS() + 1);
        store->TotalAdsFSWatched(store->TotalAdsFSWatched() + 1);
        store->CountAdsFSToday(store->CountAdsFSToday() + 1);
    }
    UpdateAdsWatch();
    ByteBrewTracking::TrackFashion({{"Type", "RewardAdsFashion"}});
}

void ChangeFahionController::OnClickBtnBuy() {
    Sound(&AudioManager::PlaySoundClickBtn);
    const ItemDataFashionWeekEmerald* row = PriceRow();
    IAPController* iap = IAPController::Instance();
    if (!row || !iap) return;
    // Copied because the purchase callback runs later and captures the id by value.
    const std::string product = row->BundlePack1;
    if (!GameUtils::CheckHasInternet())
        return Warn(static_cast<int>(WarningController::WARNING_TYPE::NO_INTERNET_PURCHASE));
    const int type = static_cast<int>(TYPE_POPUP::CLICK_OPEN);
    ByteBrewTracking::TrackIAPClickBuy(kPopupName, type, product);
    engine::Handle<ChangeFahionController> self(this);
    iap->BuyProductID(product, kPopupName, TYPE_POPUP::CLICK_OPEN, [self, product, type] {
        ByteBrewTracking::TrackIAPClickBuySuccess(kPopupName, type, product);
        if (ChangeFahionController* popup = self.Get()) popup->SaveReward();
    });
}

// The common end of both routes. isClose tells SetUI to stop placing the preview and
// OnClickBtnClose to close the wardrobe tab as well.
void ChangeFahionController::SaveReward() {
    isClose = true;
    game::Show(objBuy, false);
    game::Show(objWatchAds, false);
    DataFashion* store = Store();
    if (!store) return;
    // The id is read before it is cleared, since the grants and the worn ids below all need it.
    const int id = store->IdFashionRadom();
    store->IdFashionRadom(0);
    // The same id is recorded in slots 1 to 4 before it is saved as worn, because wardrobe cells
    // show an item as worn only when it is also owned.
    for (int slot = 1; slot <= 4; ++slot) store->AddFashion(id, slot);
    store->currentHead(id);
    store->currentBody(id);
    store->currentShoes(id);
    store->currentAccessory(id);
    // Loaded after the worn ids are saved, at an offset of 2, which keeps the figure under the
    // reward panel at 7.
    LoadMcFashions(false, 0, UIController::popupOrderInLayer() + 2, "popup");
    game::Show(objReward, true);
}

// Leaves through the normal close, where isClose, already set by SaveReward, takes the wardrobe
// tab down too.
void ChangeFahionController::Closereward() {
    game::Show(objReward, false);
    OnClickBtnClose();
}

void ChangeFahionController::OnClickBtnClose() {
    // Closing without having obtained the outfit skips this and leaves the tab open.
    if (isClose)
        if (UpgradeController* upgrade = UpgradeController::Instance())
            if (ManageItemUpgrade* items = upgrade->m_ItemUpgrade.Get()) items->CloseTabFashion();
    PopWindowsBase::OnClickBtnClose();
    TopbarManager::ShowTopbarCoinGem(true, true, true);
}

void ChangeFahionController::UpdateTopbar() { TopbarManager::UpdateTopBarState(); }

// --- the entry button ---

void ChangeFashionMC::Start() {
    if (engine::Button* b = btnChange.Get()) {
        b->onClick.Clear();
        b->onClick.Connect([this] { ClickShowPopupChange(); });
    }
}

// Picks the picture again on each enable, so it follows the offered id. An id outside the list is
// clamped: with five pictures, id 7 shows index 4. The empty list is turned away first, since a
// clamp with an upper bound of -1 is undefined.
void ChangeFashionMC::OnEnable() {
    DataFashion* store = Store();
    engine::Image* image = icon.Get();
    if (!image || lstImgFahion.empty() || !store) return;
    const int last = static_cast<int>(lstImgFahion.size()) - 1;
    image->SetSprite(lstImgFahion[static_cast<std::size_t>(std::clamp(store->IdFashionRadom(), 0, last))]);
}

void ChangeFashionMC::ClickShowPopupChange() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUIFashionChange();
}

namespace {
// Initialising this constant runs the lambda, and that is what registers the types. The shared
// popup types are registered first, ahead of the entry that names PopWindowsBase as its base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<ChangeFashionMC>("ChangeFashionMC")
        .Field("lstImgFahion", &ChangeFashionMC::lstImgFahion)
        .Field("icon", &ChangeFashionMC::icon)
        .Field("btnChange", &ChangeFashionMC::btnChange);
    engine::TypeRegistry::Register<ChangeFahionController>("ChangeFahionController")
        .Base<PopWindowsBase>()
        .Field("objWatchAds", &ChangeFahionController::objWatchAds)
        .Field("objBuy", &ChangeFahionController::objBuy)
        .Field("objReward", &ChangeFahionController::objReward)
        .Field("item1", &ChangeFahionController::item1)
        .Field("item2", &ChangeFahionController::item2)
        .Field("item3", &ChangeFahionController::item3)
        .Field("item4", &ChangeFahionController::item4)
        .Field("item5", &ChangeFahionController::item5)
        .Field("txtBtnAds", &ChangeFahionController::txtBtnAds)
        .Field("txtWatched", &ChangeFahionController::txtWatched)
        .Field("txtPrice", &ChangeFahionController::txtPrice)
        .Field("txtAdsDetail", &ChangeFahionController::txtAdsDetail)
        .Field("txtName", &ChangeFahionController::txtName)
        .Field("txtDetail", &ChangeFahionController::txtDetail)
        .Field("btnWatchAds", &ChangeFahionController::btnWatchAds)
        .Field("btnBuy", &ChangeFahionController::btnBuy)
        .Field("btnReward", &ChangeFahionController::btnReward)
        .Field("sprGrey", &ChangeFahionController::sprGrey)
        .Field("imgProcess", &ChangeFahionController::imgProcess)
        .Field("imgBgProcess", &ChangeFahionController::imgBgProcess)
        .Field("imgItem1", &ChangeFahionController::imgItem1)
        .Field("imgItem2", &ChangeFahionController::imgItem2)
        .Field("imgItem3", &ChangeFahionController::imgItem3)
        .Field("imgItem4", &ChangeFahionController::imgItem4)
        .Field("imgItem5", &ChangeFahionController::imgItem5)
        .Field("imgIconAds", &ChangeFahionController::imgIconAds)
        .Field("bgProcess", &ChangeFahionController::bgProcess)
        .Field("Process", &ChangeFahionController::Process)
        .Field("sprIconAds", &ChangeFahionController::sprIconAds)
        .Field("parent", &ChangeFahionController::parent)
        .Field("pos", &ChangeFahionController::pos);
    return true;
}();
}  // namespace

}  // namespace game
