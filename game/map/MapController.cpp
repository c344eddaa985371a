/*
 * Switches a hospital scene between its map and a level, and settles progress, HUD and bundles on
 * arrival. Awake fixes the hospital and its first level, then OnEnable clears the last level's
 * flags and starts two routines: IeDelayOnHide chooses the map or direct play, and Init runs the
 * popup queue and then builds the upgrade screen. Both choices go through SetAcitve and
 * SwitchRoots, which change the roots, GameSetting::STATE_GAME, the top bar and the camera
 * together. Progress lives in the data manager's records and the current level in GameSetting, so
 * both must be settled before the HUD or a level reads them.
 */
#include "game/map/MapController.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/daily/WelcomeBackController.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/ManageBoostLevel.h"
#include "game/level/ManagerHospital.h"
#include "game/level/SelectMiniGameController.h"
#include "game/level/TableRewardLevel.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapButtonController.h"
#include "game/map/TableHospitals.h"
#include "game/map/TopbarManager.h"
#include "game/map/WorldmapController.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleFashion.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/DownloadDecor.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

constexpr const char* kCategory = "Map";
// Half a second of frames between the map showing and the upgrade screen being built under it.
constexpr int kUpgradeBuildDelayFrames = 30;

MapButtonController* Hud() { return MapButtonController::Instance(); }

// Tolerates a HUD that is not built yet, since ShowMapButtons calls this before it opens one.
void ClearHudLevel() {
    if (MapButtonController* hud = Hud())
        if (engine::Text* label = hud->txtLevel.Get()) label->SetText("");
}

// Does nothing unless the HUD, its Play button, the button's clip component and the named clip are
// all there, so callers need no checks of their own.
void PlayHudClip(const char* clip) {
    MapButtonController* hud = Hud();
    engine::Button* play = hud ? hud->btnPlay.Get() : nullptr;
    auto* clips = play ? play->gameObject()->GetComponent<engine::ClipAnimation>() : nullptr;
    if (clips && clips->GetClip(clip)) clips->Play(clip);
}

// The record belongs to the data manager and is chosen by the current IDWorldMap, so it is fetched
// anew for each use and not kept. Its accessors read without an argument and store with one. Null
// without a data manager.
DataWorldmap* World() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->GetDataWorldmap(GameSetting::IDWorldMap) : nullptr;
}

// Falls back to hospital 1 without data, so table lookups still start from the first hospital.
int Newest() {
    DataWorldmap* world = World();
    return world ? world->HospitalUnlocked() : 1;
}

// A result of 0 lets CheckShowRewardHos show the hospital's rewards; that is also the answer
// without a data manager.
int GiftOf(int hospital) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetDataHospital(hospital).HospitalGift() : 0;
}

void Dispatch(EventName name) { EventDispatcher::Instance().Dispatch(name, std::any{}); }

// The mails of a reply's data: a list, or an object holding "datas"; none otherwise.
std::vector<engine::Json> MailsOf(const std::string& data) {
    std::vector<engine::Json> mails;
    const std::optional<engine::Json> parsed = data.empty() ? std::nullopt : engine::ParseJson(data);
    if (!parsed) return mails;
    const engine::Json* list = &*parsed;
    // The pointer refers into parsed, so the mails are copied out before it goes. An object
    // without "datas" stays selected, fails the array test below and yields an empty list.
    if (parsed->is_object() && parsed->contains("datas")) list = &(*parsed)["datas"];
    if (list->is_array())
        for (const auto& mail : *list) mails.push_back(mail);
    return mails;
}

}  // namespace

int MapController::FirstLevel(int hospital) {
    // UnlockLevel is the last level before the hospital's own. A row with UnlockLevel 20 and
    // TotalLevel 20 covers levels 21 to 40, the range the other level checks here also count with.
    const HospitalItemData* row = TableHospitals::Find(hospital);
    return row ? row->UnlockLevel + 1 : 1;
}

