/*
 * Shows one hospital's endless minigame in the hub and starts it, either as a free play or for
 * gems. SetData fills the entry and leaves it locked, free or priced. Both start buttons meet in
 * ClickStartMinigame, which copies the entry's rewards and play key into GameSetting, switches the
 * current hospital and loads the minigame data and the scene. GameSetting is the shared state that
 * carries the choice across the scene change, so its flags must be set before the start. A
 * hospital whose bundle is not downloaded yet stops the start before the switch.
 */
#include "game/minigames/ItemEndLess.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/level/SelectMiniGameController.h"
#include "game/map/MapButtonController.h"
#include "game/map/TableHospitals.h"
#include "game/minigames/WarningLockMinigame.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/decor/TipText.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/store/StoreController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "minigames";

// Without a data manager only the first hospital counts as unlocked, so entries with a higher ID
// stay locked.
int HospitalsUnlocked() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetDataWorldmap(GameSetting::IDWorldMap).HospitalUnlocked() : 1;
}

std::string HospitalName(int id) {
    return I18nExtension::GetTextI18n("MapNavigation/Hospital_name" + std::to_string(id));
}

// A missing label, or one without a TextStyle component, keeps the style it has.
void Caption(engine::Text* text, const char* style) {
    if (!text) return;
    if (auto* s = text->gameObject()->GetComponent<TextStyle>()) s->ChangeStyleText(style);
}

}  // namespace

// The parts are joined without a separator: hospital 3 with threshold 15 ends in "315". SetData's
// row supplies both numbers, and ShowOpen reads the used-play count under the result.
std::string ItemEndLess::FreeKey(int hospital, int threshold) {
    return kKeyNumFree + std::to_string(hospital) + std::to_string(threshold);
}

// ID and levelUnlock must be set before the lock test below, and ShowSlots runs for locked entries
// too, so their rewards are visible in advance.
void ItemEndLess::SetData(const ItemGameEndLess& data) {
    ID = data.Hos;
    I18nExtension::SetTextI18n(txtLevel.Get(), "MapNavigation/Hospital_name" + std::to_string(ID));
    StartGem = data.StartGem;
    if (engine::Text* price = txtbtnGem.Get()) price->SetText(std::to_string(StartGem));
    GameSetting::isBuyPlaysMini = false;
    gameObject()->SetActive(true);
    // The first threshold alone decides the lock; later ones only matter for free plays. An empty
    // list gives 0.
    levelUnlock = data.LevelUnlock.empty() ? 0 : data.LevelUnlock.front();
    ShowSlots(data);
    // The atlas is kept in GameSetting, so the first entry loads it and the others reuse it.
    if (!GameSetting::iconMinigameEndless)
        GameSetting::iconMinigameEndless = engine::SpriteAtlas::Load(kAtlasEndless);
    if (engine::Image* icon = iconLevel.Get())
        icon->SetSprite(GameSetting::iconMinigameEndless->GetSprite("Endless_" + std::to_string(ID)));
    // Both conditions must hold to open: with two hospitals unlocked, the entry of hospital 3
    // stays locked at any player level.
    if (HospitalsUnlocked() < ID || GameData::OnGetLevel() < levelUnlock) {
        map = HospitalName(ID);
        I18nExtension::SetTextI18n(txtcontent.Get(), "MiniGame/UnlockAt_Endless",
                                   {{"0", map}, {"1", std::to_string(levelUnlock)}});
        Show(iconLock, true);
        Show(btnLock, true);
        Bind(btnLock.Get(), &ItemEndLess::ClickLock);
        Caption(txtLevel.Get(), "TextBlue");
        SetShowButton(false, false, true, true);
    } else {
        ShowOpen(data);
    }
    Bind(btnPlay.Get(), &ItemEndLess::ClicKStartFree);
    Bind(btnPlayGem.Get(), &ItemEndLess::ClicKGemStartMinigame);
}

// Fills at most three slots. A gem slot takes the amount at its own index, while a coin slot
// always takes the first two amounts: RewardNum {50, 100} with coins in slot 0 gives 50 and 100.
// An index past the end of RewardNum counts as 0. Other reward types are skipped and leave their
// icon and text untouched.
void ItemEndLess::ShowSlots(const ItemGameEndLess& data) {
    engine::Image* icons[] = {iconRewards1Star.Get(), iconRewards2Star.Get(), iconRewards3Star.Get()};
    engine::Text* texts[] = {txtRewards1Star.Get(), txtRewards2Star.Get(), txtRewards3Star.Get()};
    const auto amount = [&data](std::size_t i) { return i < data.RewardNum.size() ? data.RewardNum[i] : 0; };
    for (std::size_t k = 0; k < 3 && k < data.Rewards.size(); ++k) {
        const auto type = static_cast<REWARD_TYPE>(data.Rewards[k].type);
        if (type == REWARD_TYPE::GEM) {
            GemMinigameEndLess = amount(k);
        } else if (type == REWARD_TYPE::COIN) {
            CoinMinigameEndLess1 = amount(0);
            CoinMinigameEndLess2 = amount(1);
        } else {
            continue;
        }
        if (icons[k]) icons[k]->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL));
        if (texts[k]) texts[k]->SetText(GameUtils::GetRewardQuantityFormat(type, data.Rewards[k].quantity));
    }
}

