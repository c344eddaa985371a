/*
 * Builds the menu scene and runs its start sequence. Start either shows the update offer and stops
 * there, or goes on through the privacy consent to StartGame. That starts the LoadGame routine,
 * which spreads table loading and service start-up over several frames and ends in Initialize,
 * where the scene router takes over. Progress comes back through UpdateProgress and MoveBar, while
 * GameSetting carries the level, the user type and the map's scene name between the steps.
 */
#include "game/startup/MenuController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConstan.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/profile/PrivacyPolicyController.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/DeviceNotification.h"
#include "game/services/MaxController.h"
#include "game/services/NotificationPermission.h"
#include "game/startup/LoadingDontDestroy.h"
#include "game/startup/SceneLoadingHandle.h"
#include "game/startup/SceneName.h"
#include "game/startup/TimeUtils.h"
#include "game/startup/UIUpdateVersion.h"
#include "game/store/IAPController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "Startup";
// The percent text's outline and shadow once the bar is half full (its own colour stays).
constexpr engine::Color kHalfWayInk{0x20 / 255.f, 0x3F / 255.f, 0x18 / 255.f, 1};

// A constant used for its side effect: its initialiser registers BuildScene under the scene's name
// while the program's statics are set up, so the scene can later be loaded by name.
const bool registered = [] {
    engine::SceneManager::Register(SceneName::SCENE_MAINMENU, &MenuController::BuildScene);
    return true;
}();

// Turns an exception from one load into an error log, so a bad table does not end the LoadGame
// routine before it reaches the map. `what` only names the table in the log.
template <class Load>
void LoadTable(const char* what, Load load) {
    try {
        load();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "{} not loaded: {}", what, e.what());
    }
}

}  // namespace

void MenuController::BuildScene(engine::Scene&) {
    auto* canvasObject = engine::GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("Loading");
    canvas->SetSortingOrder(200);  // the update offer covers the loading screen
    engine::RectTransform::Ensure(canvasObject)->Stretch();
    auto* controllerObject = engine::GameObject::Create("MenuController");
    auto* controller = controllerObject->AddComponent<MenuController>();
    // Has to be set before Start runs, because the update popup is created under this canvas;
    // Awake and OnEnable do not read it.
    controller->parent = canvasObject;
    controllerObject->AddComponent<NotificationPermission>();
}

void MenuController::Awake() {
    notificationListener_ = NotificationListenerFactory::CreateNotificationListener();
    DeviceNotification::GetLastLocalNotificationEnum();
}

void MenuController::OnEnable() {
    instance_.Take(this);
    ByteBrewTracking::TrackStartScene(SceneName::SCENE_MAINMENU);
}

void MenuController::OnDisable() {
    instance_.Release(this);
    if (notificationListener_) notificationListener_->UnSubscribe();
}

// The day check runs here only while there is no data model or it holds no "type_user".
void MenuController::Start() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || model->common.GetString("type_user", "").empty()) CheckNextDay();
    bool newer = false;
    try {
        // The versions are compared only when the state is "ON". If the comparison throws, `newer`
        // stays false and the game starts without an offer.
        newer = GameSetting::strState == "ON" &&
                GameConstan::CompareString(engine::Device::AppVersion(), GameSetting::strVersion);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "version \"{}\" not comparable: {}", GameSetting::strVersion, e.what());
    }
    if (newer) {
        engine::GameObject* popup = engine::Templates::Instantiate(kUpdatePopup, parent.Get());
        UIUpdateVersion* update = popup ? popup->GetComponent<UIUpdateVersion>() : nullptr;
        if (update) {
            ObjUpdate = update;
            popup->SetActive(true);
            update->ShowInfo(GameSetting::strForce);
            // Leaving here keeps the loading from starting behind the offer. If the popup or its
            // component could not be made, the code falls through to the normal start instead.
            return;
        }
        ENGINE_LOG_ERROR(kCategory, "the update offer {} could not be made; starting", kUpdatePopup);
    }
    StartGameAfterPrivacy();
}

void MenuController::StartGameAfterPrivacy() {
    UIController* ui = UIController::Instance();
    if (PrivacyPolicyController::Agreed() || !ui) {
        StartGame();
        return;
    }
    ui->InitUIPrivacyPolicy();  // its Agree starts the loading
}

void MenuController::StartGame() {
    // LoadGame begins by waiting a frame, so the settings made below are in place before its first
    // real step.
    StartRoutine(LoadGame());
    GameSetting::idMC(engine::Random::Range(1, 6));
    if (DataModel* model = DataManager::GetDataModel()) model->iap.SetInt("FirstStepShowPopupNoAds", 0);
    DecideTypeUser();
}