void MapController::ArriveAtHospital() {
    const int hospital = GameSetting::IDHospital();
    // Levels are numbered across the world map; a player shown a hospital before reaching its levels
    // (a fresh profile sent there) starts at its first one, and that hospital counts as reached, so
    // nothing later reads the stored progress as belonging to an earlier hospital.
    const int first = FirstLevel(hospital);
    DataWorldmap* world = World();
    // Progress is only ever raised here: with UnlockLevel 40 a player at level 1 moves to 41,
    // while one at 45 is left alone. HospitalUnlocked likewise keeps a higher value.
    if (world && GameData::OnGetLevel() < first) {
        ENGINE_LOG_INFO(kCategory, "hospital {} starts at level {}", hospital, first);
        world->Level(first);
        if (world->HospitalUnlocked() < hospital) world->HospitalUnlocked(hospital);
    }
    // A bundled hospital is built from its content bundle; it is loaded once per hospital.
    const std::string bundle = DownloadBundle::kHospitalBundle + std::to_string(hospital);
    if (HospitalTraits::IsBundled(hospital) &&
        (!GameSetting::assetBundleHos || GameSetting::assetBundleHos->name != bundle)) {
        // The old hospital's data is dropped before its bundle is replaced, so it cannot be used
        // with the new one. A load that leaves no bundle is tried again at the next arrival,
        // because the test above also accepts an empty one.
        GameSetting::assetDataHos.reset();
        GameSetting::assetBundleHos = DownloadBundle::LoadBundle(bundle);
    }
}

void MapController::Awake() {
    instance_.Claim(this);
    // Comes ahead of the work in OnEnable, which reads the level: SetUserAddCard and IeDelayOnHide
    // would otherwise decide on a level that is about to be raised.
    ArriveAtHospital();
    // Pull-pin levels played before their per-level keys existed are marked once per installation.
    if (engine::Prefs::GetInt(SelectMiniGameController::kUpdateKeyMinigame, 0) == 0) {
        SelectMiniGameController::UpdateKeyMinigame();
        // Stored after the marking, so a run that ends in between repeats the work instead of
        // skipping it.
        engine::Prefs::SetInt(SelectMiniGameController::kUpdateKeyMinigame, 1);
    }
    if (DataManager* data = DataManager::GetInstance()) data->CheckResetNewDay();
}

// Runs at every enabling, so each step has to bear repeating; ShowGameplay guards its listener
// with listening_, and CanDownDecorUI its download with StartDownload.
void MapController::OnEnable() {
    ShowGameplay();
    SetUserAddCard();
    CanDownNextHos();
    CanDownDecorUI();
    DownloadBundleFashion::CanDownLoadFashion();
    WelcomeBackController::RunExpiries();
}

void MapController::OnDestroy() {
    // Stopped first, so no waiting routine goes on to touch the HUD or the roots while the
    // controller is being taken down.
    StopAllRoutines();
    HideMapButtons();
    // The event is static and outlives the controller; a delegate left in it would call a
    // destroyed object. Removal works by building an equal delegate from the same object and
    // method.
    if (listening_)
        WorldmapController::onMapChangeEvent -= Delegate<int>(this, &MapController::OnMapChangeEvent);
    listening_ = false;
}

void MapController::OnMapChangeEvent(int) { ++mapChanges; }

void MapController::SetDefaultDoctor() {
    // Hires one doctor only when there is none, so a larger stored number is kept on later
    // arrivals.
    if (GameData::GetDataDoctor(1).numDoctor == 0) GameData::SetDataDoctor(1, 1);
    // The second kind starts with none: reading it stores its empty record (hiring one here would
    // give a doctor the level table has not brought yet).
    GameData::GetDataDoctor(2);
}

void MapController::ShowGameplay() {
    // These flags and the ones below are static and outlast the level that set them; without the
    // reset a booster or a watched-ad mark would carry over into the next level.
    GameSetting::isUsingRocket = GameSetting::isUsingDoctorSkill = false;
    GameSetting::isUsingSuperMachine = GameSetting::isUsingDoubleRevenue = false;
    ManageBoostLevel::isInfinityBoost1 = ManageBoostLevel::isInfinityBoost2 = false;
    ManageBoostLevel::isInfinityBoost3 = ManageBoostLevel::isInfinityBoost4 = false;
    SetDefaultDoctor();
    GameSetting::watchedAdsClose = GameSetting::watchedAdsPatience = GameSetting::watchedAdsNMC = false;
    GameSetting::watchedAdsNMT = GameSetting::watchedAdsNSC = false;
    // Once per controller, however often it is enabled, and removed when it goes.
    if (!listening_) {
        WorldmapController::onMapChangeEvent += Delegate<int>(this, &MapController::OnMapChangeEvent);
        listening_ = true;
    }
    // The flag is cleared with the first report, so the time from opening the game to the map is
    // tracked once and not on each return from a level.
    if (ByteBrewTracking::isStartGame) {
        ByteBrewTracking::TrackTimeOpenGameToMap(0);
        ByteBrewTracking::isStartGame = false;
    }
    // Keeps the idle hand back while arrival popups may show; ShowHandButtonPlay, the queue's last
    // step, allows it again.
    MapButtonController::canShowHand = false;
    StartRoutine(IeDelayOnHide());
    StartRoutine(Init());
}