void ItemEndLess::ShowOpen(const ItemGameEndLess& data) {
    Show(iconLock, false);
    Caption(txtLevel.Get(), "TextBlue");
    // The gem button is the default; it is swapped for the free button below only if a free play
    // is left.
    SetShowButton(false, true, false, true);
    DataModel* model = DataManager::GetDataModel();
    const int level = GameData::OnGetLevel();
    // The last threshold reached decides: each gives its own number of free plays under its own key.
    for (std::size_t i = 0; i < data.LevelUnlock.size(); ++i) {
        // With thresholds {10, 20}, free plays {1, 2} and level 25, both passes run and the second
        // wins: one play stored under the key for 20 leaves 1 < 2, so a play is still free. At
        // level 15 only the first threshold counts.
        if (level < data.LevelUnlock[i]) continue;
        keyData = FreeKey(ID, data.LevelUnlock[i]);
        NumFree = model ? model->tableEndLess.GetInt(keyData, 0) : 0;
        if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->notiEndless = true;
        isCheckFree = NumFree < (i < data.NumFree.size() ? data.NumFree[i] : 0);
    }
    if (isCheckFree) SetShowButton(true, false, false, true);
    Show(btnLock, false);
}

void ItemEndLess::SetShowButton(bool isbtnPlay, bool isbtnPlayGem, bool istxtcontent, bool isgrRewards) {
    Show(btnPlay, isbtnPlay);
    Show(btnPlayGem, isbtnPlayGem);
    Show(txtcontent, istxtcontent);
    Show(grRewards, isgrRewards);
}

// Clearing before connecting lets SetData run again on the same entry without one tap firing
// twice.
void ItemEndLess::Bind(engine::Button* button, void (ItemEndLess::*action)()) {
    if (!button) return;
    button->onClick.Clear();
    engine::Handle<ItemEndLess> self(this);
    button->onClick.Connect([self, action] {
        if (ItemEndLess* entry = self.Get()) (entry->*action)();
    });
}

void ItemEndLess::ClickLock() { WarningLockMinigame::Open(levelUnlock, map); }

void ItemEndLess::ClicKStartFree() {
    if (!MapButtonController::Instance()) return;
    GameSetting::keyData = keyData;
    GameSetting::NumFree = NumFree;
    // Must be false before ClickStartMinigame, which reads it to decide whether the play key is
    // kept or blanked.
    GameSetting::isBuyPlaysMini = false;
    if (!ClickStartMinigame()) return;
    GameSetting::isBuyPlaysMini = false;
    GameSetting::isFreePlaysMini = true;
}

void ItemEndLess::ClicKGemStartMinigame() {
    if (GameUtils::CheckEnoughGem(StartGem)) {
        // The bundle is checked before any flag is written, so a gem start that has to wait for a
        // download leaves GameSetting as it was.
        if (!MapButtonController::Instance() || !BundleReady()) return;
        // The gems are taken by the upgrade screen's Play.
        GameSetting::intStartGem = StartGem;
        GameSetting::isBuyPlaysMini = true;
        GameSetting::isFreePlaysMini = false;
        ClickStartMinigame();
        return;
    }
    // Too few gems: the store opens on its gem page instead. The location and type are filled in
    // before OpenStoreGems is called, and the show is tracked under the same values.
    if (UIController* opener = UIController::Instance())
        opener->InitUIStore([](PopWindowsBase* popup) {
            if (auto* store = dynamic_cast<StoreController*>(popup)) {
                store->locationShow = "Click_Upgrade";
                store->typeShow = TYPE_POPUP::CLICK_OPEN;
                store->scrolling = true;
                store->OpenStoreGems();
            }
        });
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackIAPPopupShow("STORE_FULL", static_cast<int>(TYPE_POPUP::CLICK_OPEN), "Click_Upgrade");
}

// The current hospital needs no download check. This compares with GameSetting's hospital, so it
// has to be asked before ClickStartMinigame switches that to ID; afterwards it would be false for
// every hospital.
bool ItemEndLess::NeedsBundle() const {
    return HospitalTraits::IsBundled(ID) && ID != GameSetting::IDHospital();
}