// A purchase outranks the stored type and is itself stored, so later starts find IAP under
// "TypeUserInstall". Without a purchase the stored number is used, and with no stored number the
// player counts as ORGANIC, which is not written back.
void MenuController::DecideTypeUser() {
    DataManager* data = DataManager::GetInstance();
    if (data && data->m_DataCurrency().TotalPurchases() != 0) {
        GameSetting::_typeUser = TYPE_USER::IAP;
        data->Model().common.SetInt("TypeUserInstall", static_cast<int>(TYPE_USER::IAP));
        return;
    }
    DataModel* model = DataManager::GetDataModel();
    if (model && model->common.HasKey("TypeUserInstall"))
        GameSetting::_typeUser = static_cast<TYPE_USER>(model->common.GetInt("TypeUserInstall", 1));
    else
        GameSetting::_typeUser = TYPE_USER::ORGANIC;
}

void MenuController::CheckNextDay() {
    // The game clock gives UTC, so the day turns at midnight UTC and not at the player's local
    // midnight.
    const DateTime now = TimeUtils::GetStableServerTime();
    if (engine::Prefs::HasKey(kCurrentDayActive)) {
        DateTime last;
        if (!DateTimeUtils::TryParseExactFormat(engine::Prefs::GetString(kCurrentDayActive), last)) return;
        // The whole date counts: the same day of another year is a new day.
        if (!DateTimeUtils::IsSameDays(last, now)) {
            // Example: a stored 23:50 followed by a check at 00:10 is a new day, so the session
            // count restarts at 1 and the playing time is dropped. On the first run there is no
            // stored day and only the line that saves it runs.
            engine::Prefs::SetInt("session_count", 1);
            engine::Prefs::DeleteKey("time_playing");
        }
    }
    engine::Prefs::SetString(kCurrentDayActive, DateTimeUtils::ToStringFormatExact(now));
}

// Each NextFrame ends the work of one frame, so the screen can be redrawn between the heavier
// steps. A service whose instance does not exist is skipped and the sequence goes on.
engine::Routine MenuController::LoadGame() {
    co_await engine::NextFrame();
    GameSetting::Num_Levels = GameData::OnGetLevel();
    if (IAPController* iap = IAPController::Instance()) iap->DoInit();
    co_await engine::NextFrame();
    LoadTable("the game tables", [] { ConnectDB::LoadDataGame(); });
    LoadTable("the booster table", [] { ConnectDB::LoadBoostData(); });
    co_await engine::NextFrame();
    MaxController::DoInit();
    co_await engine::NextFrame();
    if (AIHelpServiceManager* support = AIHelpServiceManager::Instance()) support->DoInit();
    co_await engine::NextFrame();
    // The upgrade screen is built once the map is there.
    co_await engine::NextFrame();
    Initialize();
    co_await engine::NextFrame();
    ByteBrewTracking::CustomEventTracking("StartLoadMap", {});
    // The click is reported before CancelAll clears the notifications.
    DeviceNotification::TrackLastLocalNotificationClick();
    DeviceNotification::CancelAll();
}

void MenuController::Initialize() {
    ByteBrewTracking::TrackCompleteScene(SceneName::SCENE_MAINMENU, 0);
    // The id is appended to the prefix, so hospital 2 gives "MapHos2". This must come before the
    // router call, because the router loads the scene named here and may replace it with hospital
    // 3's.
    GameSetting::CurrentSceneMap = SceneName::SCENE_MAP + std::to_string(GameSetting::IDHospital());
    if (SceneLoadingHandle* router = SceneLoadingHandle::Instance()) router->CheckFirstTimePlayGame();
}

void MenuController::UpdateProgress(float percent) { MoveBar(percent, &isPauseChangeOutline); }

void MenuController::MoveBar(float percent, bool* outlineSwitched) {
    LoadingDontDestroy* bar = LoadingDontDestroy::Instance();
    // Values at or below the bar's current one are dropped, so loads that report out of order
    // cannot pull it back.
    if (!bar || percent <= bar->value()) return;
    // The first forward move that reaches 0.5 recolours the text, and the flag keeps later moves
    // from doing it again. A caller that passes no flag leaves the colours alone.
    if (outlineSwitched && !*outlineSwitched && percent >= 0.5f) {
        if (engine::Outline* outline = bar->_outlinePercent.Get()) outline->SetEffectColor(kHalfWayInk);
        if (engine::Shadow* shadow = bar->_shadowPercent.Get()) shadow->SetEffectColor(kHalfWayInk);
        *outlineSwitched = true;
    }
    // `percent` is a fraction from 0 to 1, and the cast cuts the decimals: 0.567 is shown as 56.
    bar->Show(percent, static_cast<int>(percent * 100));
}

}  // namespace game