engine::Routine MapController::IeDelayOnHide() {
    // Puts the choice off until the rest of OnEnable has run, so the roots are not switched while
    // the cards and downloads are still being settled.
    co_await engine::EndOfFrame();
    const GameConfigManager* config = GameConfigManager::Instance();
    // Direct play needs the configuration, its switch set to 1 and a level no higher than
    // Level_unlock_Upgrade. With that level at 3, levels 1 to 3 go straight into play and level 4
    // shows the map.
    const bool direct = config &&
                        GameData::OnGetLevel() <= config->tableLevelUnlockFeature.Level_unlock_Upgrade &&
                        config->tableGameConfig.ControlFlowMapGameplay == 1;
    if (!direct) {
        SetAcitve(true, false);
        co_return;
    }
    co_await engine::WaitForSeconds(0.1f);
    DirectPlay();
}

// Does without a tap what choosing a level would do: clears the special modes, loads the tables,
// collects the start rewards and opens the fitting popup. The switch to the gameplay root comes
// last.
void MapController::DirectPlay() {
    GameConfigManager* config = GameConfigManager::Instance();
    const int level = GameData::OnGetLevel();
    const int hospital = GameSetting::IDHospital();
    GameSetting::isMiniEndLess = GameSetting::isEmergencyRush = GameSetting::IsEndLess = false;
    GameSetting::Num_Levels = level;
    // The level, item and doctor tables must be in place before SetAcitve at the end, because
    // SwitchRoots loads the level or builds the hospital at once.
    ConnectDB::LoadInfoLevel(level);
    ConnectDB::LoadInfoItem(hospital);
    ConnectDB::LoadInfoDoctor(hospital);
    if (config) config->upgradeData = UpgradeData::LoadLocalCfg(hospital);
    GameSetting::LoadGroup();
    // Zeroed because the reward loop adds to it. The coin and gem totals are not reset here, so
    // the loop adds to what they already hold.
    GameSetting::collectedKey = 0;
    GameSetting::isPlayGame = false;
    GameSetting::GoalLevel = GameSetting::Goal1;
    if (config && !config->tableRewardLevel.datas.empty()) {
        // Only the table's first row counts, and types other than these three are passed over.
        // Quantities 50 of type 1 and 1 of type 63 give 50 coins, plus one key only if
        // ControlObjDifficult is 1.
        for (const GameRewardItem& reward : config->tableRewardLevel.datas.front().Rewards) {
            if (reward.type == 1)
                GameSetting::rewardCoin += reward.quantity;
            else if (reward.type == 2)
                GameSetting::rewardGem += reward.quantity;
            else if (reward.type == 63 && config->tableGameConfig.ControlObjDifficult == 1)
                GameSetting::collectedKey += reward.quantity;
        }
    }
    CameraController::ZoomCameraGamePlay();
    TopbarManager::ShowTopbarMap(1);
    // With 0 standing in for a missing configuration, a level of 1 or more matches neither branch
    // below and no popup opens.
    const int unlockUpgrade = config ? config->tableLevelUnlockFeature.Level_unlock_Upgrade : 0;
    if (UIController* opener = UIController::Instance()) {
        // Before the upgrade feature opens, the level popup shows without the top bar that was
        // just put up; at exactly the unlock level the upgrade screen opens and the bar stays
        // until SwitchRoots hides it.
        if (level < unlockUpgrade) {
            TopbarManager::HideTopbarMap();
            opener->InitUISellectLevel();
        } else if (level == unlockUpgrade) {
            opener->InitUIUpgrade();
        }
    }
    SetAcitve(false, true);
    MyFirebaseTracking::TrackLevelStart(GameSetting::Num_Levels, 1);
    ByteBrewTracking::CustomEventTracking(
        "AutoGamePlay", {{"Level", std::to_string(level)}, {"Hospital", std::to_string(hospital)}});
    ENGINE_LOG_INFO(kCategory, "level {} of hospital {} goes straight into play", level, hospital);
}