bool ItemEndLess::BundleReady() {
    if (!NeedsBundle()) return true;
    const HospitalItemData* row = TableHospitals::Find(ID);
    // A hospital without a table row is treated as not downloaded.
    if (row && DownloadBundleHospital::IsDownloaded(*row, true)) return true;
    // Nothing is switched yet: the player stays where they are and may start again once it is here.
    ENGINE_LOG_INFO(kCategory, "endless play of hospital {} waits for its bundle", ID);
    DownloadBundleHospital::OnClickDownload(ID);
    // The tip points at whichever start button is visible: the free one if it is active, else the
    // gem one, else the entry itself.
    engine::Button* at =
        btnPlay && btnPlay->gameObject()->activeInHierarchy() ? btnPlay.Get() : btnPlayGem.Get();
    TipText::Create(at ? at->gameObject() : gameObject(), TipDirection::Up,
                    I18nExtension::GetTextI18n("MiniGame/HospitalDownloading", {{"0", HospitalName(ID)}}));
    return false;
}

bool ItemEndLess::ClickStartMinigame() {
    if (!MapButtonController::Instance() || !BundleReady()) return false;
    // Only a free play counts against the free plays; a paid one leaves no key for the win to write.
    GameSetting::keyData = GameSetting::isBuyPlaysMini ? std::string() : keyData;
    // The hospital being left is saved before the switch below; the failure path restores it, and
    // the bundle test compares against it.
    GameSetting::IDMiniGameHosEndLess = GameSetting::IDHospital();
    GameSetting::rewardCoinMinigameEndLess1 = CoinMinigameEndLess1;
    GameSetting::rewardCoinMinigameEndLess2 = CoinMinigameEndLess2;
    GameSetting::rewardGemMinigameEndLess = GemMinigameEndLess;
    GameSetting::IDHospital(ID);
    GameSetting::isAddCoinGemMinigame = 0;
    ClickBtnPlayMinigameEndless();
    return true;
}

void ItemEndLess::ClickBtnPlayMinigameEndless() {
    Sound(&AudioManager::PlaySoundClickPlay);
    try {
        // Loading comes before the scene and bundle changes, so a thrown error only has the
        // endless flag and the hospital to put back.
        MapButtonController::LoadDBMinigameEndless();
    } catch (const std::exception& e) {
        // The player stays on the map they were on.
        engine::Log::Error(kCategory, std::string("endless minigame: ") + e.what());
        GameSetting::isMiniEndLess = false;
        GameSetting::IDHospital(GameSetting::IDMiniGameHosEndLess);
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::Try_Again1);
        return;
    }
    GameSetting::CurrentSceneMap = "MapHos" + std::to_string(ID);
    // IDHospital already equals ID here, so the saved hospital tells whether the player really
    // moves. Only then is the old hospital data dropped and the new bundle loaded.
    if (HospitalTraits::IsBundled(ID) && ID != GameSetting::IDMiniGameHosEndLess) {
        GameSetting::assetDataHos.reset();
        GameSetting::assetBundleHos =
            DownloadBundle::LoadBundle(DownloadBundle::kHospitalBundle + std::to_string(ID));
    }
    // The upgrade screen is handed over as a callback that captures nothing, so it does not depend
    // on this entry still existing when it runs.
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(GameSetting::CurrentSceneMap, [] { ShowUpgrade(); });
}

void ItemEndLess::ShowUpgrade() {
    GameSetting::isCheckAutoShowPopup = true;
    GameSetting::IsEndLess = false;
    GameSetting::isEmergencyRush = false;
    if (UIController* opener = UIController::Instance()) opener->InitUIUpgrade();
    // The hub is looked up anew and closed only if it still exists.
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->OnClickBtnClose();
}

namespace {
// Runs during static initialisation. The field names are plain strings, so renaming a member does
// not change the name it is registered under.
const bool kRegistered = [] {
    using I = ItemEndLess;
    engine::TypeRegistry::Register<I>("ItemEndLess")
        .Field("iconLevel", &I::iconLevel)
        .Field("iconLock", &I::iconLock)
        .Field("txtUnlock", &I::txtUnlock)
        .Field("txtLevel", &I::txtLevel)
        .Field("txtcontent", &I::txtcontent)
        .Field("txtbtnGem", &I::txtbtnGem)
        .Field("btnPlay", &I::btnPlay)
        .Field("btnPlayGem", &I::btnPlayGem)
        .Field("btnLock", &I::btnLock)
        .Field("grRewards", &I::grRewards)
        .Field("iconRewards1Star", &I::iconRewards1Star)
        .Field("iconRewards2Star", &I::iconRewards2Star)
        .Field("iconRewards3Star", &I::iconRewards3Star)
        .Field("txtRewards1Star", &I::txtRewards1Star)
        .Field("txtRewards2Star", &I::txtRewards2Star)
        .Field("txtRewards3Star", &I::txtRewards3Star);
    return true;
}();
}  // namespace

}  // namespace game