// Static so that callers need not know whether the scene has a controller. Passing false twice
// hides both roots, if there are any, and leaves the game state as it is.
void MapController::SetAcitve(bool isbool1, bool isbool2) {
    if (MapController* map = Instance()) {
        map->SwitchRoots(isbool1, isbool2);
        return;
    }
    if (isbool2)
        GameSetting::STATE_GAME = StateGame::GAMEPLAY;
    else if (isbool1)
        GameSetting::STATE_GAME = StateGame::MAP;
}

void MapController::SwitchRoots(bool isbool1, bool isbool2) {
    // A level reads the healing times the upgrade list stores as it is built.
    if (isbool2) BuildUpgradeScreen();
    if (engine::GameObject* root = decor.Get()) root->SetActive(isbool1);
    if (engine::GameObject* root = gameplay.Get()) root->SetActive(isbool2);
    if (isbool2) {
        GameSetting::STATE_GAME = StateGame::GAMEPLAY;
        CameraController::ZoomCameraGamePlay();
        TopbarManager::HideTopbarMap();
        // The event is sent only while the HUD is active.
        if (MapButtonController* hud = Hud(); hud && hud->gameObject()->activeInHierarchy())
            Dispatch(EventName::HideNavi);
        // An existing driver loads the level itself; only without one is the hospital built here.
        // DirectPlay builds none and relies on this.
        if (GameController* driver = GameController::Instance())
            driver->Load();
        else if (ManagerHospital* hospitals = ManagerHospital::Instance())
            hospitals->InsHos();
    }
    if (isbool1) {
        // Set before the event, the HUD and Init, so whatever they start already finds the map
        // state; the queue's key step tests it through InMap.
        GameSetting::STATE_GAME = StateGame::MAP;
        if (WorldmapController::Instance()) WorldmapController::RaiseMapChangeEvent(1);
        TopbarManager::ShowTopbarMap(1);
        ShowMapButtons();
        StartRoutine(Init());
        if (MapButtonController* hud = Hud()) hud->LoadCheckShow();
        CameraController::ZoomCameraMap();
        // The finished level's driver goes with the return to the map. If it stayed, the next
        // switch to gameplay would find it and load into it instead of building the hospital.
        if (GameController* driver = GameController::Instance()) engine::Destroy(driver->gameObject());
    }
}

void MapController::ShowMapButtons() {
    if (GameUtils::IsEndLess()) ClearHudLevel();
    // An existing HUD is shown again and a missing one is opened, so returning from a level does
    // not make a second one.
    if (MapButtonController* hud = Hud()) {
        hud->OnShow();
    } else if (UIController* opener = UIController::Instance()) {
        opener->InitUIMapButtons();
    }
    StartRoutine(DelayUpdateUi());
    const HospitalItemData* row = TableHospitals::Find(Newest());
    DataManager* data = DataManager::GetInstance();
    // Looked up again because InitUIMapButtons may have made the HUD just above; if there is still
    // none, the mode is left alone.
    MapButtonController* hud = Hud();
    // With UnlockLevel 20 and TotalLevel 20, level 40 returns here and level 41 goes on to the
    // star check.
    if (!hud || !row || !data || GameData::OnGetLevel() <= row->UnlockLevel + row->TotalLevel) return;
    // All the newest hospital's levels are won: the HUD shows decoration or level mode by its third star.
    const int star3 = data->GetDataHospital(row->ID).CompleteStar3();
    // A value of 0 selects decoration mode and 1 selects level mode; for other values the HUD
    // keeps the mode it has.
    if (star3 == 0 || star3 == 1) hud->SetUILevelDecor(star3 == 0);
}

void MapController::HideMapButtons() {
    if (MapButtonController* hud = Hud()) hud->OnHide();
}

// Decides what the level label and the endless flags should say. The cases are tried in order and
// each ends the routine: back from a minigame, an older hospital, the newest one with its levels
// won, and last the ordinary next level.
engine::Routine MapController::DelayUpdateUi() {
    if (GameUtils::IsEndLess()) ClearHudLevel();
    if (GameData::OnGetLevel() >= 2)
        if (MapButtonController* hud = Hud()) hud->LoadDelayTextLevelup();
    if (isPlayMiniGame) {
        // Back from the offered minigame: a win there ends the offer.
        StartRoutine(OfferMiniGame());
        // Holds the steps below for good and clears the flag once a frame while the controller lives.
        co_await engine::WaitUntil([] {
            isPlayMiniGame = false;
            return false;
        });
        co_return;
    }
    const int hospital = GameSetting::IDHospital();
    const int newest = Newest();
    if (hospital < newest) {
        // A hospital whose levels are all won is replayed in endless mode, unless a rush level is coming
        // there: the endless flag would turn it into an endless level.
        ClearHudLevel();
        GameSetting::INTEndLess = hospital;
        // INTEndLess records the hospital either way; only the flag depends on the two special
        // modes.
        GameSetting::IsEndLess = !GameUtils::IsMinigameEndless() && !GameSetting::isEmergencyRush;
        co_return;
    }
    // The newest hospital has no further level to name, so its label is blank too. Here IsEndLess
    // keeps its value and only INTEndLess is set.
    if (hospital == newest && GameData::OnGetLevel() > GameSetting::TotalLevelComplete()) {
        ClearHudLevel();
        GameSetting::INTEndLess = hospital;
        co_return;
    }
    // Clears what an earlier visit to a finished hospital may have set, so the next level is
    // played as a numbered one.
    GameSetting::IsEndLess = false;
    StartRoutine(OfferMiniGame());
    MapButtonController* hud = Hud();
    engine::Text* label = hud ? hud->txtLevel.Get() : nullptr;
    // The number is held back while a level-up label is pending or the button has its minigame
    // look, since writing it would overwrite what those show.
    if (label && !hud->ischeckActionsTextLevelup && !hud->isPlayMiniGame)
        label->SetText(std::to_string(GameData::OnGetLevel()));
}

engine::Routine MapController::Init() {
    // Started by ShowGameplay and again by each switch to the map, so both the queue and the build
    // below must bear being asked for more than once.
    co_await AutoPopupChain::Init();
    // The upgrade screen is built ahead of its first opening, but only once the map has shown; opening
    // it or entering a level sooner builds it then.
    for (int frame = 0; frame < kUpgradeBuildDelayFrames; ++frame) co_await engine::NextFrame();
    BuildUpgradeScreen();
}

void MapController::BuildUpgradeScreen() {
    if (UIController* ui = UIController::Instance()) ui->BuildUpgradeAhead();
}

// Differs from ShowHand in two ways: it sets the flags that let the idle hand appear, and it does
// not ask for the hand at kNoHandLevel, where the button clip still plays.
void MapController::ShowHandButtonPlay() {
    MapButtonController::checkShowHand = MapButtonController::canShowHand = true;
    if (MapButtonController* hud = Hud(); hud && hud->ischeckActionsTextLevelup) hud->ActionsTextLevelup();
    PlayHudClip("AniPlay");
    if (GameData::OnGetLevel() != MapButtonController::kNoHandLevel) Dispatch(EventName::ShowHandPlay);
}

void MapController::CheckShowRewardHos(std::function<void()> nextStep) {
    // Emptied on each call, because a list left from an earlier unlock would pass the test further
    // down and show its rewards again.
    lstIDReward.reset();
    lstReward.reset();
    int idNewHos = 0;
    // Works from the newest hospital, not the one on screen. With UnlockLevel 20 and TotalLevel 20
    // the next one opens from level 41. The last hospital in the table has no next row, so nothing
    // opens after it.
    const int a = Newest();
    const HospitalItemData* row = TableHospitals::Find(a);
    const HospitalItemData* next = TableHospitals::Find(a + 1);
    DataWorldmap* world = World();
    // The next hospital opens once the level has reached the newest one's end, whatever the jump, and
    // only while it is not open yet (the newest hospital only grows).
    const bool reached = row && next && world &&
                         GameData::OnGetLevel() >= row->UnlockLevel + row->TotalLevel + 1 &&
                         (a == 1 || a == GameSetting::IDHospital());
    if (reached) {
        if (MapButtonController* hud = Hud()) hud->SetUILevelDecor(false);
        // Stored before the popup opens, so the unlock holds however the popup ends, and a later
        // call starts from the hospital just opened.
        world->HospitalUnlocked(a + 1);
        // Hospital 1 passes the check above whichever hospital is current, so the current one is
        // set to match it.
        if (a == 1) GameSetting::IDHospital(1);
        // A gift value other than 0 still opens the hospital but leaves the lists empty, so the
        // popup is skipped and the queue goes on.
        if (GiftOf(a + 1) == 0) {
            // The rewards of the hospital that opens.
            lstIDReward = next->IDReward;
            lstReward = next->Reward;
            idNewHos = world->HospitalUnlocked();
        }
        ENGINE_LOG_INFO(kCategory, "hospital {} unlocked", a + 1);
    }
    // The unlock popup takes over from the queue: this branch returns without calling nextStep.
    if (lstIDReward || idNewHos != 0) {
        Dispatch(EventName::HideNavi);
        TopbarManager::ShowTopbarFull(true, true, false);
        if (UIController* opener = UIController::Instance())
            opener->InitUnlockNewHos(idNewHos, lstIDReward.value_or(std::vector<int>{}),
                                     lstReward.value_or(std::vector<int>{}));
        isShowReward = true;
        return;
    }
    Dispatch(EventName::ShowNavi);
    if (nextStep) nextStep();
}

void MapController::SetUserAddCard() {
    const int hospital = GameSetting::IDHospital();
    DataManager* data = DataManager::GetInstance();
    const HospitalItemData* row = TableHospitals::Find(hospital);
    DataWorldmap* world = World();
    // Applies only at the first level after the current hospital's last one: level 41 for
    // UnlockLevel 20 and TotalLevel 20. Every other level leaves the stored cards untouched.
    if (!data || !row || !world || GameData::OnGetLevel() != row->UnlockLevel + row->TotalLevel + 1) return;
    int stars = 0;
    for (const auto& [id, item] : ConnectDB::dictDecorate)
        if (data->GetItemDecorUnlock(hospital, item.ID)) stars += item.Star;
    // One card per level, less the stars of the decorations already unlocked: 20 levels and 12
    // stars leave 8 cards, or 9 in hospital 2. The sum is rebuilt from the records each time, so
    // repeating it does not add cards.
    world->TotalCard(row->TotalLevel - stars + (hospital == 2 ? 1 : 0));
}

void MapController::CanDownNextHos() { DownloadBundleHospital::CanDownNextHos(); }

void MapController::CanDownDecorUI() {
    // StartDownload is static, so a download started in one hospital scene is not started again in
    // the next unless it failed.
    if (StartDownload && !DownloadDecor::downError) return;
    if (GameSetting::IDRemote == 0 || GameSetting::IDDecorUI == 0) return;
    const std::string id = std::to_string(GameSetting::IDDecorUI);
    // Both the stored mark and the file are needed: a changed FlagDownload or a file that has gone
    // brings the download back.
    if (engine::Prefs::GetInt("Download_DecorUI" + id, 0) == GameSetting::FlagDownload &&
        GameSetting::CheckHaveFile("decorui" + id))
        return;
    StartDownload = true;
    DownloadDecor::StartDownloadDecorUI();
}

void MapController::GetListMail() {
    // Emptied before the request, so the list stays empty until a good reply arrives, and also
    // after a failure or without a server.
    datas.clear();
    APIServerManager* server = APIServerManager::Instance();
    if (!server) return;
    server->SendPostAPI(
        APIBase::New<APIGetListEmail>(),
        [](APIResultBase& reply) {
            // Writes to the static list and uses no controller, so a reply may come after the
            // scene has gone.
            if (reply.IsSucessRequest()) datas = MailsOf(reply.data);
        },
        [](std::int64_t, const std::string&) {});
}

void MapController::ShowHand() {
    // Plays a pending level-up label first; the hand is then asked for at every level, and the
    // flags for the idle hand are left alone.
    if (MapButtonController* hud = Hud(); hud && hud->ischeckActionsTextLevelup) hud->ActionsTextLevelup();
    PlayHudClip("AniPlay");
    Dispatch(EventName::ShowHandPlay);
}

void MapController::CheckshowNotiAchievement() {
    // The toast opens for recommended achievements; the achievement manager recommends none yet.
}

void MapController::RandomMCPopup() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    const int current = model->common.GetInt("IDSkin_MC_Popup");
    // Draws from one id fewer than there are, then steps over the current one. With 3 stored,
    // draws 0 to 2 stay and 3 to 5 become 4 to 6, so the others are equally likely and no second
    // draw is needed.
    int next = engine::Random::Range(0, 6);
    if (current >= 0 && current <= 6 && next >= current) ++next;
    model->common.SetInt("IDSkin_MC_Popup", next);
}

namespace {
// Runs during static initialisation, so the type and its two roots can be found by name before a
// scene asks for them. The result exists only to make the call happen.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<MapController>("MapController")
        .Field("decor", &MapController::decor)
        .Field("gameplay", &MapController::gameplay);
    return true;
}();
}  // namespace

}  // namespace game
